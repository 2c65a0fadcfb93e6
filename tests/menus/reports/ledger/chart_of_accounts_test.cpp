#include <gmock/gmock.h>

#include "base/include/data_file.h"
#include "base/include/records/account.h"
#include "menus/reports/ledger/chart_of_accounts.h"
#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class ChartOfAccountsTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    ASSERT_TRUE(accounts_.Open());
    while (accounts_.First()) ASSERT_TRUE(accounts_.Delete());
    Add("1000", "Assets", '1', AccountKind::kGeneral, "");
    Add("1100", "Cash", '2', AccountKind::kGeneral, "1000");
    Add("1110", "Checking", '3', AccountKind::kDetail, "1100");
    Add("1200", "Stock", '2', AccountKind::kDetail, "1000");
  }

  void Add(std::string_view number, std::string_view name, char level, AccountKind kind,
           std::string_view parent) {
    TagAccount account{.level = level, .kind = kind};
    account.number = number;
    account.parent = parent;
    account.name = name;
    account.groupName = "Asset";
    ASSERT_TRUE(accounts_.Insert(account));
  }

  void Select(std::string_view from, std::string_view to, std::string_view level) {
    user.Start(ChartOfAccountsReport);
    user.Fill("From account:", from);
    user.Fill("To account:", to);
    user.Fill("Print accounts to level:", level);
    user.Press(Key::kF10);
  }

 private:
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
};

TEST_F(ChartOfAccountsTest, ListsEveryAccountIndentedUnderRepeatedHeadings) {
  for (int number = 2000; number < 2060; ++number) {
    Add(std::to_string(number), "Tools", '2', AccountKind::kDetail, "1000");
  }
  user.Pick("Reports", "General Ledger", "Chart of Accounts");
  user.Fill("Initial page:", "5");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);

  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_THAT(report.pages[0], Contains(" 1000       Assets                            "
                                        "Asset       1   GENERAL"));
  EXPECT_THAT(report.pages[0], Contains(" 1110         Checking                        "
                                        "Asset       3   DETAIL  1100"));
  EXPECT_EQ(report.Lines(" Asset ").size(), 64);
  EXPECT_EQ(report.Lines("Number Description Type Level Type General").size(), 2);
  EXPECT_NE(report.Line("Page no. 6"), "");
}

TEST_F(ChartOfAccountsTest, RangeMayBeginBelowTheChosenLevel) {
  Select("1110", "last", "2");
  EXPECT_THAT(PreviewReport(user).Lines(" Asset "), ElementsAre("1200 Stock Asset 2 DETAIL 1000"));
  EXPECT_TRUE(user.Finished());

  Select("1110", "1199", "2");
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
}

TEST_F(ChartOfAccountsTest, DelimitedFileHasOnlyAccounts) {
  Select("1100", "1110", "9");
  EXPECT_EQ(ReportAsFile(user, "Delimited file"),
            "\"1100\",\"Cash\",\"Asset\",\"  2\",\"GENERAL\",\"1000\"\r\n"
            "\"1110\",\"Checking\",\"Asset\",\"  3\",\"DETAIL\",\"1100\"\r\n");
}

TEST_F(ChartOfAccountsTest, AStopBeforeTheFirstAccountIsNothingPrinted) {
  Select("", "", "9");
  user.TypeAhead({Key::kEnter, Key::kEsc});
  user.Answer(Msg::kAskStopReport, "Yes");
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PreviewedPages(), nullptr);
}

TEST_F(ChartOfAccountsTest, BadLevelAndCancelledDialogStayOnTheScreen) {
  Select("1100", "1200", "10");
  user.Dismiss(Msg::kLevelOutOfRange);
  user.Fill("Print accounts to level:", "3");
  user.Press(Key::kF10);
  user.Press(Key::kEsc);
  EXPECT_EQ(user.Read("From account:"), "1100");

  user.Fill("To account:", "");
  user.Press(Key::kF5);
  user.Choose("1110");
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Lines(" Asset ").size(), 2);
}

}  // namespace
