// The entries of data/messages/, checked against each other and the limits of the message file.
#pragma once

#include <string>
#include <vector>

#include "tools/text/source.h"

enum class TextSpace { kMessage, kLines, kString };

struct MessageEntry {
  TextSpace space = TextSpace::kMessage;
  int number = 0;
  std::string name;
  SourceLine heading;
  std::vector<SourceLine> lines;
};

struct MessageTopic {
  std::string name;
  std::vector<MessageEntry> entries;
};

std::vector<MessageTopic> ReadMessageTopics(const std::string& folder);
