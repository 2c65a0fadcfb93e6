#include "menus/journals/cash/online_balance_report.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "tests/base/business/cash/cash_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

class OnlineBalanceReportTest : public CashTest {
 protected:
  void Print(const ReportOptions& options) {
    OnlineBalanceFiles balanceFiles;
    ASSERT_EQ(balanceFiles.Open(), Status::kOk);
    const TagAccount account = books.Get<TagAccount>(FileNo::kAccounts, "1110");
    const OnlineBalance balance =
        OnlineBalanceCompute(balanceFiles, account, books.Settings<TagInterface>());
    user.Start([=] { OnlineBalancePrint(account, balance, options); });
  }
};

TEST_F(OnlineBalanceReportTest, ShowsEachLedgerAndTheBalanceToCome) {
  PostEntry(kTestToday, {Debit("1110", 1000), Credit("4410", 1000)});
  EnterCash({.payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .lines = {{.account = "4410", .amount = 100}}});
  Print({.output = "view"});
  const PrintedReport report = ReadPreview(user);

  EXPECT_EQ(report.Line("Cash balance:"), "Cash balance: 1110 Checking Account");
  // Two empty lines part the title from the account.
  const auto& page = report.pages[0];
  const auto lineOf = [&](std::string_view text) {
    return std::ranges::find_if(
               page,
               [&](const std::string& line) { return line.find(text) != std::string::npos; }) -
           page.begin();
  };
  EXPECT_EQ(lineOf("Cash balance:") - lineOf("Online Cash Balance"), 3);
  EXPECT_THAT(report.Lines("transactions"),
              ElementsAre("Cash transactions 100.00 0.00", "Billing transactions 0.00 0.00",
                          "General ledger transactions 0.00 0.00",
                          "Receivables transactions 0.00 0.00", "Payables transactions 0.00 0.00"));
  EXPECT_EQ(report.Line("Total"), "Total 100.00 0.00");
  EXPECT_EQ(report.Line("Net unposted"), "Net unposted change: 100.00");
  EXPECT_EQ(report.Line("Posted"), "Posted balance: 1000.00");
  EXPECT_EQ(report.Line("Ending"), "Ending balance: 1100.00");
  // The three balances set their captions against their amounts.
  for (const std::string_view caption :
       {"Net unposted change:", "Posted balance:", "Ending balance:"}) {
    const auto line = std::ranges::find_if(report.pages[0], [&](const std::string& text) {
      return text.find(caption) != std::string::npos;
    });
    ASSERT_NE(line, report.pages[0].end()) << caption;
    EXPECT_EQ(line->find(caption) + caption.size(), 31) << *line;
  }
}

// The rules are 80 characters wide, and the headings stand over the right of their figures. The
// titles and the account are set in fonts of their own, which keep them out of a delimited file.
TEST_F(OnlineBalanceReportTest, TheFiguresAndTheirHeadingsStandInTheirColumns) {
  Print({.output = "view"});
  const PrintedReport report = ReadPreview(user);
  EXPECT_EQ(report.Row("Debits").find("Debits"), 42U);
  EXPECT_EQ(report.Row("Credits").find("Credits"), 59U);
  const auto& page = report.pages.at(0);
  const auto rule = std::ranges::find_if(page, [](const std::string& line) {
    return line.find("--------------------") != std::string::npos;
  });
  ASSERT_NE(rule, page.end());
  EXPECT_EQ(*rule, " " + std::string(80, '-'));

  Print({});
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(file.substr(file.find('"')),
              testing::StartsWith("\"Debits\",\"Credits\"\r\n\"Cash transactions\",0.00,0.00"));
}

}  // namespace
