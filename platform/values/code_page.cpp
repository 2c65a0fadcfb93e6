#include "platform/values/code_page.h"

#include <algorithm>
#include <array>

namespace {

// Only the bytes 0x80 to 0x9F differ from the Unicode characters of the same number.
constexpr char32_t kFirstSpecial = 0x80;
constexpr std::array<char32_t, 32> kSpecials = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

constexpr bool IsSpecial(char32_t code) {
  return code >= kFirstSpecial && code < kFirstSpecial + kSpecials.size();
}

std::optional<char> ByteOf(char32_t code) {
  if (code <= 0xFF && !IsSpecial(code)) return static_cast<char>(code);
  const auto found = std::find(kSpecials.begin(), kSpecials.end(), code);
  if (found == kSpecials.end()) return std::nullopt;
  return static_cast<char>(kFirstSpecial + (found - kSpecials.begin()));
}

// Takes one character off the front; of a malformed one it takes a single byte and gives nothing.
std::optional<char32_t> TakeCharacter(std::string_view& utf8) {
  constexpr std::array<char32_t, 4> kLeastCode = {0, 0x80, 0x800, 0x10000};
  const unsigned char lead = utf8.front();
  utf8.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return std::nullopt;

  const size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  if (utf8.size() < following) return std::nullopt;
  char32_t code = lead & (0x3F >> following);
  for (const unsigned char byte : utf8.substr(0, following)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3F);
  }
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kLeastCode[following] || code > 0x10FFFF || surrogate) return std::nullopt;
  utf8.remove_prefix(following);
  return code;
}

std::optional<char> TakeByte(std::string_view& utf8) {
  const auto code = TakeCharacter(utf8);
  return code ? ByteOf(*code) : std::nullopt;
}

struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};

  constexpr CaseTables() {
    for (int byte = 0; byte < 256; ++byte) upper[byte] = lower[byte] = byte;
    constexpr int kCaseDistance = 'a' - 'A';
    constexpr int kTimesSign = 0xD7;
    for (int capital = 'A'; capital <= 'Z'; ++capital) Pair(capital, capital + kCaseDistance);
    for (int capital = 0xC0; capital <= 0xDE; ++capital) {
      if (capital != kTimesSign) Pair(capital, capital + kCaseDistance);
    }
    Pair(0x8A, 0x9A);  // S with caron
    Pair(0x8C, 0x9C);  // OE
    Pair(0x8E, 0x9E);  // Z with caron
    Pair(0x9F, 0xFF);  // Y with diaeresis
  }
  constexpr void Pair(int capital, int small) {
    upper[small] = capital;
    lower[capital] = small;
  }
};
constexpr CaseTables kCases;

}  // namespace

std::string ToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (const unsigned char byte : text) {
    const char32_t code = IsSpecial(byte) ? kSpecials[byte - kFirstSpecial] : byte;
    if (code < 0x80) {
      utf8 += static_cast<char>(code);
      continue;
    }
    if (code < 0x800) {
      utf8 += static_cast<char>(0xC0 | code >> 6);
    } else {
      utf8 += static_cast<char>(0xE0 | code >> 12);
      utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    utf8 += static_cast<char>(0x80 | (code & 0x3F));
  }
  return utf8;
}

std::optional<std::string> FromUtf8(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) {
    const auto byte = TakeByte(utf8);
    if (!byte) return std::nullopt;
    text += *byte;
  }
  return text;
}

std::string FromUtf8Lossy(std::string_view utf8) {
  std::string text;
  while (!utf8.empty()) text += TakeByte(utf8).value_or('?');
  return text;
}

bool IsValidUtf8(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!TakeCharacter(bytes)) return false;
  }
  return true;
}

std::string DecodeText(std::string_view bytes) { return DecodeTextNoting(bytes).text; }

DecodedText DecodeTextNoting(std::string_view bytes) {
  std::string_view text = WithoutByteOrderMark(bytes);
  if (!IsValidUtf8(text)) return {.text = std::string(text)};
  DecodedText decoded;
  while (!text.empty()) {
    const auto byte = TakeByte(text);
    if (!byte) decoded.unheld.push_back(decoded.text.size());
    decoded.text += byte.value_or('?');
  }
  return decoded;
}

std::string_view WithoutByteOrderMark(std::string_view bytes) {
  return bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0);
}

char ToUpper(char character) {
  return static_cast<char>(kCases.upper[static_cast<unsigned char>(character)]);
}

char ToLower(char character) {
  return static_cast<char>(kCases.lower[static_cast<unsigned char>(character)]);
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  for (char& character : result) character = ToUpper(character);
  return result;
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  for (char& character : result) character = ToLower(character);
  return result;
}

std::strong_ordering CompareNoCase(std::string_view left, std::string_view right) {
  for (size_t i = 0; i < left.size() || i < right.size(); ++i) {
    const unsigned char a = i < left.size() ? ToUpper(left[i]) : ' ';
    const unsigned char b = i < right.size() ? ToUpper(right[i]) : ' ';
    if (a != b) return a <=> b;
  }
  return std::strong_ordering::equal;
}

bool EqualNoCase(std::string_view left, std::string_view right) {
  return CompareNoCase(left, right) == 0;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

namespace {

unsigned char AsUnsigned(char character) { return static_cast<unsigned char>(character); }

}  // namespace

bool ComesAfterEverySpelling(std::string_view text, std::string_view prefix) {
  const std::string last = ToLower(prefix);
  const std::string_view start = text.substr(0, std::min(text.size(), last.size()));
  return std::ranges::lexicographical_compare(last, start, {}, AsUnsigned, AsUnsigned);
}

bool IsLetter(char character) {
  constexpr char kSharpS = '\xDF';  // has no capital in the code page
  return ToUpper(character) != ToLower(character) || character == kSharpS;
}
