#include "tests/support/company_test.h"

namespace {

using DesktopKeysTest = CompanyTest;

TEST_F(DesktopKeysTest, OpenTheAboutBoxAndTheCalculator) {
  StartProgram();
  user.Press(Key::kShiftF10);
  EXPECT_EQ(user.Title(), "About Quillet Accounting");
  EXPECT_TRUE(user.Sees("Version 12.00.01.001"));
  EXPECT_EQ(user.Read("Company:"), "Test Company");
  EXPECT_THAT(user.Read("Record manager:"), testing::StartsWith("SQLite 3."));
  EXPECT_THAT(user.Read("Total memory"), testing::ContainsRegex("[0-9]\\.[0-9]{2} [MG]B"));
  user.Press(Key::kNextPage);
  EXPECT_TRUE(user.Sees("libZqa-4.so"));
  user.Press(Key::kEnter);

  user.Pick("Help", "About");
  EXPECT_EQ(user.Title(), "About Quillet Accounting");
  user.Press(Key::kEsc);

  user.Press(Key::kShiftF2);
  EXPECT_EQ(user.Title(), "Calculator");
}

}  // namespace
