#include "platform/framework/model/typing.h"

#include <algorithm>

#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"
#include "platform/values/text.h"

namespace {

constexpr size_t kLongestDate = std::string_view("MM/DD/YYYY").size();
// Keeps every whole number within 32 bits.
constexpr int kMostIntegerDigits = 9;

bool IsControlCharacter(char character) {
  return static_cast<unsigned char>(character) < ' ' || character == '\x7F';
}

bool AllDigits(std::string_view text) { return std::all_of(text.begin(), text.end(), IsDigit); }

std::optional<std::string> FilterNumber(const Picture& picture, std::string_view typed) {
  std::string number(TrimView(typed));
  std::erase(number, ',');
  std::string_view digits = number;
  if (digits.starts_with('-') && !picture.isUnsigned) digits.remove_prefix(1);

  const size_t point = digits.find('.');
  const auto whole = digits.substr(0, point);
  const auto decimals = point == digits.npos ? "" : digits.substr(point + 1);
  if (!AllDigits(whole) || !AllDigits(decimals)) return std::nullopt;
  if (point != digits.npos && picture.decimals == 0) return std::nullopt;

  const int width = picture.width > 0 ? picture.width : kMostIntegerDigits;
  int room = picture.decimals > 0 ? width - picture.decimals - 1 : width;
  if (picture.kind == PictureKind::kInteger) room = std::min(room, kMostIntegerDigits);
  if (std::ssize(whole) > room || std::ssize(decimals) > picture.decimals) return std::nullopt;
  return number;
}

std::optional<std::string> FilterDate(std::string_view typed) {
  const auto date = TrimView(typed);
  const bool allowed = std::all_of(date.begin(), date.end(), [](char character) {
    return IsDigit(character) || character == '/' || character == '-' || character == '.';
  });
  if (!allowed || date.size() > kLongestDate) return std::nullopt;
  return std::string(date);
}

// The mask's punctuation may be typed or left out. Blanks keep their slots, so that a telephone
// number without an area code stays where it is.
std::optional<std::string> FilterMask(std::string_view mask, std::string_view typed) {
  std::string laid;
  for (const char character : typed) {
    while (laid.size() < mask.size() && !IsMaskSlot(mask[laid.size()]) &&
           mask[laid.size()] != character) {
      laid += mask[laid.size()];
    }
    const char slot = laid.size() < mask.size() ? mask[laid.size()] : 0;
    const bool isLiteral = slot && !IsMaskSlot(slot);
    const bool strayPunctuation =
        character != ' ' && mask.find(character) != mask.npos && !IsMaskSlot(character);
    if (!isLiteral && (strayPunctuation || (slot == 'n' && character == '-'))) continue;
    if (!slot || !(isLiteral || character == ' ' || MaskSlotAccepts(slot, character))) {
      return std::nullopt;
    }
    laid += character;
  }
  return laid;
}

// A value that stops short of its mask keeps none of the separators after its last character: a
// zip code without its extension is "45501", not "45501-", and an area code alone "(330)". An
// empty one keeps them all.
void DropUnfilledEnd(std::string_view mask, std::string& text) {
  size_t end = std::min(text.size(), mask.size());
  while (end > 0 && (text[end - 1] == ' ' || !IsMaskSlot(mask[end - 1]))) --end;
  if (end == 0) return;
  while (end < mask.size() && mask[end] == ')') ++end;
  text.resize(end);
}

}  // namespace

std::optional<std::string> FilterTyping(const Control& control, std::string_view typed) {
  if (std::any_of(typed.begin(), typed.end(), IsControlCharacter)) return std::nullopt;
  if (control.isPath()) return std::string(typed);

  const Picture& picture = control.picture;
  if (picture.numeric()) return FilterNumber(picture, typed);
  if (picture.kind == PictureKind::kDate) return FilterDate(typed);
  if (picture.kind == PictureKind::kMask) return FilterMask(picture.mask, typed);

  // A password cut as it is typed would be stored other than the user knows it: the screen that
  // stores it refuses one that is too long instead.
  const size_t width = picture.kind == PictureKind::kCharacter ? 1 : picture.width;
  const bool cut = width > 0 && control.kind != ControlKind::kPassword;
  if (cut && typed.size() > width) return std::nullopt;
  const bool upperCase = picture.upperCase && control.kind != ControlKind::kPassword;
  return upperCase ? ToUpper(typed) : std::string(typed);
}

std::optional<std::string> FitOverlongEdit(const Control& control, std::string_view before,
                                           std::string_view edited) {
  const PictureKind kind = control.picture.kind;
  const bool isText = kind == PictureKind::kText || kind == PictureKind::kCharacter;
  if (!isText || control.isPath() || control.kind == ControlKind::kPassword) return std::nullopt;
  const size_t width = kind == PictureKind::kCharacter ? 1 : control.picture.width;
  if (width == 0 || edited.size() <= width) return std::nullopt;

  const size_t head = std::ranges::mismatch(before, edited).in1 - before.begin();
  size_t tail = 0;
  while (tail < before.size() - head && tail < edited.size() - head &&
         before[before.size() - 1 - tail] == edited[edited.size() - 1 - tail]) {
    ++tail;
  }
  if (head + tail >= width) return std::nullopt;
  const std::string fitted = std::string(edited.substr(0, width - tail)) +
                             std::string(edited.substr(edited.size() - tail));
  return FilterTyping(control, fitted);
}

void TidyTyping(Control& control) {
  if (!control.isTyped() || control.isPath()) return;
  const Picture& picture = control.picture;
  if (picture.kind == PictureKind::kMask) {
    control.text +=
        EmptyMask(picture.mask).substr(std::min(control.text.size(), picture.mask.size()));
    DropUnfilledEnd(picture.mask, control.text);
  } else if (picture.kind == PictureKind::kDate) {
    const Date date = ZqFxDateFromText(control.text);
    const bool longYear = picture.mask.size() == kLongestDate;
    if (ZqFxDateIsValid(date)) {
      control.text = longYear ? ZqFxDateToTextLong(date) : ZqFxDateToText(date);
    }
  } else if (picture.numeric() && std::none_of(control.text.begin(), control.text.end(), IsDigit)) {
    control.text.clear();
  } else if (picture.numeric() && picture.kind != PictureKind::kFraction) {
    // Not a fraction: its digits after the point count parts, and zeros would change them.
    ZqFxFieldSetNumber(control, ZqFxFieldGetNumber(control));
  }
}

std::string TextToEdit(const Control& control) {
  if (control.kind == ControlKind::kPassword) return std::string(TrimRight(control.text));
  return ShownText(control);
}
