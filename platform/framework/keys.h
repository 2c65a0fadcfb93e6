#pragma once

#include <string>

// A key as the program sees it. A printable key is its character.
enum class Key : int {
  kNone = 0,
  kTab = 9,
  kEnter = 13,
  kEsc = 27,
  kSpace = 32,
  kShiftTab = 0x0F00,
  kF1 = 0x3B00,
  kF2 = 0x3C00,
  kF3 = 0x3D00,
  kF4 = 0x3E00,
  kF5 = 0x3F00,
  kF6 = 0x4000,
  kF7 = 0x4100,
  kF8 = 0x4200,
  kF9 = 0x4300,
  kF10 = 0x4400,
  kHome = 0x4700,
  kUp = 0x4800,
  kPageUp = 0x4900,
  kLeft = 0x4B00,
  kRight = 0x4D00,
  kEnd = 0x4F00,
  kDown = 0x5000,
  kPageDown = 0x5100,
  kInsert = 0x5200,
  kDelete = 0x5300,
  kShiftF1 = 0x5400,
  kShiftF2 = 0x5500,
  kShiftF3 = 0x5600,
  kShiftF4 = 0x5700,
  kShiftF5 = 0x5800,
  kShiftF6 = 0x5900,
  kShiftF7 = 0x5A00,
  kShiftF8 = 0x5B00,
  kShiftF9 = 0x5C00,
  kShiftF10 = 0x5D00,
  kF11 = 0x8500,
  kF12 = 0x8600,
  kCtrlEnd = 0x7500,
  kCtrlHome = 0x7700,
  kNextPage = 0x7600,      // Ctrl+Tab, Ctrl+PgDn
  kPreviousPage = 0x8400,  // Ctrl+Shift+Tab, Ctrl+PgUp
  kAltDown = 0xA000,
  kMenuPick = 0x9000,
  kMouse = 0x9100,
  kResize = 0x9200,
};

// F1 to F10, with or without Shift.
constexpr Key FunctionKey(int number, bool shifted = false) {
  return Key{static_cast<int>(shifted ? Key::kShiftF1 : Key::kF1) + (number - 1) * 0x100};
}
// Alt with a digit or a capital letter; Key::kNone for any other character.
Key AltKey(char character);
// The digit or letter of an Alt key, else 0.
char AltCharacter(Key key);
// Ctrl with a capital letter.
constexpr Key CtrlKey(char letter) { return Key{letter - 'A' + 1}; }

bool IsFunctionKey(Key key);
// The keys that leave a field towards the top of the form, and towards its end.
bool IsBackwardKey(Key key);
bool IsForwardKey(Key key);
// As printed on the key bar: "F5", "Shift+F6", "Alt+B", "Esc".
std::string KeyName(Key key);
