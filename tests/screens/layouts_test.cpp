#include <set>

#include "platform/framework/model/layout.h"
#include "platform/framework/window.h"
#include "platform/values/code_page.h"
#include "screens/screen_library.h"
#include "tests/support/installed_test.h"

namespace {

using LayoutsTest = InstalledTest;

TEST_F(LayoutsTest, EveryLayoutIsSoundAndFitsASmallScreen) {
  std::set<std::string> names;
  for (const auto& [name, text] : GetScreensInstanceHandle()) {
    EXPECT_TRUE(names.insert(ToUpper(name)).second) << name << " exists twice";
    const Layout layout = ParseLayout(text);
    ASSERT_EQ(layout.error, "") << name;
    if (layout.title.empty()) continue;  // only ever included

    user.Start([name = name] { Window(name).ReadKey({}); });
    EXPECT_LE(user.Size().width, 1340) << name;
    EXPECT_LE(user.Size().height, 660) << name << " leaves no room for its key bar";
    user.Press(Key::kEsc);
  }
}

TEST_F(LayoutsTest, NamesIgnoreCaseButNothingElse) {
  EXPECT_EQ(LoadRscString("rsmsgloadaccounts"), "Loading Chart of Accounts");
  EXPECT_EQ(LoadRscString("RSMsgLoadAccount"), "");
  EXPECT_EQ(LoadRscString("RSMsgLoadAccountsX"), "");
  EXPECT_NE(ScrnLoadDialogResource("rseditshipvia"), "");

  user.Start([] { Window("RSGLTRAN").ReadKey({}); });
  EXPECT_EQ(user.Title(), "RSGLTRAN");
}

}  // namespace
