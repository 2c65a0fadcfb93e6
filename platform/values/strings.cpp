#include "platform/values/strings.h"

#include <algorithm>
#include <bit>

#include "platform/values/code_page.h"
#include "platform/values/picture.h"
#include "platform/values/text.h"

namespace {

constexpr int kDisguiseRotation = 3;

std::string_view UpToZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string PadLeft(std::string_view text, size_t width, char padding) {
  std::string result(width - std::min(width, text.size()), padding);
  result += text;
  return result;
}

}  // namespace

bool ZqFxStrIsBlank(std::string_view text) { return TrimRight(UpToZeroByte(text)).empty(); }

std::string_view TrimView(std::string_view text, Trim ends) {
  if (ends != Trim::kLeft) text = TrimRight(text);
  if (ends != Trim::kRight) text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return text;
}

std::string ZqFxStrTrim(std::string_view text, Trim ends) {
  return std::string(TrimView(text, ends));
}

std::string ZqFxStrPadRight(std::string_view text, size_t size) {
  std::string result(UpToZeroByte(text));
  result.resize(size == 0 ? 0 : size - 1, ' ');
  return result;
}

std::string AlignLeft(std::string_view text, size_t width) {
  std::string result(text);
  if (result.size() < width) result.resize(width, ' ');
  return result;
}

std::string AlignRight(std::string_view text, size_t width) { return PadLeft(text, width, ' '); }

std::string ZqFxStrZeroFill(std::string_view text, size_t digits) {
  return PadLeft(TrimView(text), digits, '0');
}

std::string ZqFxStrOverlay(std::string_view field, std::string_view text) {
  std::string result(field.substr(0, field.size() - std::min(field.size(), text.size())));
  result += text;
  return result;
}

std::string ZqFxStrGroupDigits(std::string_view number) {
  constexpr size_t kGroup = 3;
  std::string result(number);
  const size_t first = number.find_first_of("0123456789.");
  if (first == std::string_view::npos) return result;

  size_t end = first;
  while (end < number.size() && IsDigit(number[end])) ++end;
  while (end - first > kGroup) {
    end -= kGroup;
    result.insert(end, 1, ',');
  }
  return result;
}

bool ZqFxCharIsSeparator(char character) {
  return std::string_view("()-/.,:").find(character) != std::string_view::npos;
}

bool ZqFxMaskIsEmpty(std::string_view text, std::string_view mask) {
  // Places are not compared, because callers hand in trimmed texts too.
  for (const char character : UpToZeroByte(text)) {
    const bool literal = !IsMaskSlot(character) && mask.find(character) != std::string_view::npos;
    if (character != ' ' && !literal) return false;
  }
  return true;
}

std::string ZqFxJoinLines(std::span<const std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (&line != lines.data()) text += '\n';
    text += TrimRight(line);
  }
  return text;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  if (text.empty()) return pieces;
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines = Split(text, '\n');
  if (text.ends_with('\n')) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
}

char ZqFxCharEncode(char character) {
  return static_cast<char>(std::rotl(static_cast<unsigned char>(character), kDisguiseRotation));
}

char ZqFxCharDecode(char character) {
  return static_cast<char>(std::rotr(static_cast<unsigned char>(character), kDisguiseRotation));
}

std::string ZqFxTextEncode(std::string_view text) {
  std::string result(text);
  for (char& character : result) character = ZqFxCharEncode(character);
  return result;
}

std::string ZqFxTextDecode(std::string_view text) {
  std::string result(text);
  for (char& character : result) character = ZqFxCharDecode(character);
  return result;
}
