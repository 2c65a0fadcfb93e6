// Windows-1252, the code page of every text in memory and in records, and its way to and from
// UTF-8. The five bytes that 1252 leaves unassigned stand for the control characters of the same
// number, so that any stored text survives a round trip.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

std::string ToUtf8(std::string_view text);
// Empty for malformed UTF-8 or a character outside the code page.
std::optional<std::string> FromUtf8(std::string_view utf8);
// Gives '?' for each character or stray byte that FromUtf8 would refuse.
std::string FromUtf8Lossy(std::string_view utf8);
bool IsValidUtf8(std::string_view bytes);
// For outside text of unknown encoding: valid UTF-8 is converted (lossily), anything else is taken
// to be in the code page already. A leading byte order mark is dropped either way.
std::string DecodeText(std::string_view bytes);
// DecodeText, which also says where it put a '?' for a character that the code page lacks, for a
// reader that must refuse such text rather than store it changed.
struct DecodedText {
  std::string text;
  std::vector<size_t> unheld;  // places in `text`, in order
};
DecodedText DecodeTextNoting(std::string_view bytes);
std::string_view WithoutByteOrderMark(std::string_view bytes);

// Case covers the accented letters too, and never depends on the locale.
char ToUpper(char character);
char ToLower(char character);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Like CompareText, these ignore trailing blanks.
std::strong_ordering CompareNoCase(std::string_view left, std::string_view right);
bool EqualNoCase(std::string_view left, std::string_view right);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
// In the order of a key that minds the case, every spelling of a prefix lies between its upper-case
// and its lower-case one: whether `text` comes after all of them.
bool ComesAfterEverySpelling(std::string_view text, std::string_view prefix);

constexpr bool IsDigit(char character) { return character >= '0' && character <= '9'; }
bool IsLetter(char character);
