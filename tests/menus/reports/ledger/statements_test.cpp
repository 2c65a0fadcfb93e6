#include <algorithm>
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
#include "platform/report_engine/job.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"
#include "tests/support/printed_report.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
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
  // The headings are printed in a block, which keeps the body font in a disk file.
  EXPECT_EQ(ReportAsFile(user, "Delimited file"),
            "\r\n\"         BEGINNING BALANCE\",\"               THIS PERIOD\","
            "\"           CURRENT BALANCE\"\r\n"
            "\"Account\",\"Account Name\",\"Debit\",\"Credit\",\"Debit\",\"Credit\",\"Debit\","
            "\"Credit\"\r\n"
            "\"1210\",\"Accounts Receivable\",500.00,0.00,0.00,0.00,500.00,0.00\r\n"
            "\"1530\",\"Vehicles\",0.00,0.00,300.00,0.00,300.00,0.00\r\n"
            "\"2110\",\"Accounts Payable\",0.00,0.00,40.00,0.00,40.00,0.00\r\n"
            "\"2710\",\"Notes Payable\",0.00,1000.00,0.00,0.00,0.00,1000.00\r\n"
            "\"4101\",\"Sales - General\",0.00,500.00,0.00,0.00,0.00,500.00\r\n"
            "500.00,1500.00,340.00,0.00,840.00,1500.00\r\n");

  user.Start([] { TrialBalanceReport("input='default' datebeg='02/01/26' dateend='01/31/27'"); });
  EXPECT_EQ(PreviewReport(user).Line("4101"), "4101 Sales - General 0.00 570.00 570.00");
}

// Each row of headings has columns of its own, which stand at their left, and the rule under them
// has the second row's widths.
TEST_F(StatementsTest, HeadingsStandAtTheLeftOfTheirOwnColumns) {
  PostTwoYears();
  const PrintedReport trial = Print(TrialBalanceReport, {});
  const PrintedReport sheet = Print(BalanceSheetReport, {{"Period:", "3"}});
  const PrintedReport income = Print(IncomeStatementReport, {{"Period:", "3"}});
  const struct {
    std::string line;
    std::string_view text;
    size_t from;
    size_t column;
  } kPlaces[] = {
      {trial.Row("BEGINNING BALANCE"), "BEGINNING BALANCE", 0, 58},
      {trial.Row("Account Name"), "Account", 0, 1},
      {trial.Row("Account Name"), "Account Name", 0, 13},
      {trial.Row("Account Name"), "Debit", 0, 49},
      {trial.Row("Account Name"), "Credit", 0, 63},
      {trial.Row("Account Name"), "Debit", 50, 77},
      {trial.Row("Account Name"), "Credit", 64, 91},
      {trial.Row("Account Name"), "Debit", 78, 105},
      {trial.Row("Account Name"), "Credit", 92, 119},
      {sheet.Row("Account Name"), "General Acct", 0, 49},
      {sheet.Row("Account Name"), "Detail Acct", 0, 63},
      {sheet.Row("1110 "), "460.00", 0, 69},
      {income.Row("This Period"), "This Period", 0, 48},
      {income.Row("This Period"), "Year to Date", 0, 86},
      {income.Row("Account Name"), "Account", 0, 1},
      {income.Row("Account Name"), "Account Name", 0, 14},
      {income.Row("Account Name"), "General Acct", 0, 49},
      {income.Row("Account Name"), "Detail Acct", 0, 68},
      {income.Row("Account Name"), "General Acct", 50, 87},
      {income.Row("Account Name"), "Detail Acct", 69, 106},
      {income.Row("Sales - General"), "0.00", 0, 82},
      {income.Row("Sales - General"), "500.00", 0, 118},
  };
  for (const auto& place : kPlaces) {
    EXPECT_EQ(place.line.find(place.text, place.from), place.column) << place.text;
  }
  const auto lineOf = [](const PrintedReport& report, std::string_view part) {
    const auto& page = report.pages.at(0);
    return std::ranges::find_if(
               page,
               [&](const std::string& line) { return line.find(part) != std::string::npos; }) -
           page.begin();
  };
  EXPECT_EQ(lineOf(income, "Account Name") + 1, lineOf(income, std::string(18, '-')));
  EXPECT_EQ(income.pages.at(0).at(lineOf(income, "Account Name") + 1).substr(49, 19),
            std::string(18, '-') + ' ');
  // The balance sheet has no empty line between its titles and its headings.
  EXPECT_EQ(lineOf(sheet, "As of") + 1, lineOf(sheet, "General Acct"));
  EXPECT_EQ(lineOf(trial, "From :") + 2, lineOf(trial, "BEGINNING BALANCE"));
}

// The rule of a total stays with the lines above it: when it takes the last line of a page, the
// total begins the next one.
TEST_F(StatementsTest, ATotalsRuleMayEndAPage) {
  int number = 4500;
  const auto addRevenue = [&](int count) {
    for (int i = 0; i < count; ++i) {
      TagAccount account{
          .level = '2', .group = AccountGroup::kRevenue, .kind = AccountKind::kDetail};
      account.number = std::to_string(number++);
      account.name = "Other income";
      books.Add(FileNo::kAccounts, account);
    }
  };
  const Answers answers{{"Period:", "3"}, {"Include inactive accounts:", "Yes"}};
  addRevenue(80);
  const PrintedReport full = Print(IncomeStatementReport, answers);
  const size_t linesPerPage = full.pages.at(0).size();
  const auto placeOfTotal = [](const PrintedReport& report) {
    for (size_t page = 0; page < report.pages.size(); ++page) {
      const auto& lines = report.pages[page];
      for (size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].find("Total Revenue") != std::string::npos) return std::pair{page, line};
      }
    }
    return std::pair<size_t, size_t>{};
  };
  const auto [page, line] = placeOfTotal(full);
  ASSERT_GT(page, 0U);
  ASSERT_LT(line, linesPerPage - 1);
  // As many more accounts as bring the rule above the total down to the foot of its page.
  addRevenue(static_cast<int>(linesPerPage - line));

  const PrintedReport report = Print(IncomeStatementReport, answers);
  for (const auto& lines : report.pages) EXPECT_LE(lines.size(), linesPerPage);
  ASSERT_EQ(placeOfTotal(report).first, page + 1);
  EXPECT_EQ(report.pages[page].size(), linesPerPage);
  EXPECT_EQ(report.pages[page].back(), std::string(74, ' ') + std::string(12, '-') +
                                           std::string(26, ' ') + std::string(12, '-'));
  EXPECT_EQ(report.Lines("Total Revenue").size(), 1U);

  // One more brings the last account to the foot; the rule then begins the next page, under its
  // heading.
  addRevenue(1);
  const PrintedReport later = Print(IncomeStatementReport, answers);
  for (const auto& lines : later.pages) EXPECT_LE(lines.size(), linesPerPage);
  ASSERT_EQ(placeOfTotal(later).first, page + 1);
  EXPECT_THAT(later.pages[page].back(), HasSubstr("  0.00"));
  const auto& following = later.pages[page + 1];
  const size_t total = placeOfTotal(later).second;
  ASSERT_GE(total, 2U);
  EXPECT_EQ(following[total - 1], report.pages[page].back());
  EXPECT_THAT(following[total - 2], HasSubstr(std::string(34, '-')));
}

// The net income and its double rule stand together above the foot of a page.
TEST_F(StatementsTest, NetIncomeKeepsItsDoubleRule) {
  int number = 77000;
  const auto addExpenses = [&](size_t count) {
    for (size_t i = 0; i < count; ++i) {
      TagAccount account{
          .level = '2', .group = AccountGroup::kExpense, .kind = AccountKind::kDetail};
      account.number = std::to_string(number++);
      account.name = "Other expense";
      books.Add(FileNo::kAccounts, account);
    }
  };
  const auto placeOf = [](const PrintedReport& report, std::string_view text) {
    for (size_t page = 0; page < report.pages.size(); ++page) {
      const auto& lines = report.pages[page];
      for (size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].find(text) != std::string::npos) return std::pair{page, line};
      }
    }
    return std::pair<size_t, size_t>{};
  };
  const Answers answers{{"Period:", "3"}, {"Include inactive accounts:", "Yes"}};
  addExpenses(60);
  const PrintedReport before = Print(IncomeStatementReport, answers);
  const size_t linesPerPage = before.pages.at(0).size();
  const auto [page, line] = placeOf(before, "NET INCOME");
  ASSERT_GT(page, 0U);
  ASSERT_LT(line, linesPerPage - 2);
  // As many more accounts as bring the net income down to the last line of its page.
  addExpenses(linesPerPage - 1 - line);

  const PrintedReport report = Print(IncomeStatementReport, answers);
  for (const auto& lines : report.pages) EXPECT_LE(lines.size(), linesPerPage);
  const auto [netPage, netLine] = placeOf(report, "NET INCOME");
  EXPECT_EQ(netPage, page + 1);
  EXPECT_EQ(placeOf(report, "=====").first, netPage);
  EXPECT_EQ(placeOf(report, "=====").second, netLine + 1);
  EXPECT_EQ(report.pages[page].back(), std::string(74, ' ') + std::string(12, '-') +
                                           std::string(26, ' ') + std::string(12, '-'));
}

// A stop before the first account has printed nothing, which is said.
TEST_F(StatementsTest, AStopBeforeTheFirstAccountIsNothingPrinted) {
  PostTwoYears();
  for (const auto report : {TrialBalanceReport, BalanceSheetReport}) {
    Select(report, {});
    user.TypeAhead({Key::kEnter, Key::kEsc});
    user.Answer(Msg::kAskStopReport, "Yes");
    user.Dismiss(Msg::kNothingToReport);
    EXPECT_TRUE(user.Finished());
    EXPECT_EQ(PreviewedPages(), nullptr);
  }
}

// The trial balance's totals and the rule above them stand together above the foot of a page.
TEST_F(StatementsTest, TrialBalanceTotalsStayAboveTheFoot) {
  int number = 17000;
  const auto addAccounts = [&](size_t count) {
    for (size_t i = 0; i < count; ++i) {
      TagAccount account{.level = '2', .group = AccountGroup::kAsset, .kind = AccountKind::kDetail};
      account.number = std::to_string(number++);
      account.name = "Spare asset";
      books.Add(FileNo::kAccounts, account);
    }
  };
  const auto placeOfRule = [](const PrintedReport& report) {
    for (size_t page = 0; page < report.pages.size(); ++page) {
      const auto& lines = report.pages[page];
      for (size_t line = 0; line < lines.size(); ++line) {
        if (lines[line].find("=====") != std::string::npos) return std::pair{page, line};
      }
    }
    return std::pair<size_t, size_t>{};
  };
  const Answers answers{{"Include inactive accounts:", "Yes"}};
  addAccounts(80);
  const PrintedReport before = Print(TrialBalanceReport, answers);
  const size_t linesPerPage = before.pages.at(0).size();
  const auto [page, line] = placeOfRule(before);
  ASSERT_LT(line, linesPerPage - 1);
  // As many more accounts as bring the rule down to the last line of its page.
  addAccounts(linesPerPage - 1 - line);

  const PrintedReport report = Print(TrialBalanceReport, answers);
  for (const auto& lines : report.pages) EXPECT_LE(lines.size(), linesPerPage);
  EXPECT_EQ(placeOfRule(report).first, page + 1);
  EXPECT_THAT(report.pages.back().back(), HasSubstr(".00"));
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
  user.Fill("Include general accounts:", "Yes");
  user.Press(Key::kF10);
  const PrintedReport both = PreviewReport(user);
  EXPECT_EQ(both.Line("From"), "From 01/01/26 to 01/31/27");
  EXPECT_EQ(both.Line("NET INCOME"), "NET INCOME 70.00 370.00");
  EXPECT_EQ(Print(IncomeStatementReport, {{"Period:", "13"}}).Line("NET INCOME"),
            "NET INCOME 70.00 70.00");

  // With every account hidden there is no line to total.
  Select(IncomeStatementReport, {{"Period:", "3"}, {"Print accounts to level:", "1"}});
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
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

// The sections' headings are set in the wide heading font, as every one of them is.
TEST_F(StatementsTest, CashFlowSectionsAreHeadedInTheWideHeadingFont) {
  PostTwoYears();
  user.Pick("Reports", "General Ledger", "Cash Flow Report");
  user.Press(Key::kEnter);  // to the screen
  std::vector<TagRepFont> fonts;
  ASSERT_TRUE(PreviewedPages()->ForEachLine(0, [&](int, std::span<const Mark> marks) {
    for (const Mark& mark : marks) {
      if (mark.text.starts_with("CASH FLOWS FROM")) fonts.push_back(mark.font);
    }
  }));
  (void)ReadPreview(user);
  EXPECT_THAT(fonts, ElementsAre(TagRepFont::kWideHeading, TagRepFont::kWideHeading,
                                 TagRepFont::kWideHeading));
}

// An account's line may take the last line of a page; the statement's other lines leave it free.
TEST_F(StatementsTest, CashFlowAccountLinesGoDownToTheFoot) {
  for (int number = 1700; number < 1780; ++number) {
    TagAccount account{.level = '2',
                       .cashFlowGroup = CashFlowGroup::kNone,
                       .group = AccountGroup::kAsset,
                       .kind = AccountKind::kDetail};
    account.number = std::to_string(number);
    account.name = "Spare asset";
    books.Add(FileNo::kAccounts, account);
    account.number = std::to_string(number + 5000);
    account.name = "Depreciation";
    account.group = AccountGroup::kExpense;
    account.cashFlowGroup = CashFlowGroup::kOperating;
    account.thisYear.debits = 1;
    books.Add(FileNo::kAccounts, account);
  }
  // The balance sheet's account lines go down to the foot of the page.
  const size_t linesPerPage =
      Print(BalanceSheetReport, {{"Period:", "3"}, {"Include inactive accounts:", "Yes"}})
          .pages.at(0)
          .size();

  user.Start(CashFlowReport);
  const PrintedReport flow = PreviewReport(user);
  ASSERT_GT(flow.pages.size(), 1U);
  EXPECT_EQ(flow.pages[0].size(), linesPerPage);
  EXPECT_THAT(flow.pages[0].back(), HasSubstr("Depreciation"));
}

// When the last account of a section takes the foot, the rule under it begins the next page.
TEST_F(StatementsTest, CashFlowRuleAfterAnAccountAtTheFoot) {
  int number = 80000;
  const auto addExpenses = [&](size_t count) {
    for (size_t i = 0; i < count; ++i) {
      TagAccount account{.level = '2',
                         .cashFlowGroup = CashFlowGroup::kOperating,
                         .group = AccountGroup::kExpense,
                         .kind = AccountKind::kDetail};
      account.number = std::to_string(number++);
      account.name = "Depreciation";
      account.thisYear.debits = 1;
      books.Add(FileNo::kAccounts, account);
    }
  };
  const std::string rule = std::string(50, ' ') + std::string(12, '-');
  const auto placeOfRule = [&](const PrintedReport& report) {
    for (size_t page = 0; page < report.pages.size(); ++page) {
      const auto& lines = report.pages[page];
      for (size_t line = 0; line < lines.size(); ++line) {
        if (lines[line] == rule) return std::pair{page, line};
      }
    }
    return std::pair<size_t, size_t>{};
  };
  addExpenses(70);
  user.Start(CashFlowReport);
  const PrintedReport before = PreviewReport(user);
  const size_t linesPerPage = before.pages.at(0).size();
  const auto [page, line] = placeOfRule(before);
  ASSERT_GT(page, 0U);
  ASSERT_GT(line, 0U);
  ASSERT_THAT(before.pages[page][line - 1], HasSubstr("Depreciation"));
  // As many more accounts as bring the last of them down to the foot of its page.
  addExpenses(linesPerPage - line);

  user.Start(CashFlowReport);
  const PrintedReport report = PreviewReport(user);
  for (const auto& lines : report.pages) EXPECT_LE(lines.size(), linesPerPage);
  EXPECT_THAT(report.pages.at(page).back(), HasSubstr("Depreciation"));
  EXPECT_EQ(placeOfRule(report).first, page + 1);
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
      if (credit == std::string::npos || line[credit + 1] == '"') continue;  // the headings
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
