#include <filesystem>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/records/message_line.h"
#include "menus/journals/cash/cash_report_screens.h"
#include "messages/cash.h"
#include "messages/common.h"
#include "messages/file_errors.h"
#include "messages/ledger.h"
#include "messages/periods.h"
#include "messages/reports.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class CashScreensTest : public CashTest {
 protected:
  void SetUp() override {
    CashTest::SetUp();
    AddCustomer({.code = "ACME", .balance = 100});
    AddReceivable({.code = "ACME", .invoice = "101", .amount = 100});
    EnterCash({.code = "ACME", .check = "D1", .lines = {{.invoice = "101", .amount = 100}}});
  }
};

TEST_F(CashScreensTest, PostingCashAsksForTheDateAndPosts) {
  user.Pick("Posting", "Cash");
  EXPECT_EQ(user.Read("Date to post:"), "03/15/26");
  EXPECT_EQ(user.Read("Period:"), "3");
  user.Enter("Date to post:", "03/15/30");
  user.Dismiss(Msg::kDateOutsideFiscalYears);
  user.Enter("Date to post:", "03/20/26");
  user.Enter("Reference:", "March");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Transactions posted:"), "1");
  user.Press(Key::kEnter);

  EXPECT_TRUE(Cash("00001").posted);
  EXPECT_EQ(books.Balance("1110"), 100);
  EXPECT_EQ(books.Get<TagGLTranHdr>(FileNo::kGLTranHeaders, {kCashJournal, "00001"}).reference,
            "March");
}

// The files are opened before the screen: one that cannot be opened ends the command at once.
TEST_F(CashScreensTest, PostingCashEndsBeforeItsScreenWithoutItsFiles) {
  ASSERT_TRUE(std::filesystem::remove(FileGetPath(FileNo::kCheckRegister)));
  user.Pick("Posting", "Cash");
  user.Dismiss("ZQACHCK.DB");
  EXPECT_NE(user.Title(), "Post Cash Transactions") << user.Screen();
  EXPECT_FALSE(Cash("00001").posted);
}

TEST_F(CashScreensTest, TheCashReportsPrintFromTheirScreens) {
  user.Pick("Journals", "Cash", "Receipts Report");
  EXPECT_EQ(user.Read("From date:"), "03/01/26");
  user.Enter("From bank account:", "9999");
  user.Dismiss(Msg::kBankAccountNotFound);
  user.Enter("From bank account:", "1120");
  user.Enter("To bank account:", "1110");
  user.Dismiss(Msg::kRangeIsReversed);
  user.Fill("To bank account:", "");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNothingToReport);

  user.Pick("Journals", "Cash", "Receipts Report");
  user.Press(Key::kF10);
  EXPECT_THAT(PreviewReport(user).Line("D1"), StartsWith("1110 D1 Dep ACME"));

  user.Pick("Posting", "Cash");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Pick("Transactions", "Cash Print", "Register");
  EXPECT_EQ(user.Read("Bank account:"), "1110");
  EXPECT_FALSE(user.CanPress(Key::kF2));  // it has no options to list
  user.Press(Key::kF10);
  EXPECT_THAT(PreviewReport(user).Lines("ACME"), ElementsAre(StartsWith("1110 D1 ACME")));
}

TEST_F(CashScreensTest, TheOnlineBalanceKeepsToBankAccounts) {
  user.Pick("Transactions", "Cash Print", "On Line Balance");
  EXPECT_EQ(user.Read("Cash balance:"), "1110");
  EXPECT_FALSE(user.CanPress(Key::kF2));  // one account, one page: no options to list
  user.Enter("Cash balance:", "1210");
  user.Dismiss(Msg::kAccountIsControl);
  EXPECT_EQ(user.Read("Cash balance:"), "1110");
  user.Enter("Cash balance:", "1100");
  user.Dismiss(Msg::kAccountIsGeneral);
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Line("Ending"), "Ending balance: 100.00");
}

// Without its texts the report cannot print; the screen stays, and F10 tries again from the start.
TEST_F(CashScreensTest, TheOnlineBalanceStaysWhenItsTextsCannotBeRead) {
  DataFile<TagMessageLine> lists{FileNo::kLineLists};
  ASSERT_TRUE(lists.Open());
  std::vector<TagMessageLine> titles;
  for (const TagMessageLine& line :
       lists.Matching({static_cast<int>(Lines::kOnlineBalanceTitles)})) {
    titles.push_back(line);
    ASSERT_TRUE(lists.Delete());
  }
  ASSERT_FALSE(titles.empty());

  user.Start(OnlineBalanceReport);
  user.Press(Key::kF10);
  user.Dismiss(Msg::kStatusKeyNotFound);
  EXPECT_FALSE(user.Finished());
  EXPECT_EQ(user.Read("Cash balance:"), "1110");

  for (const TagMessageLine& line : titles) ASSERT_TRUE(lists.Insert(line));
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Line("Ending"), "Ending balance: 100.00");
  EXPECT_TRUE(user.Finished());
}

// F9 goes to the backup first, and then comes back to the posting with the date as typed.
TEST_F(CashScreensTest, BackingUpFirstKeepsTheDateToPost) {
  user.Pick("Posting", "Cash");
  user.Enter("Date to post:", "03/20/26");
  user.Press(Key::kF9);
  EXPECT_EQ(user.Title(), "Post Cash Transactions");
  EXPECT_EQ(user.Read("Date to post:"), "03/20/26");
  user.Press(Key::kF10);
  EXPECT_EQ(user.Read("Transactions posted:"), "1");
  user.Press(Key::kEnter);
  EXPECT_TRUE(Cash("00001").posted);
}

}  // namespace
