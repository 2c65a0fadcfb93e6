// The form formats of a company (its "*.FMT" files) as this version reads them: a blank inside a
// run of words becomes the mark that keeps the words together.
#pragma once

#include <string>
#include <string_view>

inline constexpr char kJoinedBlank = static_cast<char>(0xB7);
inline constexpr size_t kFormLineLimit = 1000;

// Every form format of the data folder, rewritten in place. One that cannot be read or written is
// left as it is.
void ConvertFormFormats();
// The text of one file: its lines, each ended by CR LF, and the end-of-file mark after the last.
std::string FormFormatConvertText(std::string_view text);
std::string FormFormatMarkBlanks(std::string_view line);
