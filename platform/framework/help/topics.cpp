#include <algorithm>
#include <climits>
#include <cstdlib>

#include "platform/framework/help.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kTopicMark = "= ";
constexpr std::string_view kCommentMark = "//";

std::vector<HelpTopic> topics;

HelpTopic::IdRange ParseRange(const std::string& word) {
  const int first = std::atoi(word.c_str());
  const size_t dash = word.find('-');
  return {first, dash == std::string::npos ? first : std::atoi(word.c_str() + dash + 1)};
}

HelpTopic ParseHeading(std::string_view heading) {
  std::vector<std::string> halves = Split(heading, '|');
  halves.resize(2);
  HelpTopic topic{.title = ZqFxStrTrim(halves[0])};
  for (const std::string& word : Split(halves[1], ' ')) {
    if (!word.empty()) topic.ids.push_back(ParseRange(word));
  }
  return topic;
}

void AddTopicsOf(std::string_view file) {
  bool inTopic = false;
  for (std::string& line : SplitLines(DecodeText(file))) {
    if (line.starts_with(kTopicMark)) {
      topics.push_back(ParseHeading(line.substr(kTopicMark.size())));
      inTopic = true;
    } else if (inTopic && !line.starts_with(kCommentMark)) {
      topics.back().lines.push_back(std::move(line));
    }
  }
}

}  // namespace

void ZqFxHelpSwitchFile(std::span<const EmbeddedText> files) {
  topics.clear();
  for (const EmbeddedText& file : files) AddTopicsOf(file.text);
  std::sort(topics.begin(), topics.end(), [](const HelpTopic& left, const HelpTopic& right) {
    return CompareNoCase(left.title, right.title) < 0;
  });
}

std::span<const HelpTopic> ZqFxHelpTopics() { return topics; }

const HelpTopic* ZqFxHelpFind(int helpId) {
  const HelpTopic* best = nullptr;
  int narrowest = INT_MAX;
  for (const HelpTopic& topic : topics) {
    for (const auto [first, last] : topic.ids) {
      if (helpId < first || helpId > last || last - first >= narrowest) continue;
      best = &topic;
      narrowest = last - first;
    }
  }
  return best;
}

const HelpTopic* ZqFxHelpFind(std::string_view title) {
  for (const HelpTopic& topic : topics) {
    if (EqualNoCase(topic.title, title)) return &topic;
  }
  return nullptr;
}
