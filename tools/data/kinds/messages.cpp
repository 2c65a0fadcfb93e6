// The message file, and the files of line lists and of strings, which share its layout.
#include <algorithm>

#include "base/include/records/message_line.h"
#include "tools/data/kind.h"
#include "tools/data/member.h"
#include "tools/text/message_source.h"

namespace {

void WriteEntry(RecordWriter& writer, const MessageEntry& entry) {
  TagMessageLine header{.message = entry.number};
  TagMessageLine record = header;
  for (const SourceLine& line : entry.lines) {
    const std::string text = StoredText(line, line.text, record.text.kLength);
    record.line += 1;
    record.width = text.size();
    record.text.SetUnpadded(text);
    writer.Insert(line, record);
    header.width = std::max(*header.width, *record.width);
  }
  header.text.SetUnpadded(std::to_string(entry.lines.size()));
  writer.Insert(entry.heading, header);
}

void BuildTexts(const Build& build) {
  constexpr std::pair<TextSpace, FileNo> kFiles[] = {{TextSpace::kMessage, FileNo::kMessages},
                                                     {TextSpace::kLines, FileNo::kLineLists},
                                                     {TextSpace::kString, FileNo::kStrings}};
  const auto topics = ReadMessageTopics(build.source);
  for (const auto& [space, file] : kFiles) {
    FileSpec spec = build.SpecOf(file);
    spec.recordLength = sizeof(TagMessageLine);
    spec.pageSize = FileSpec{}.pageSize;
    RecordWriter writer(FileGetPath(file), spec);
    for (const MessageTopic& topic : topics) {
      for (const MessageEntry& entry : topic.entries) {
        if (entry.space == space) WriteEntry(writer, entry);
      }
    }
  }
}

const Kind kKind("messages", BuildTexts);

}  // namespace
