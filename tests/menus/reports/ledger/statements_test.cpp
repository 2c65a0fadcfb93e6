#include <map>
#include <random>
#include <sstream>

#include "base/include/ledger_posting.h"
#include "base/include/records/account.h"
#include "menus/reports/ledger/balance_sheet.h"
#include "menus/reports/ledger/cash_flow.h"
#include "menus/reports/ledger/income_statement.h"
#include "menus/reports/ledger/trial_balance.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

using testing::Contains;
using testing::HasSubstr;

double LastFigure(const std::string& line) { return std::stod(line.substr(line.rfind(' '))); }

class StatementsTest : public CompanyTest {
 protected:
  using Answers = std::vector<std::pair<std::string, std::string>>;

  void Select(void (*report)(std::string_view), const Answers& answers) {
    user.Start([report] { report(""); });
    for (const auto& [label, value] : answers) user.Fill(label, value);
    user.Press(Key::kF10);
  }
  PrintedReport Print(void (*report)(std::string_view), const Answers& answers) {
    Select(report, answers);
    return PreviewReport(user);
  }

  static void PostTwoYears() {
    PostEntry({2026, 1, 5}, {Debit("1110", 1000), Credit("2710", 1000)});
    PostEntry({2026, 2, 5}, {Debit("1210", 500), Credit("4101", 500)});
    PostEntry({2026, 3, 5}, {Debit("6210", 200), Debit("1530", 300), Credit("1110", 500)});
    PostEntry({2026, 3, 6}, {Debit("2110", 40), Credit("1110", 40)});
    PostEntry({2027, 1, 5}, {Debit("1110", 70), Credit("4101", 70)});
  }
};

TEST_F(StatementsTest, TrialBalancePutsEachAmountOnItsSide) {
  PostTwoYears();
  Select(TrialBalanceReport, {{"From account:", "1200"}, {"To account:", "4101"}});
  EXPECT_EQ(ReportAsFile(user, "Delimited file"),
            "\"1210\",\"Accounts Receivable\",500.00,0.00,0.00,0.00,500.00,0.00\r\n"
            "\"1530\",\"Vehicles\",0.00,0.00,300.00,0.00,300.00,0.00\r\n"
            "\"2110\",\"Accounts Payable\",0.00,0.00,40.00,0.00,40.00,0.00\r\n"
            "\"2710\",\"Notes Payable\",0.00,1000.00,0.00,0.00,0.00,1000.00\r\n"
            "\"4101\",\"Sales - General\",0.00,500.00,0.00,0.00,0.00,500.00\r\n"
            "500.00,1500.00,340.00,0.00,840.00,1500.00\r\n");

  user.Start([] { TrialBalanceReport("input='default' datebeg='02/01/26' dateend='01/31/27'"); });
  EXPECT_EQ(PreviewReport(user).Line("4101"), "4101 Sales - General 0.00 570.00 570.00");
}

TEST_F(StatementsTest, BadSelectionsPrintNothing) {
  const struct {
    void (*report)(std::string_view);
    std::string arguments;
    MessageId message;
  } kCases[] = {
      {TrialBalanceReport, "datebeg='02/30/26'", Msg::kDateIsInvalid},
      {TrialBalanceReport, "dateend='01/01/28'", Msg::kDateOutsideFiscalYears},
      {TrialBalanceReport, "dateend='01/31/26'", Msg::kRangeIsReversed},
      {TrialBalanceReport, "output='screen'", Msg::kNothingToReport},
      {BalanceSheetReport, "period='25'", Msg::kDateOutsideFiscalYears},
      {IncomeStatementReport, "period='0'", Msg::kDateOutsideFiscalYears},
      {IncomeStatementReport, "period='24'", Msg::kNothingToReport},
  };
  for (const auto& test : kCases) {
    user.Start([&] { test.report("input='default' " + test.arguments); });
    user.Dismiss(test.message);
    EXPECT_TRUE(user.Finished()) << test.arguments;
  }
}

TEST_F(StatementsTest, NextYearSplitsTheEarningsAndTheLevelOnlyHidesLines) {
  PostTwoYears();
  const PrintedReport sheet = Print(
      BalanceSheetReport,
      {{"Period:", "13"}, {"Print accounts to level:", "2"}, {"Include general accounts:", "Yes"}});
  EXPECT_EQ(sheet.pages.size(), 2);
  EXPECT_EQ(sheet.Line("1110"), "");
  for (const char* line : {"1100 Cash 530.00", "Total Assets 1330.00", "Total Liabilities 960.00",
                           "Previous Year Earnings 300.00", "Current Year Earnings 70.00",
                           "Total Liabilities plus Equity 1330.00"}) {
    EXPECT_THAT(sheet.Lines(), Contains(line));
  }

  user.Start([] { IncomeStatementReport(""); });
  EXPECT_FALSE(user.CanChange("Include first year balances:"));
  user.Enter("Period:", "13");
  user.Fill("Include first year balances:", "Yes");
  user.Fill("Print accounts to level:", "1");
  user.Fill("Include general accounts:", "Yes");
  user.Press(Key::kF10);
  const PrintedReport both = PreviewReport(user);
  EXPECT_EQ(both.Line("From"), "From 01/01/26 to 01/31/27");
  EXPECT_EQ(both.Line("NET INCOME"), "NET INCOME 70.00 370.00");
  EXPECT_EQ(Print(IncomeStatementReport, {{"Period:", "13"}}).Line("NET INCOME"),
            "NET INCOME 70.00 70.00");

  const PrintedReport totalsOnly =
      Print(IncomeStatementReport, {{"Period:", "3"}, {"Print accounts to level:", "1"}});
  EXPECT_EQ(totalsOnly.Line("4101"), "");
  EXPECT_EQ(totalsOnly.Line("Total Revenue"), "Total Revenue 0.00 500.00");
  EXPECT_EQ(totalsOnly.Line("NET INCOME"), "NET INCOME -200.00 300.00");
}

TEST_F(StatementsTest, CashFlowLeadsFromNetIncomeToTheCashOnHand) {
  PostTwoYears();
  user.Pick("Reports", "General Ledger", "Cash Flow Report");
  const PrintedReport flow = PreviewReport(user);
  for (const char* line :
       {"Net Income 300.00", "Accounts Receivable -500.00", "Accounts Payable -40.00",
        "Addition to Vehicles -300.00", "Net Cash provided by Operating Activities -240.00",
        "Addition to Notes Payable 1000.00", "Cash as of 12/31/2026 460.00"}) {
    EXPECT_THAT(flow.Lines(), Contains(line));
  }

  ZqFxDateSetCurrent({2027, 1, 1});
  user.Pick("Reports", "General Ledger", "Cash Flow Report");
  const PrintedReport next = PreviewReport(user);
  EXPECT_THAT(next.Lines(), Contains("Cash as of 01/01/2027 460.00"));
  EXPECT_THAT(next.Lines(), Contains("Cash as of 12/31/2027 530.00"));
}

class RandomJournalTest : public StatementsTest, public testing::WithParamInterface<int> {
 protected:
  void EnterJournal() {
    std::vector<std::string> details;
    for (const TagAccount& account : chart_ = books.All<TagAccount>(FileNo::kAccounts)) {
      if (account.kind == AccountKind::kDetail) details.push_back(account.number.str());
    }
    std::mt19937 random(GetParam());
    const auto below = [&](size_t limit) { return static_cast<int>(random() % limit); };
    const auto line = [&](int cents) {
      const std::string& account = details[below(details.size())];
      cents_[account] += cents;
      return below(2) ? Debit(account, cents / 100.0) : Credit(account, -cents / 100.0);
    };
    for (int i = 0; i < 150; ++i) {
      const int first = 1 + below(500000);
      const int second = 1 + below(500000);
      const Date date(2026, 1 + below(12), 1 + below(28));
      entered.push_back(EnterEntry(date, {line(first), line(second), line(-first - second)}));
    }
  }

  // Gives all that the three statements say.
  std::string CheckStatements(const std::string& unposted) {
    const Answers::value_type choice{"Include unposted transactions:", unposted};
    Select(TrialBalanceReport, {{"From date:", "04/01/26"},
                                {"To date:", "12/31/26"},
                                {"Include general accounts:", "Yes"},
                                choice});
    const std::string trial = ReportAsFile(user, "Delimited file");
    CheckTrialBalance(trial);

    const PrintedReport sheet = Print(BalanceSheetReport, {{"Period:", "12"}, choice});
    const PrintedReport income = Print(IncomeStatementReport, {{"Period:", "12"}, choice});
    EXPECT_EQ(LastFigure(sheet.Line("Total Assets")), LastFigure(sheet.Line("plus Equity")));
    EXPECT_EQ(LastFigure(sheet.Line("Current Year Earnings")), LastFigure(income.Line("NET INC")));
    return trial + sheet.Line("Total Assets") + income.Line("NET INCOME");
  }

  std::vector<TagGLTranHdr> entered;

 private:
  void CheckTrialBalance(const std::string& file) {
    std::map<std::string, int> printed;  // the totals have no number
    std::istringstream lines(file);
    for (std::string line; std::getline(lines, line);) {
      const size_t credit = line.rfind(',');
      const size_t debit = line.rfind(',', credit - 1);
      const double balance = std::stod(line.substr(debit + 1)) - std::stod(line.substr(credit + 1));
      const std::string number = line[0] == '"' ? line.substr(1, line.find('"', 1) - 1) : "";
      printed[number] = static_cast<int>(ZqFxNumRound(balance * 100, 0));
    }
    EXPECT_EQ(printed.at(""), 0);
    std::map<std::string, int> expected = cents_;
    for (const TagAccount& account : chart_) {
      expected[account.parent.str()] += printed[account.number.str()];
    }
    for (const TagAccount& account : chart_) {
      EXPECT_EQ(printed[account.number.str()], expected[account.number.str()])
          << account.name.str();
    }
  }

  std::vector<TagAccount> chart_;
  std::map<std::string, int> cents_;  // debits less credits
};

TEST_P(RandomJournalTest, StatementsAgreeBeforeAndAfterPosting) {
  EnterJournal();
  const std::string before = CheckStatements("Yes");
  LedgerFiles files;
  ASSERT_EQ(files.Open(), Status::kOk);
  for (TagGLTranHdr& header : entered) ASSERT_TRUE(PostGLTranOnline(files, header));
  EXPECT_EQ(CheckStatements("No"), before);
  EXPECT_EQ(CheckStatements("Yes"), before);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomJournalTest, testing::Values(1, 2, 3));

using SampleStatementTest = SampleCompanyTest;

TEST_F(SampleStatementTest, CashFlowEndsAtTheCashOnHand) {
  user.Start(CashFlowReport);
  EXPECT_EQ(LastFigure(PreviewReport(user).Lines("Cash as of").back()),
            ZqFxNumRound(books.Balance("1100")));
}

struct Unattended {
  const char* command;
  const char* title;
  const char* link;
};
void PrintTo(const Unattended& test, std::ostream* out) { *out << test.command; }

class UnattendedStatementTest : public SampleCompanyTest,
                                public testing::WithParamInterface<Unattended> {};

TEST_P(UnattendedStatementTest, WritesExactlyTheFileAskedFor) {
  const std::string path = home + "/My-Statement.HTM";
  StartProgram({folder, "--embedded", "--command", GetParam().command, "--arguments",
                "input='default' output='" + path + "'"});
  EXPECT_EQ(exitStatus, 0);
  const std::string html = *ReadWholeFile(path);
  EXPECT_THAT(html, HasSubstr(GetParam().title));
  EXPECT_THAT(html, HasSubstr(GetParam().link));
  EXPECT_THAT(html, HasSubstr("</html>"));
}

INSTANTIATE_TEST_SUITE_P(Commands, UnattendedStatementTest,
                         testing::Values(Unattended{"412", "TRIAL BALANCE", "acctbeg"},
                                         Unattended{"413", "Total Liabilities plus", "period"},
                                         Unattended{"414", "NET INCOME", "acctbeg"}));

}  // namespace
