// Small operations on texts. Case and encoding are in code_page.h.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Nothing but blanks, up to the end or the first zero byte.
bool ZqFxStrIsBlank(std::string_view text);

enum class Trim { kLeft, kRight, kBoth };
// A view into `text`: do not keep it beyond a temporary. ZqFxStrTrim gives a copy.
std::string_view TrimView(std::string_view text, Trim ends = Trim::kBoth);
std::string ZqFxStrTrim(std::string_view text, Trim ends = Trim::kBoth);

// As a record field of `size` bytes holds it: cut or blank-padded to size - 1 characters.
std::string ZqFxStrPadRight(std::string_view text, size_t size);
// At least `width` characters; a longer text is never cut.
std::string AlignLeft(std::string_view text, size_t width);
std::string AlignRight(std::string_view text, size_t width);
// The trimmed text behind as many zeros as make `digits` characters; never cut.
std::string ZqFxStrZeroFill(std::string_view text, size_t digits);
// `text` laid over the right end of `field`. A longer text takes its place whole.
std::string ZqFxStrOverlay(std::string_view field, std::string_view text);
// Puts commas between the thousands of the first run of digits: "-1234.50" gives "-1,234.50".
std::string ZqFxStrGroupDigits(std::string_view number);

// The punctuation of telephone numbers, dates and postal codes.
bool ZqFxCharIsSeparator(char character);
// Whether nothing was typed into the mask: the text has only blanks and the mask's own literals.
bool ZqFxMaskIsEmpty(std::string_view text, std::string_view mask);

// The lines without their trailing blanks, with '\n' between them.
std::string ZqFxJoinLines(std::span<const std::string> lines);
// The pieces between separators, empty ones included; an empty text has none.
std::vector<std::string> Split(std::string_view text, char separator);
// Lines end with LF or CR LF; the last one need not.
std::vector<std::string> SplitLines(std::string_view text);

// A reversible disguise, not a protection: for access flags and files of earlier versions. A zero
// byte, and only that, stays zero.
char ZqFxCharEncode(char character);
char ZqFxCharDecode(char character);
std::string ZqFxTextEncode(std::string_view text);
std::string ZqFxTextDecode(std::string_view text);
