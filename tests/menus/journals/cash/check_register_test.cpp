#include "menus/journals/cash/check_register.h"

#include <fmt/core.h>

#include <algorithm>

#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// The line under the first one that holds `part`.
std::string LineUnder(const PrintedReport& report, std::string_view part) {
  for (const auto& page : report.pages) {
    const auto line = std::ranges::find_if(
        page, [&](const std::string& text) { return text.find(part) != std::string::npos; });
    if (line != page.end() && line + 1 != page.end()) return *(line + 1);
  }
  return {};
}

// Where a text stands in its line, and where a rule runs.
struct Place {
  std::string_view text;
  size_t from;
  size_t column;
};
void ExpectPlaces(const std::string& line, std::initializer_list<Place> places) {
  for (const Place& place : places) {
    EXPECT_EQ(line.find(place.text, place.from), place.column) << place.text << " in " << line;
  }
}
struct Rule {
  size_t column;
  size_t width;
};
void ExpectRules(const std::string& line, std::initializer_list<Rule> rules) {
  for (const Rule& rule : rules) {
    EXPECT_EQ(line.substr(rule.column, rule.width + 1), std::string(rule.width, '-') + ' ')
        << rule.column << " in " << line;
  }
}

class CheckRegisterTest : public CashTest {
 protected:
  void AddEntry(std::string_view bank, std::string_view check, CashMethod method, Date date,
                double amount) {
    TagCheckRegister entry{
        .status = CheckStatus::kOutstanding, .method = method, .date = date, .amount = amount};
    entry.bankAccount = bank;
    entry.checkNumber = check;
    entry.transactionNumber = "00001";
    entry.payeeCode = "PAPER";
    entry.payeeName = "Paper Mill";
    books.Add(FileNo::kCheckRegister, entry);
  }
  PrintedReport PrintRegister(Date from, Date to) {
    user.Start([=] { CheckRegisterPrint({"1110", from, to}, {.output = "view"}); });
    return ReadPreview(user);
  }
};

TEST_F(CheckRegisterTest, ChecksComeFirstAndDepositsOnAPageOfTheirOwn) {
  AddEntry("1110", "101", CashMethod::kManualCheck, {2026, 3, 1}, 40);
  AddEntry("1110", "102", CashMethod::kVoid, {2026, 3, 31}, 0);
  AddEntry("1110", "103", CashMethod::kComputerCheck, {2026, 4, 1}, 99);
  AddEntry("1110", "D1", CashMethod::kDeposit, {2026, 3, 10}, 500);
  AddEntry("1130", "104", CashMethod::kManualCheck, {2026, 3, 10}, 7);
  const PrintedReport report = PrintRegister({2026, 3, 1}, {2026, 3, 31});

  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_THAT(report.Lines("PAPER"),
              ElementsAre("1110 101 PAPER Paper Mill 00001 03/01/26 40.00 O",
                          "1110 102 PAPER ** VOID ** 00001 03/31/26 0.00 O",
                          "1110 D1 PAPER Paper Mill 00001 03/10/26 500.00 O"));
  EXPECT_THAT(report.Lines("Total number"),
              ElementsAre("Total number of register entries : 2 Total amount : 40.00",
                          "Total number of register entries : 1 Total amount : 500.00"));
}

// The page breaks before the deposits whether or not checks came first.
TEST_F(CheckRegisterTest, DepositsAloneStillStartOnTheSecondPage) {
  AddEntry("1110", "D1", CashMethod::kDeposit, {2026, 3, 10}, 500);
  const PrintedReport report = PrintRegister({2026, 3, 1}, {2026, 3, 31});
  ASSERT_EQ(report.pages.size(), 2u);
  EXPECT_THAT(report.pages[0], Each(IsEmpty()));
  EXPECT_THAT(report.pages[1], Contains(HasSubstr("Check Register - Deposits")));
  EXPECT_THAT(report.Lines("Register"), ElementsAre(StartsWith("Check Register - Deposits")));

  user.Start([] { CheckRegisterPrint({"1110", {2026, 4, 1}, {2026, 4, 30}}, {.output = "view"}); });
  user.Dismiss(Msg::kNothingToReport);
}

// Each section ends at the damaged entry, and says so; what was read before it still prints.
TEST_F(CheckRegisterTest, ADamagedRecordIsShownAndNothingIsPrinted) {
  AddEntry("1110", "101", CashMethod::kManualCheck, {2026, 3, 1}, 40);
  AddEntry("1110", "102", CashMethod::kManualCheck, {2026, 3, 2}, 50);
  books.Damage<TagCheckRegister>(FileNo::kCheckRegister, {"1110", "102"});
  user.Start([] { CheckRegisterPrint({"1110", {2026, 3, 1}, {2026, 3, 31}}, {.output = "view"}); });
  user.Dismiss("damaged record");
  while (user.SeesBox()) user.Dismiss("Btrieve Error");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PreviewedPages(), nullptr) << "a total without the damaged record";
}

// The headings are rows of their own at the left of their columns, ruled as the second row, and
// are set in heading fonts, which keep them out of a delimited file.
TEST_F(CheckRegisterTest, HeadingsAndEntriesStandInTheirColumns) {
  AddEntry("1110", "101", CashMethod::kManualCheck, {2026, 3, 1}, 40);
  books.Change<TagCheckRegister>(FileNo::kCheckRegister, {"1110", "101"}, [](auto& entry) {
    entry.payeeName = "Northern Paper Mill and Stationery Co.";
  });
  const PrintedReport report = PrintRegister({2026, 3, 1}, {2026, 3, 31});

  ExpectPlaces(report.Row("Trans."), {{"Bank", 0, 1},
                                      {"Check", 0, 12},
                                      {"Tran.", 0, 77},
                                      {"Trans.", 0, 85},
                                      {"Check", 13, 99},
                                      {"Check", 100, 111},
                                      {"Tran.", 78, 124}});
  ExpectPlaces(report.Row("Reference"), {{"Account", 0, 1},
                                         {"Number", 0, 12},
                                         {"Code", 0, 23},
                                         {"Name", 0, 39},
                                         {"No.", 0, 77},
                                         {"Reference", 0, 85},
                                         {"Date", 0, 99},
                                         {"Amount", 0, 111},
                                         {"Status", 0, 124}});
  ExpectRules(LineUnder(report, "Reference"),
              {{1, 10}, {12, 10}, {23, 14}, {39, 36}, {77, 7}, {85, 12}, {99, 10}, {111, 12}});
  ExpectPlaces(report.Row("PAPER"), {{"1110", 0, 1},
                                     {"101", 0, 12},
                                     {"PAPER", 0, 23},
                                     {"Northern Paper Mill and Stationery Co.", 0, 39},
                                     // the payee's field reaches past the next column
                                     {"00001", 0, 78},
                                     {"03/01/26", 0, 99},
                                     {"40.00", 0, 118},
                                     {"O", 100, 127}});

  user.Start([] { CheckRegisterPrint({"1110", {2026, 3, 1}, {2026, 3, 31}}, {}); });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(file.substr(file.find('"')), StartsWith("\"1110\",\"101\",\"PAPER\""));
}

// The totals are printed texts, which a delimited file has none of; a text file has both.
TEST_F(CheckRegisterTest, ADelimitedFileHasNoPartOfASectionTotal) {
  AddEntry("1110", "101", CashMethod::kManualCheck, {2026, 3, 1}, 40);
  user.Start([] { CheckRegisterPrint({"1110", {2026, 3, 1}, {2026, 3, 31}}, {}); });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(file, HasSubstr("\"1110\",\"101\""));
  EXPECT_THAT(file, Not(HasSubstr("Total")));

  user.Start([] { CheckRegisterPrint({"1110", {2026, 3, 1}, {2026, 3, 31}}, {}); });
  const std::string text = ReportAsFile(user, "Text file");
  const size_t total = text.find("Total number of register entries : 1");
  ASSERT_NE(total, std::string::npos);
  const std::string line = text.substr(total - 5, text.find('\r', total) - total + 5);
  EXPECT_EQ(line.substr(line.find("Total amount"), 27), "Total amount :        40.00");
  EXPECT_EQ(line.find("40.00") + 5, 123U) << line;
}

// A check's total keeps its rule with it: when the rule would take the last line of a page, both
// start the next one.
TEST_F(CheckRegisterTest, ACheckTotalIsNotPrintedPastTheFootOfAPage) {
  const int linesPerPage = PreviewLinesPerPage(user, {.wide = true});
  AddVendor({.code = "PAPER"});
  TestCash check{.type = CashType::kPayment,
                 .method = CashMethod::kComputerCheck,
                 .payeeKind = PayeeKind::kVendor,
                 .application = CashApplication::kPayables,
                 .code = "PAPER",
                 .printed = false};
  // The headings take seven lines: the check's last line is the last but one of the page. The
  // check's lines view the invoice numbers, which live as long as it does.
  std::vector<std::string> invoices;
  invoices.reserve(linesPerPage);
  for (int line = 0; line < linesPerPage - 8; ++line)
    invoices.push_back(fmt::format("A{:02}", line));
  for (const std::string& invoice : invoices) {
    AddPayable({.code = "PAPER", .invoice = invoice, .amount = 100});
    check.lines.push_back({.invoice = invoice, .amount = 1});
  }
  EnterCash(check);
  user.Start([] { ChecksToPrintPrint({.output = "view"}); });
  const PrintedReport report = ReadPreview(user);

  ASSERT_EQ(report.pages.size(), 2u);
  for (const auto& page : report.pages) EXPECT_LE(page.size(), size_t(linesPerPage));
  EXPECT_THAT(report.pages[0].at(linesPerPage - 2),
              HasSubstr(fmt::format(" A{:02} ", linesPerPage - 9)));
  const auto& next = report.pages[1];
  const auto total = std::ranges::find_if(next, [](const std::string& line) {
    return line.find("Total(s) for Check") != std::string::npos;
  });
  ASSERT_NE(total, next.end());
  EXPECT_THAT(*(total - 1), HasSubstr(Dashes(14)));
  EXPECT_THAT(*(total - 3), HasSubstr("Amt. to Pay")) << "the rule stands under the headings";
}

TEST_F(CheckRegisterTest, AStopBeforeTheFirstCheckToPrintIsNothingPrinted) {
  AddVendor({.code = "PAPER"});
  AddPayable({.code = "PAPER", .invoice = "A1", .amount = 100});
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kComputerCheck,
             .payeeKind = PayeeKind::kVendor,
             .application = CashApplication::kPayables,
             .code = "PAPER",
             .lines = {{.invoice = "A1", .amount = 10}},
             .printed = false});
  user.Start([] { ChecksToPrintPrint({}); });
  user.TypeAhead({Key::kEnter, Key::kEsc});
  user.Answer(Msg::kAskStopReport, "Yes");
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PreviewedPages(), nullptr);
}

TEST_F(CheckRegisterTest, ChecksToPrintAreThoseNotPrintedYet) {
  AddVendor({.code = "PAPER"});
  for (const char* invoice : {"A1", "A2", "A3"}) {
    AddPayable({.code = "PAPER", .invoice = invoice, .amount = 100});
  }
  const TestCash check{.type = CashType::kPayment,
                       .method = CashMethod::kComputerCheck,
                       .payeeKind = PayeeKind::kVendor,
                       .application = CashApplication::kPayables,
                       .code = "PAPER",
                       .lines = {{.invoice = "A1", .amount = 10},
                                 {.invoice = "A2", .amount = 20},
                                 {.invoice = "A3", .amount = 30, .discount = 1}},
                       .printed = false};
  EnterCash(check);
  TestCash printed = check;
  printed.printed = true;
  EnterCash(printed);
  TestCash manual = check;
  manual.method = CashMethod::kManualCheck;
  EnterCash(manual);
  TestCash savings = check;
  savings.bank = "1130";
  savings.lines = {{.invoice = "A1", .amount = 5}};
  EnterCash(savings);

  user.Start([] { ChecksToPrintPrint({.output = "view"}); });
  const PrintedReport report = ReadPreview(user);
  EXPECT_THAT(report.Lines("PAPER"),
              ElementsAre("1110 00001 PAPER PAPER A1 0.00 0.00 10.00", "PAPER A2 0.00 0.00 20.00",
                          "PAPER A3 0.00 1.00 30.00", "1130 00004 PAPER PAPER A1 0.00 0.00 5.00"));
  EXPECT_THAT(report.Lines("Total(s) for Check"),
              ElementsAre("Number of Check Transaction(s): 3 Total(s) for Check : 0.00 1.00 60.00",
                          "Number of Check Transaction(s): 1 Total(s) for Check : 0.00 0.00 5.00"));
  EXPECT_THAT(report.Lines("Bank Acct. :"), ElementsAre("Total for Bank Acct. : 0.00 1.00 60.00",
                                                        "Total for Bank Acct. : 0.00 0.00 5.00"));
  EXPECT_EQ(report.Line("Grand"),
            "Total Number of Transaction(s) : 4 Grand Total(s) : 0.00 1.00 65.00");

  // The headings are centred in their own columns, and a check's total is ruled under the
  // headings of the amounts.
  ExpectPlaces(report.Row("Paid to"), {{"Bank Acct.", 0, 3},
                                       {"Tran.", 0, 16},
                                       {"Code", 0, 26},
                                       {"Paid to", 0, 50},
                                       {"Invoice#", 0, 78},
                                       {"Inv. Amount", 0, 91},
                                       {"Disc. Taken", 0, 106},
                                       {"Amt. to Pay", 0, 121}});
  ExpectRules(LineUnder(report, "Paid to"),
              {{2, 12}, {15, 7}, {23, 10}, {34, 40}, {75, 14}, {90, 14}, {105, 14}});
  const std::string rule = LineUnder(report, " A3 ");
  ExpectRules(rule, {{90, 14}, {105, 14}});
  EXPECT_EQ(rule.substr(120), std::string(14, '-'));
  EXPECT_EQ(rule.find('-'), 90U);
  ExpectPlaces(report.Row(" A3 "),
               {{"PAPER", 0, 34}, {"A3", 0, 75}, {"1.00", 0, 115}, {"30.00", 0, 129}});

  user.Start([] { ChecksToPrintPrint({}); });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(file.substr(file.find('"')), StartsWith("\"1110\",\"00001\",\"PAPER\""));
}

}  // namespace
