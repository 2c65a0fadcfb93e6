#include "menus/reports/ledger/account_activity.h"

#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class AccountActivityTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    books.Change<TagAccount>(FileNo::kAccounts, "1110",
                             [](TagAccount& account) { account.beginningBalance = 1000; });
    PostEntry({2026, 1, 10}, Sale(1));
    EnterEntry({2026, 2, 28}, Sale(2));
    PostEntry({2026, 3, 1}, Sale(4));
    EnterEntry({2026, 3, 20}, Sale(8), {.reference = "Later"});
    PostEntry({2026, 3, 10}, {Debit("4101", 16, "Back"), Credit("1110", 16, "Back")},
              {.journal = "RET", .reference = "Sooner"});
    PostEntry({2027, 1, 5}, Sale(32));
  }

  static std::vector<TagGLTranLine> Sale(double amount) {
    return {Debit("1110", amount, "Paid"), Credit("4101", amount, "Sold")};
  }
  void Start(const std::string& arguments) {
    user.Start([=] { AcctActivityReport("input='default' output='view' " + arguments); });
  }
  PrintedReport Print(const std::string& arguments) {
    Start(arguments);
    return ReadPreview(user);
  }
};

TEST_F(AccountActivityTest, BalancesRunInEachAccountsOwnSign) {
  const PrintedReport report = Print("datebeg='03/02/26'");
  EXPECT_EQ(report.Line("From"), "From : 03/02/26 To : 03/31/26");
  EXPECT_THAT(report.Lines("BEGINNING"), ElementsAre(EndsWith(" 1007.00"), EndsWith(" 7.00")));
  EXPECT_THAT(report.Lines("/26 Sooner"),
              ElementsAre("RET 00001 03/10/26 Sooner Back 16.00 991.00 Yes",
                          "RET 00001 03/10/26 Sooner Back 16.00 -9.00 Yes"));
  EXPECT_THAT(report.Lines("Later"), ElementsAre("GJ 00004 03/20/26 Later Paid 8.00 999.00 No",
                                                 "GJ 00004 03/20/26 Later Sold 8.00 -1.00 No"));
  EXPECT_THAT(report.Lines("TOTAL"),
              ElementsAre("ACCOUNT TOTALS 8.00 16.00", "ACCOUNT TOTALS 16.00 8.00",
                          "TOTAL TRANSACTION 24.00 24.00"));
}

// The headings are centred in columns of their own; the figures stand at the right of theirs. The
// headings are printed in a block, which keeps the body font in a disk file.
TEST_F(AccountActivityTest, HeadingsAreCentredInTheirOwnColumns) {
  const PrintedReport report = Print("acctend='1110'");
  const std::string upper = report.Row("Jrnl.");
  const std::string lower = report.Row("Ref./Account Name");
  const std::string line = report.Row("Later");
  const struct {
    const std::string& line;
    std::string_view text;
    size_t column;
  } kPlaces[] = {
      {upper, "Jrnl.", 1},
      {upper, "Tran", 9},
      {lower, "Code", 2},
      {lower, "No.", 9},
      {lower, "Date", 17},
      {lower, "Acct.#", 26},
      {lower, "Ref./Account", 39},
      {lower, "Description", 67},
      {lower, "Debits", 88},
      {lower, "Credits", 100},
      {lower, "Balance", 113},
      {lower, "Posted", 125},
      {line, "GJ", 1},
      {line, "00004", 8},
      {line, "03/20/26", 15},
      {line, "Later", 35},
      {line, "Paid", 61},
      {line, "8.00", 93},
      {line, "999.00", 117},
      {line, "No", 127},
  };
  for (const auto& place : kPlaces) {
    EXPECT_EQ(place.line.find(place.text), place.column) << place.text;
  }

  user.Start([] { AcctActivityReport("input='default' acctend='1110'"); });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(file, HasSubstr("\"Jrnl.\",\"Tran\",,,,,,,,\r\n"
                              "\"Code\",\"No.\",\"Date\",\"Acct.#\",\"Ref./Account Name\","
                              "\"Description\",\"Debits\",\"Credits\",\"Balance\",\"Posted\"\r\n"));
}

// A beginning balance may take the last line of a page, down to which transaction lines go.
TEST_F(AccountActivityTest, ABeginningBalanceMayTakeTheLastLineOfAPage) {
  for (int day = 0; day < 70; ++day) EnterEntry({2026, 4, 1 + day % 28}, Sale(1));
  const size_t linesPerPage =
      Print("acctbeg='1110' acctend='1110' datebeg='04/01/26' dateend='04/30/26'")
          .pages.at(0)
          .size();

  bool taken = false;
  for (const bool accountTotals : {true, false}) {
    TagAcctActivitySel selection{.fromDate = {2026, 3, 1},
                                 .toDate = {2026, 3, 31},
                                 .includeInactive = true,
                                 .accountTotals = accountTotals};
    selection.input = "default";
    selection.output = "view";
    user.Start([&] { AcctActivityRun(selection); });
    const PrintedReport report = ReadPreview(user);
    ASSERT_GT(report.pages.size(), 1U);
    for (const auto& page : report.pages) {
      ASSERT_LE(page.size(), linesPerPage);
      taken = taken || (page.size() == linesPerPage &&
                        page.back().find("BEGINNING BALANCE") != std::string::npos);
    }
  }
  EXPECT_TRUE(taken);
}

TEST_F(AccountActivityTest, TheBeginningBalanceCountsEveryEarlierLineOnce) {
  EnterEntry({2028, 2, 1}, Sale(64));
  const std::pair<std::string, std::string> kCases[] = {
      {"01/01/26", " 1000.00"}, {"01/10/26", " 1000.00"}, {"01/11/26", " 1001.00"},
      {"03/01/26", " 1003.00"}, {"01/01/27", " 999.00"},  {"02/01/27", " 1031.00"},
      {"01/15/28", " 1031.00"},
  };
  for (const auto& [from, balance] : kCases) {
    EXPECT_THAT(Print("acctend='1110' dateend='12/31/28' datebeg='" + from + "'").Line("BEGINNING"),
                EndsWith(balance))
        << from;
  }
  Start("datebeg='12/31/25'");
  user.Dismiss(Msg::kStartsBeforeFiscalYear);
  EXPECT_THAT(ReadPreview(user).Line("BEGINNING"), EndsWith(" 0.00"));
}

TEST_F(AccountActivityTest, AParentSelectsTheAccountsBelowIt) {
  const auto cash = books.Get<TagAccount>(FileNo::kAccounts, "1110");
  const auto parent = books.Get<TagAccount>(FileNo::kAccounts, cash.parent);
  EXPECT_THAT(Print(CAcctActivityArgs().AddAccountRange(parent).text()).Lines("BEGINNING"),
              ElementsAre(StartsWith("1110")));
  Start("acctpar='1110'");
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
}

TEST_F(AccountActivityTest, AStopBeforeTheFirstAccountIsNothingPrinted) {
  user.Start([] { AcctActivityReport("input='default'"); });
  user.TypeAhead({Key::kEnter, Key::kEsc});
  user.Answer(Msg::kAskStopReport, "Yes");
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PreviewedPages(), nullptr);
}

TEST_F(AccountActivityTest, ALineWithoutItsHeaderStillCounts) {
  books.Change<TagGLTranLine>(FileNo::kGLTranLines, {"GJ", "00004", 10},
                              [](TagGLTranLine& line) { line.journal = "LOST"; });
  const PrintedReport report = Print("acctend='1110'");
  EXPECT_EQ(report.Line("LOST"), "LOST 00004 03/20/26 Header file missing Paid 8.00 999.00");
  EXPECT_EQ(report.Line("TOTAL TRANSACTION"), "TOTAL TRANSACTION 12.00 16.00");
}

TEST_F(AccountActivityTest, TheScreenChecksItsRangesAndPassesItsChoices) {
  user.Pick("Reports", "General Ledger", "Activity Report");
  user.Fill("From account:", "4101");
  user.Fill("To account:", "1110");
  user.Enter("From date:", "");
  user.Dismiss(Msg::kDateIsInvalid);
  user.Enter("From date:", "04/01/26");
  EXPECT_EQ(user.Read("From period"), "4");
  for (const char* field : {"From account", "From date"}) {
    user.Press(Key::kF10);
    user.Dismiss(Msg::kRangeIsReversed);
    EXPECT_EQ(user.CursorField(), field);
    user.Fill("From account:", "");
  }
  user.Fill("From date:", "03/02/26");
  user.Fill("To account:", "1200");
  user.Fill("Print by page:", "Yes");
  user.Fill("Ranking:", "Journal");
  user.Fill("Include inactive accounts:", "Yes");
  user.Fill("Print totals per account:", "No");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);

  const size_t details =
      std::ranges::count_if(books.All<TagAccount>(FileNo::kAccounts), [](const auto& account) {
        return account.kind == AccountKind::kDetail && account.number <= "1200";
      });
  EXPECT_GT(details, 1);
  EXPECT_EQ(report.Lines("BEGINNING").size(), details);
  EXPECT_EQ(report.pages.size(), details);
  EXPECT_THAT(report.Lines(" 0000"), ElementsAre(EndsWith("Later Paid 8.00 1015.00 No"),
                                                 EndsWith("Sooner Back 16.00 999.00 Yes")));
  EXPECT_EQ(report.Line("ACCOUNT TOTALS"), "");
}

TEST_F(AccountActivityTest, HtmlLinksToTheAccountItsPastAndEachTransaction) {
  const auto html = [&](const std::string& arguments) {
    Start(arguments + " output='" + home + "/Activity.htm'");
    return *ReadWholeFile(home + "/Activity.htm");
  };
  const std::string march = html("acctend='1110'");
  EXPECT_THAT(march, HasSubstr("quillet:120?cdno='1110'"));
  EXPECT_THAT(march, HasSubstr("quillet:411?input='default'%20acctbeg='1110'%20acctend='1110'%20"
                               "datebeg='01/01/26'%20dateend='02/28/26'"));
  EXPECT_THAT(march, HasSubstr("quillet:301?input='default'%20type='1'%20tran='00001'%20"
                               "jrnlbeg='RET'%20jrnlend='RET'%20datebeg='03/10/26'%20"
                               "dateend='03/10/26'"));
  EXPECT_THAT(html("datebeg='01/05/26'"), Not(HasSubstr("quillet:411")));
}

}  // namespace
