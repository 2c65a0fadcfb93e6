#include "base/core/messages/message_file.h"

#include "base/include/data_file.h"
#include "base/include/records/message_line.h"

Result<std::vector<std::string>> ReadMessageLines(FileNo file, int number) {
  constexpr int kHeaderLine = 0;
  DataFile<TagMessageLine> messages{file, OpenMode::kReadOnly};
  if (const auto opened = messages.Open(); !opened) return opened.error();

  std::vector<std::string> lines;
  auto walk = messages.Matching({number});
  for (const TagMessageLine& line : walk) {
    if (line.line != kHeaderLine) lines.push_back(line.text.str());
  }
  if (walk.failed()) return walk.error();
  if (lines.empty()) return messages.ErrorOf(Status::kKeyNotFound, Operation::kGetEqual);
  return lines;
}
