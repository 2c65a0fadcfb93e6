#include "tools/text/message_source.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace {

constexpr int kLongestLine = 77;
constexpr size_t kMostLines = 31;
constexpr std::string_view kEmptyLine = "~";

TextSpace SpaceOf(const SourceLine& heading, std::string_view keyword) {
  if (keyword == "message") return TextSpace::kMessage;
  if (keyword == "lines") return TextSpace::kLines;
  if (keyword == "string") return TextSpace::kString;
  heading.Fail("an entry begins with 'message', 'lines' or 'string'");
}

auto CharacterCount(std::string_view utf8) {
  constexpr int kLeadBits = 0xC0, kContinuation = 0x80;
  return std::ranges::count_if(utf8, [](char c) { return (c & kLeadBits) != kContinuation; });
}

MessageEntry ReadEntry(const Block& block) {
  const SourceLine& heading = block.heading;
  const auto words = heading.Words();
  if (words.size() != 3) heading.Fail("expected a kind, a number and a name");
  MessageEntry entry{SpaceOf(heading, words[0]), heading.Integer(words[1], 0, INT16_MAX - 1),
                     words[2], heading, block.lines};

  if (!IsConstantName(entry.name)) heading.Fail("a name is written in CamelCase");
  if (entry.lines.empty()) heading.Fail(entry.name + " has no text");
  if (entry.lines.size() > kMostLines) heading.Fail(fmt::format("more than {} lines", kMostLines));
  if (entry.space == TextSpace::kString && entry.lines.size() > 1) {
    heading.Fail("a string is a single line");
  }
  for (SourceLine& line : entry.lines) {
    if (line.text == kEmptyLine) line.text.clear();
    if (const auto length = CharacterCount(line.text); length > kLongestLine) {
      line.Fail(fmt::format("{} characters, at most {} fit", length, kLongestLine));
    }
  }
  return entry;
}

void CheckUnique(const std::vector<MessageTopic>& topics) {
  std::map<std::pair<TextSpace, std::string>, const MessageEntry*> taken;
  for (const MessageTopic& topic : topics) {
    for (const MessageEntry& entry : topic.entries) {
      for (const auto& label : {fmt::format("number {}", entry.number), "name " + entry.name}) {
        const auto [first, isNew] = taken.try_emplace({entry.space, label}, &entry);
        if (isNew) continue;
        entry.heading.Fail(fmt::format("the {} is taken by '{}' at {}", label,
                                       first->second->heading.text,
                                       first->second->heading.place()));
      }
    }
  }
}

}  // namespace

std::vector<MessageTopic> ReadMessageTopics(const std::string& folder) {
  std::vector<MessageTopic> topics;
  for (const std::string& path : SourceFiles(folder, ".txt")) {
    topics.push_back({.name = TopicOf(path)});
    for (const Block& block : ReadBlocks(path)) topics.back().entries.push_back(ReadEntry(block));
  }
  CheckUnique(topics);
  return topics;
}
