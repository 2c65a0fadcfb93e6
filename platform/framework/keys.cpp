#include "platform/framework/keys.h"

#include <string_view>

namespace {

// Alt keys carry the scan codes of the PC keyboard, which run along its rows.
struct KeyboardRow {
  std::string_view characters;
  int firstScanCode;
};
constexpr KeyboardRow kKeyboard[] = {
    {"1234567890", 0x78}, {"QWERTYUIOP", 0x10}, {"ASDFGHJKL", 0x1E}, {"ZXCVBNM", 0x2C}};
constexpr int kScanCodeStep = 0x100;

int FunctionNumber(Key key, Key first) {
  const int distance = static_cast<int>(key) - static_cast<int>(first);
  return distance >= 0 && distance < 10 * kScanCodeStep ? distance / kScanCodeStep + 1 : 0;
}

}  // namespace

Key AltKey(char character) {
  for (const auto& row : kKeyboard) {
    const size_t place = row.characters.find(character);
    if (place != std::string_view::npos) {
      return Key{(row.firstScanCode + static_cast<int>(place)) * kScanCodeStep};
    }
  }
  return Key::kNone;
}

char AltCharacter(Key key) {
  for (const auto& row : kKeyboard) {
    const size_t place = static_cast<int>(key) / kScanCodeStep - row.firstScanCode;
    if (place < row.characters.size()) return row.characters[place];
  }
  return 0;
}

bool IsFunctionKey(Key key) {
  return key == Key::kF11 || key == Key::kF12 || FunctionNumber(key, Key::kF1) ||
         FunctionNumber(key, Key::kShiftF1);
}

bool IsBackwardKey(Key key) {
  return key == Key::kUp || key == Key::kShiftTab || key == Key::kPageUp || key == Key::kCtrlHome;
}

bool IsForwardKey(Key key) {
  return key == Key::kDown || key == Key::kTab || key == Key::kEnter || key == Key::kPageDown ||
         key == Key::kCtrlEnd;
}

std::string KeyName(Key key) {
  if (const int number = FunctionNumber(key, Key::kF1)) return "F" + std::to_string(number);
  if (const int number = FunctionNumber(key, Key::kShiftF1)) {
    return "Shift+F" + std::to_string(number);
  }
  if (const char character = AltCharacter(key)) return std::string("Alt+") + character;
  switch (key) {
    case Key::kF11: return "F11";
    case Key::kF12: return "F12";
    case Key::kEsc: return "Esc";
    case Key::kEnter: return "Enter";
    case Key::kTab: return "Tab";
    case Key::kSpace: return "Space";
    case Key::kInsert: return "Ins";
    case Key::kDelete: return "Del";
    case Key::kPageUp: return "PgUp";
    case Key::kPageDown: return "PgDn";
    default: break;
  }
  const int code = static_cast<int>(key);
  if (key >= CtrlKey('A') && key <= CtrlKey('Z'))
    return std::string("Ctrl+") + char('A' + code - 1);
  return code > ' ' && code <= '~' ? std::string(1, static_cast<char>(code)) : std::string();
}
