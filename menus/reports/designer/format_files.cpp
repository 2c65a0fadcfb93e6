#include "menus/reports/designer/format_files.h"

#include <array>
#include <cstring>

namespace {

// Room for the longest record of the lines file.
constexpr size_t kRecordRoom = 2048;

}  // namespace

std::vector<TagFinFormatLine> FinFormatLines(RawFile& lines, std::string_view format) {
  std::vector<TagFinFormatLine> found;
  std::array<std::byte, kRecordRoom> buffer{};
  Outcome read =
      lines.Get(Operation::kGetGreaterOrEqual, {format, TagFinFormatLine::kFirstLine}, buffer);
  while (read) {
    TagFinFormatLine line{};
    std::memcpy(&line, buffer.data(), std::min(sizeof line, lines.lastLength()));
    if (line.name != format) break;
    found.push_back(line);
    buffer.fill(std::byte{0});
    read = lines.Get(Operation::kGetNext, {}, buffer);
  }
  if (!read && !IsMissing(read.status())) MsgFileError(read.error());
  return found;
}
