// The help window and its topics.
//
// A help file holds any number of topics. Each begins with a line that gives its title and the
// help ids, or ranges of them, that it serves:
//
//   = Terms | 133 1450-1462
//
// In the text below it a blank line ends a paragraph, "## " begins a heading, "- " an item of a
// list, and "F5 :: Looks it up" is a row of a table. *Stars* embolden, and [Title] links to
// another topic. Lines that begin with "//" are comments.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/values/embedded_text.h"

struct HelpTopic {
  struct IdRange {
    int first = 0;
    int last = 0;
  };

  std::string title;
  std::vector<IdRange> ids;
  std::vector<std::string> lines;
};

// Replaces the topics with those of these files.
void ZqFxHelpSwitchFile(std::span<const EmbeddedText> files);
// In the order of their titles.
std::span<const HelpTopic> ZqFxHelpTopics();
// The topic that names the id most narrowly, or null.
const HelpTopic* ZqFxHelpFind(int helpId);
const HelpTopic* ZqFxHelpFind(std::string_view title);

// Shows the topic, or the index for null, until the user closes the window.
void ZqFxHelp(const HelpTopic* topic);
