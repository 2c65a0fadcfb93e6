#include "base/include/help.h"

#include <map>

#include "platform/framework/help.h"
#include "tests/support/company_test.h"

namespace {

using HelpTest = CompanyTest;

std::vector<std::string> LinksOf(const HelpTopic& topic) {
  std::string text;
  for (const std::string& line : topic.lines) text += line + ' ';
  std::vector<std::string> links;
  for (size_t at = text.find('['); at != text.npos; at = text.find('[', at + 1)) {
    links.push_back(text.substr(at + 1, text.find(']', at) - at - 1));
  }
  return links;
}

TEST_F(HelpTest, ShippedTopicsHaveTheirOwnTitlesAndIdsAndTheirLinksLeadSomewhere) {
  std::map<std::pair<int, int>, std::string> owners;
  ASSERT_FALSE(ZqFxHelpTopics().empty());
  for (const HelpTopic& topic : ZqFxHelpTopics()) {
    SCOPED_TRACE(topic.title);
    EXPECT_EQ(ZqFxHelpFind(topic.title), &topic);
    for (const auto [first, last] : topic.ids) {
      const auto [owner, isNew] = owners.insert({{first, last}, topic.title});
      EXPECT_TRUE(isNew) << first << " belongs to " << owner->second;
    }
    for (const std::string& link : LinksOf(topic)) EXPECT_NE(ZqFxHelpFind(link), nullptr) << link;
  }
}

TEST_F(HelpTest, AnIdOpensTheNarrowestTopicOrElseTheIndex) {
  const EmbeddedText file{"area", "= Wide | 10-19\nAll < that. More.\n= Narrow | 3 12\nOne."};
  ZqFxHelpSwitchFile({&file, 1});
  const std::pair<int, std::string> kCases[] = {
      {12, "One."}, {19, "All < that. More."}, {20, "Choose a topic"}};
  for (const auto& [id, text] : kCases) {
    user.Start([id = id] { HelpShowTopic(id); });
    EXPECT_TRUE(user.Sees(text)) << user.Screen();
    user.Press(Key::kEsc);
  }
}

TEST_F(HelpTest, AFieldWithoutATopicGetsThatOfItsWindow) {
  const EmbeddedText file{"area", "= Window | 1181\n= Field | 1182"};
  ZqFxHelpSwitchFile({&file, 1});
  user.Pick("Edit", "Tables", "Shipping Methods");
  user.Enter("Code", "AIR");
  for (const char* title : {"Help: Field", "Help: Window"}) {
    user.Press(Key::kF1);
    EXPECT_EQ(user.Title(), title);
    user.Press(Key::kEsc);
    user.Press(Key::kEnter);
  }
}

TEST_F(HelpTest, TheKeyboardLeadsFromTopicToTopic) {
  user.Pick("Help", "Quick Tour");
  EXPECT_EQ(user.Title(), "Help: Quick Tour");
  user.Type("keys");
  EXPECT_EQ(user.Title(), "Help: Keys");
  user.Press(Key::kShiftF1);
  EXPECT_EQ(user.Title(), "Help: Index");
  user.Press(Key::kDown);
  EXPECT_EQ(user.Title(), "Help: " + ZqFxHelpTopics().front().title);
}

}  // namespace
