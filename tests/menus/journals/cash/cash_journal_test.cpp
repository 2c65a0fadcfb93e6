#include "menus/journals/cash/cash_journal.h"

#include <fmt/core.h>

#include <deque>

#include "base/include/report.h"
#include "messages/reports.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class CashJournalTest : public CashTest {
 protected:
  void SetUp() override {
    CashTest::SetUp();
    AddCustomer({.code = "ACME"});
    AddReceivable({.code = "ACME", .invoice = "101", .amount = 100});
    AddVendor({.code = "PAPER"});
    AddPayable({.code = "PAPER", .invoice = "A1", .amount = 300});
  }
  PrintedReport Print() {
    user.Start([] { CashJournal(); });
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
  Date PrintedOn(std::string_view number) { return Cash(number).journalDate; }
  // A payment to the general ledger of `lines` lines of 1.00.
  static TestCash Payment(size_t lines) {
    return {.type = CashType::kPayment,
            .method = CashMethod::kManualCheck,
            .payeeKind = PayeeKind::kGeneral,
            .application = CashApplication::kGeneralLedger,
            .lines = std::vector(lines, TestCashLine{.account = "6210", .amount = 1}),
            .printed = false};
  }
  // The lines on a wide page.
  int LinesPerPage() { return PreviewLinesPerPage(user, {.wide = true}); }
};

TEST_F(CashJournalTest, PrintsMarksAndSumsUpThePeriod) {
  EnterCash({.code = "ACME",
             .check = "D1",
             .lines = {{.invoice = "101", .amount = 98, .discount = 2}},
             .printed = false});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .check = "501",
             .lines = {{.invoice = "A1", .amount = 300}},
             .printed = false});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .check = "502",
             .lines = {{.account = "6210", .amount = 40}},
             .printed = false});
  EnterCash({.type = CashType::kAdjustment,
             .code = "ACME",
             .lines = {{.invoice = "101", .amount = 0}},
             .printed = false});
  EnterCash({.code = "ACME",
             .lines = {{.invoice = "101", .amount = 1}},
             .printed = false,
             .name = "DELETED"});
  const PrintedReport report = Print();

  EXPECT_THAT(report.Line("00001"), StartsWith("00001 Dep D1 ACME Cust"));
  EXPECT_THAT(report.Line("00004"), StartsWith("00004 Adj"));
  EXPECT_THAT(report.Line("00004"), testing::Not(testing::HasSubstr("1110")));
  EXPECT_THAT(report.Line("00005"), testing::HasSubstr("** DELETED **"));
  EXPECT_THAT(report.Line("6210"), StartsWith("6210"));
  EXPECT_THAT(report.pages.back(), testing::Contains(testing::HasSubstr("General Ledger Summary")));
  PrintedReport summary;
  summary.pages = {report.pages.back()};
  EXPECT_THAT(
      summary.Lines("."),
      ElementsAre(StartsWith("Date :"), StartsWith("Acct. No."), "1110 Checking Account 242.00",
                  "1210 Accounts Receivable 100.00", "4300 Sales Discounts 2.00",
                  "2110 Accounts Payable 300.00", "6210 Rent 40.00", "342.00 342.00"));
  // Credits stand in the second column, which begins at 50.
  for (const std::string& line : report.pages.back()) {
    for (const char* credited : {"1110 ", "1210 "}) {
      if (line.starts_with(credited)) {
        EXPECT_GT(line.rfind(' '), 50u) << line;
      }
    }
    for (const char* debited : {"2110 ", "4300 ", "6210 "}) {
      if (line.starts_with(debited)) {
        EXPECT_LT(line.rfind(' '), 50u) << line;
      }
    }
  }
  for (const char* number : {"00001", "00002", "00003", "00004", "00005"}) {
    EXPECT_EQ(PrintedOn(number), kTestToday) << number;
  }
}

TEST_F(CashJournalTest, APayeeNameIsCutToNineteenCharacters) {
  EnterCash({.code = "ACME",
             .lines = {{.invoice = "101", .amount = 98}},
             .printed = false,
             .payee = "Abcdefghijklmnopqrstuvwxyz"});
  EXPECT_THAT(Print().Line("00001"), testing::HasSubstr(" Abcdefghijklmnopqrs "));
}

TEST_F(CashJournalTest, LinesThatDoNotAddUpAreReported) {
  const TagCashTranHdr receipt =
      EnterCash({.code = "ACME", .lines = {{.invoice = "101", .amount = 50}}});
  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", receipt.number},
                               [](auto& header) { header.amount = 60; });
  user.Start([] { CashJournal(); });
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  PassOver("do not add up to its amount", receipt.number);
  EXPECT_THAT(ReadPreview(user).Line("00001"), StartsWith("00001 Dep"));
  CloseLog();
}

// The dialog comes for the transaction, then again with each line that prints the account.
TEST_F(CashJournalTest, AMissingControlAccountIsReportedForTheTransactionAndEachLine) {
  AddReceivable({.code = "ACME", .invoice = "102", .amount = 50});
  books.Change<TagCustVend>(FileNo::kCustomers, {"ACME"},
                            [](auto& customer) { customer.controlAccount = "1299"; });
  const TagCashTranHdr receipt =
      EnterCash({.code = "ACME",
                 .lines = {{.invoice = "101", .amount = 100}, {.invoice = "102", .amount = 50}}});
  user.Start([] { CashJournal(); });
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  for (int time = 0; time < 3; ++time) {
    SCOPED_TRACE(time);
    PassOver("not in the chart of accounts", receipt.number);
  }
  PassOver("not in the chart of accounts", "");
  const PrintedReport report = ReadPreview(user);
  EXPECT_EQ(report.Lines("1299").size(), 3u);
  CloseLog();
}

// Each row of headings has columns of its own; those of the distribution stand in the middle of
// their columns, and the headings follow the selection at once.
TEST_F(CashJournalTest, TheHeadingsAndLinesStandInTheirColumns) {
  EnterCash({.code = "ACME",
             .check = "D1",
             .lines = {{.invoice = "101", .amount = 98, .discount = 2}},
             .printed = false});
  const std::vector<std::string> page = Print().pages.at(0);
  const auto headings = std::ranges::find(page, GridLine({{1, "Tran"},
                                                          {8, "Tran"},
                                                          {25, "Paid to"},
                                                          {36, "Paid to"},
                                                          {46, "Paid to"},
                                                          {67, "Trans."},
                                                          {87, "Bank"},
                                                          {98, "Total"},
                                                          {111, "Total"},
                                                          {122, "Dist"}}));
  ASSERT_NE(headings, page.end()) << testing::PrintToString(page);
  ASSERT_GE(headings - page.begin(), 2);
  EXPECT_THAT(*(headings - 2), testing::HasSubstr("Select: Date From: 03/01/26"));
  EXPECT_THAT(std::vector(headings - 1, page.end()),
              ElementsAre("", *headings,
                          GridLine({{1, "No."},
                                    {8, "Type"},
                                    {14, "Dep/Chk#"},
                                    {25, "Code"},
                                    {36, "Type"},
                                    {46, "Name"},
                                    {67, "Date"},
                                    {76, "Reference"},
                                    {87, "Account"},
                                    {98, "Amount"},
                                    {111, "Discount"},
                                    {122, "Type"},
                                    {128, "Posted"}}),
                          GridLine({{1, Dashes(6)},
                                    {8, Dashes(4)},
                                    {14, Dashes(10)},
                                    {25, Dashes(10)},
                                    {36, Dashes(8)},
                                    {46, Dashes(20)},
                                    {67, Dashes(8)},
                                    {76, Dashes(10)},
                                    {87, Dashes(10)},
                                    {98, Dashes(12)},
                                    {111, Dashes(10)},
                                    {122, Dashes(5)},
                                    {128, Dashes(8)}}),
                          GridLine({{1, "00001"},
                                    {8, "Dep"},
                                    {14, "D1"},
                                    {25, "ACME"},
                                    {36, "Cust"},
                                    {46, "ACME"},
                                    {67, "03/15/26"},
                                    {87, "1110"},
                                    {105, "98.00"},
                                    {117, "2.00"},
                                    {122, "Appl"},
                                    {128, "No"}}),
                          "",
                          GridLine({{14, "Acct. No."},
                                    {31, "Account Name"},
                                    {51, "Invoice #"},
                                    {62, "Invoice Amt"},
                                    {75, "Reference"},
                                    {86, "Paid Amount"},
                                    {99, "Disc. Taken"}}),
                          GridLine({{14, Dashes(10)},
                                    {25, Dashes(25)},
                                    {51, Dashes(10)},
                                    {62, Dashes(12)},
                                    {75, Dashes(10)},
                                    {86, Dashes(12)},
                                    {99, Dashes(12)}}),
                          GridLine({{14, "1210"},
                                    {25, "Accounts Receivable"},
                                    {51, "101"},
                                    {70, "0.00"},
                                    {93, "98.00"},
                                    {107, "2.00"}})));
}

// Headings printed in a block keep the body font in a file, so a delimited file has them.
TEST_F(CashJournalTest, ADelimitedFileHasTheHeadings) {
  EnterCash({.code = "ACME", .lines = {{.invoice = "101", .amount = 98}}, .printed = false});
  user.Start([] { CashJournal(); });
  user.Press(Key::kF10);
  EXPECT_THAT(ReportAsFile(user, "Delimited file"),
              StartsWith("\r\n"
                         R"("Tran","Tran","Paid to","Paid to","Paid to","Trans.","Bank","Total",)"
                         R"("Total","Dist")"
                         "\r\n"
                         R"("No.","Type","Dep/Chk#","Code","Type","Name","Date","Reference",)"
                         R"("Account","Amount","Discount","Type","Posted")"
                         "\r\n"
                         R"("00001","Dep")"));
}

// With one line left at the foot of the page, a transaction's distribution goes to the next page
// under both headings.
TEST_F(CashJournalTest, ADistributionHeadingNeedsTwoLinesAtTheFoot) {
  // The page heading, title, selection and column headings.
  constexpr int kHeadingRows = 9;
  // The first payment takes its line, an empty line, its distribution heading and rule, its lines
  // and an empty line; then the second payment's line and the empty line under it leave one.
  const int lines = LinesPerPage();
  EnterCash(Payment(lines - 8 - kHeadingRows));
  EnterCash(Payment(1));
  const PrintedReport report = Print();
  ASSERT_GE(report.pages.size(), 2u);
  const std::vector<std::string>& first = report.pages[0];
  ASSERT_THAT(first.at(kHeadingRows), StartsWith(" 00001"));
  EXPECT_EQ(std::ssize(first), lines - 2);
  EXPECT_THAT(first.back(), StartsWith(" 00002"));
  const std::vector<std::string>& next = report.pages[1];
  ASSERT_GT(std::ssize(next), kHeadingRows + 2);
  EXPECT_THAT(next[kHeadingRows - 3], StartsWith(" Tran"));
  EXPECT_THAT(next[kHeadingRows], testing::HasSubstr("Acct. No."));
  EXPECT_THAT(next[kHeadingRows + 2], StartsWith("              6210"));
}

// The rule under the summary's amounts does not leave their totals past the foot of the page.
TEST_F(CashJournalTest, TheSummaryTotalsStayWithTheirRule) {
  // The summary's page heading, title, subtitle and column headings.
  constexpr int kHeadingRows = 8;
  // The bank account and the accounts of the payment's lines fill the page but for one line.
  const int lines = LinesPerPage();
  std::deque<std::string> numbers;
  TestCash payment = Payment(0);
  for (int account = 0; account < lines - kHeadingRows - 2; ++account) {
    TagAccount record;
    record.number = numbers.emplace_back(fmt::format("Z{:03}", account));
    record.name = "Supplies " + numbers.back();
    books.Add(FileNo::kAccounts, record);
    payment.lines.push_back({.account = numbers.back(), .amount = 1});
  }
  EnterCash(payment);
  const PrintedReport report = Print();
  const auto summary = std::ranges::find_if(report.pages, [](const auto& page) {
    return page.size() > kHeadingRows && page[kHeadingRows].starts_with(" 1110");
  });
  ASSERT_NE(summary, report.pages.end());
  EXPECT_EQ(std::ssize(*summary), lines - 1);
  EXPECT_THAT(summary->back(), StartsWith(" " + numbers.back()));
  ASSERT_EQ(summary + 2, report.pages.end());
  EXPECT_THAT(report.pages.back(),
              ElementsAre(StartsWith(" Date"), testing::_, "", testing::_, testing::_, "",
                          StartsWith(" Acct. No."), StartsWith(" -"),
                          GridLine({{38, Dashes(11)}, {50, Dashes(11)}}),
                          GridLine({{44, fmt::format("{}.00", numbers.size())},
                                    {56, fmt::format("{}.00", numbers.size())}})));
}

TEST_F(CashJournalTest, NothingToPrintIsSaid) {
  user.Start([] { CashJournal(); });
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNothingToReport);
}

}  // namespace
