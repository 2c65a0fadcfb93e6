#include "base/include/help.h"

#include <algorithm>
#include <map>
#include <regex>

#include "app/menu_tables.h"
#include "platform/framework/help.h"
#include "platform/framework/model/layout.h"
#include "screens/screen_library.h"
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

TEST_F(HelpTest, EveryWindowThatTakesTheCursorHasATopicOfItsOwn) {
  for (const auto& [name, text] : GetScreensInstanceHandle()) {
    const Layout layout = ParseLayout(text);
    const bool takesInput = std::ranges::any_of(layout.controls, [](const Control& control) {
      return control.takesCursor() && control.kind != ControlKind::kButton;
    });
    // The purge that it warns of gives it its help.
    const bool helpFromCaller = name == "RSWARNPURGINGPURCHTRANS";
    if (layout.title.empty() || !takesInput || helpFromCaller) continue;
    EXPECT_NE(ZqFxHelpFind(layout.helpId), nullptr) << name << ": " << layout.title;
  }
}

TEST_F(HelpTest, F1OnAStockScreenOpensItsOwnTopic) {
  // Each screen's topic has the title of its menu item.
  const std::vector<std::string_view> kItems[] = {
      {"Transactions", "Inventory Adjustments"},
      {"Transactions", "Billing Entry", "Fill Backorders"},
      {"Transactions", "Billing Entry", "Purge Backorders"}};
  for (const auto& item : kItems) {
    user.Pick(item[0], item[1], item.size() > 2 ? item[2] : "");
    user.Press(Key::kF1);
    EXPECT_EQ(user.Title(), "Help: " + std::string(item.back()));
    user.Press(Key::kEsc);
    while (!user.Finished()) {
      user.Press(Key::kEsc);
      if (user.SeesBox()) user.Answer("Yes");
    }
  }
}

// Whether the labels lead, one below the other, from some item of these menus.
bool MenusHave(std::span<const TagMenuEntry> menus, std::span<const std::string> path) {
  const auto label = [](const TagMenuEntry& entry) {
    std::string text(entry.label);
    std::erase(text, '&');
    return text;
  };
  for (const TagMenuEntry& entry : menus) {
    if (label(entry) == path.front()) {
      const bool leads = path.size() == 1 || MenusHave(entry.items, path.subspan(1));
      if (leads) return true;
    }
  }
  return false;
}

bool MenusHaveAnywhere(std::span<const TagMenuEntry> menus, std::span<const std::string> path) {
  return MenusHave(menus, path) || std::ranges::any_of(menus, [&](const TagMenuEntry& entry) {
           return MenusHaveAnywhere(entry.items, path);
         });
}

TEST_F(HelpTest, TopicsNameOnlyMenuItemsThatExist) {
  const std::regex named(R"(\*([A-Z][A-Za-z0-9' ]*(?: > [A-Za-z0-9' ]+)+)\*)");
  for (const HelpTopic& topic : ZqFxHelpTopics()) {
    std::string text;
    for (const std::string& line : topic.lines) text += line + ' ';
    for (std::sregex_iterator match(text.begin(), text.end(), named), end; match != end; ++match) {
      std::vector<std::string> path;
      const std::string items = (*match)[1];
      for (size_t from = 0, to; from != std::string::npos;
           from = to == std::string::npos ? to : to + 3) {
        to = items.find(" > ", from);
        path.push_back(items.substr(from, to - from));
      }
      EXPECT_TRUE(MenusHaveAnywhere(AppMenuBar(), path)) << topic.title << ": " << items;
    }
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
