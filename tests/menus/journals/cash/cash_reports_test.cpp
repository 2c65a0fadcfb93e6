#include "menus/journals/cash/cash_reports.h"

#include <algorithm>

#include "base/include/app_state.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/report_engine/job.h"
#include "tests/base/business/cash/cash_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class CashReportsTest : public CashTest {
 protected:
  void SetUp() override {
    CashTest::SetUp();
    AddCustomer({.code = "ACME"});
    for (const char* invoice : {"101", "102", "103"}) {
      AddReceivable({.code = "ACME", .invoice = invoice, .amount = 100});
    }
  }

  PrintedReport Print(const CashReportSelection& selection) {
    user.Start([=] { CashReportPrint(selection, {.output = "view"}); });
    return ReadPreview(user);
  }
};

TEST_F(CashReportsTest, ReceiptsAreGroupedByDepositAndBank) {
  EnterCash({.code = "ACME",
             .check = "D1",
             .lines = {{.invoice = "101", .amount = 100},
                       {.invoice = "102", .amount = 98, .discount = 2},
                       {.invoice = "103", .amount = 50}}});
  EnterCash({.code = "ACME", .check = "D2", .lines = {{.invoice = "103", .amount = 10}}});
  EnterCash({.payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .bank = "1130",
             .check = "D3",
             .lines = {{.account = "4410", .amount = 75}}});
  EnterCash({.code = "ACME",
             .check = "D4",
             .lines = {{.invoice = "101", .amount = 1}},
             .name = "DELETED"});
  const PrintedReport report = Print({});

  EXPECT_THAT(report.Lines(" Dep "),
              ElementsAre("1110 D1 Dep ACME ACME 00001 101 03/15/26 0.00 0.00 100.00",
                          "1110 D1 Dep ACME ACME 00001 102 03/15/26 0.00 2.00 98.00",
                          "1110 D1 Dep ACME ACME 00001 103 03/15/26 0.00 0.00 50.00",
                          "1110 D2 Dep ACME ACME 00002 103 03/15/26 0.00 0.00 10.00",
                          "1130 D3 Dep 4410 00003 03/15/26 0.00 0.00 75.00"));
  EXPECT_EQ(report.Line("Number of Receipts"),
            "Number of Receipts : 3 Deposit Totals: 2.00 248.00");
  EXPECT_EQ(report.Line("Bank Account 1110"),
            "Bank Account 1110 Totals: 4 Receipts 2 Deposits Bank Totals: 2.00 258.00");
  EXPECT_EQ(report.Line("Bank Account 1130"),
            "Bank Account 1130 Totals: 1 Receipts 1 Deposits Bank Totals: 0.00 75.00");
  EXPECT_EQ(report.Line("Grand Total"), "Grand Total Cash Receipts 2.00 333.00");
  EXPECT_EQ(report.Lines("00004").size(), 0u);
}

// A deposit without a number still ends where the next one begins.
TEST_F(CashReportsTest, AnUnnumberedDepositIsAGroupOfItsOwn) {
  for (const char* check : {"", "D2"}) {
    EnterCash({.code = "ACME",
               .check = check,
               .lines = {{.invoice = "101", .amount = 10}, {.invoice = "102", .amount = 20}}});
  }
  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", "00001"},
                               [](auto& header) { header.checkNumber = ""; });
  EXPECT_THAT(Print({}).Lines("Number of Receipts"),
              ElementsAre("Number of Receipts : 2 Deposit Totals: 0.00 30.00",
                          "Number of Receipts : 2 Deposit Totals: 0.00 30.00"));
}

TEST_F(CashReportsTest, PaymentsShowVoidsAndDistributions) {
  EnterCash({.type = CashType::kPayment,
             .method = CashMethod::kManualCheck,
             .payeeKind = PayeeKind::kGeneral,
             .application = CashApplication::kGeneralLedger,
             .check = "501",
             .lines = {{.account = "6210", .amount = 900}}});
  const TagCashTranHdr voided =
      EnterCash({.type = CashType::kPayment,
                 .method = CashMethod::kComputerCheck,
                 .payeeKind = PayeeKind::kGeneral,
                 .application = CashApplication::kGeneralLedger,
                 .check = "502",
                 .lines = {{.account = "6210", .amount = 40}, {.account = "6220", .amount = 60}}});
  books.Change<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", voided.number},
                               [](auto& header) { header.reference = "VOID"; });
  books.Change<TagCashTranLine>(FileNo::kCashTranLines, {"", "00001", 10},
                                [](auto& line) { line.description = "March rent"; });
  EnterCash({.code = "ACME", .lines = {{.invoice = "101", .amount = 10}}});
  const PrintedReport report = Print({.kind = CashType::kPayment, .toDate = {2026, 3, 31}});

  EXPECT_THAT(report.Line("501"), StartsWith("1110 501 Man 6210 March rent 00001"));
  EXPECT_THAT(report.Lines("502"), ElementsAre(StartsWith("1110 502 Void 6210")));
  EXPECT_EQ(report.Line("Grand Total"), "Grand Total Cash Payments 0.00 900.00");
  EXPECT_THAT(report.Line("Paid To"), StartsWith("Account Number Type Code Paid To"));
  EXPECT_EQ(report.Lines("ACME").size(), 0u);
}

// Each heading row has columns of its own, which stand at their left but for the centred name, and
// the rule under the headings follows the second row's widths.
TEST_F(CashReportsTest, HeadingsAndLinesStandInTheirColumns) {
  EnterCash({.code = "ACME",
             .check = "D1",
             .lines = {{.invoice = "101", .amount = 100}, {.invoice = "102", .amount = 98}}});
  const PrintedReport report = Print({});

  const std::string upper = report.Row("Cust/GL/Vdr");
  const std::string lower = report.Row("Received From");
  const std::string body = report.Row("101");
  const struct {
    const std::string& line;
    std::string_view text;
    size_t from;
    size_t column;
  } kPlaces[] = {
      {upper, "Bank", 0, 0},         {upper, "Deposit", 0, 11},   {upper, "Tran", 0, 20},
      {upper, "Cust/GL/Vdr", 0, 26}, {upper, "Tran", 21, 69},     {upper, "Invoice", 0, 78},
      {upper, "Deposit", 12, 91},    {upper, "Invoice", 79, 100}, {upper, "Discount", 0, 112},
      {upper, "Deposit", 92, 124},   {lower, "Account", 0, 0},    {lower, "Number", 0, 11},
      {lower, "Type", 0, 20},        {lower, "Code", 0, 26},      {lower, "Received From", 0, 46},
      {lower, "Number", 12, 69},     {lower, "Number", 70, 78},   {lower, "Date", 0, 91},
      {lower, "Amount", 0, 100},     {lower, "Taken", 0, 112},    {lower, "Amount", 101, 124},
      {body, "1110", 0, 0},          {body, "D1", 0, 11},         {body, "ACME", 0, 26},
      {body, "ACME", 27, 38},        {body, "00001", 0, 69},      {body, "101", 0, 78},
      {body, "03/15/26", 0, 91},     {body, "100.00", 0, 129},
  };
  for (const auto& place : kPlaces) {
    EXPECT_EQ(place.line.find(place.text, place.from), place.column) << place.text;
  }
  const auto& page = report.pages.at(0);
  const auto rule = std::find(page.begin(), page.end(), lower) + 1;
  ASSERT_NE(rule, page.end());
  EXPECT_EQ(rule->substr(38, 31), std::string(30, '-') + ' ');
  EXPECT_EQ(rule->substr(69, 9), std::string(8, '-') + ' ');
  EXPECT_EQ(rule->substr(124), std::string(11, '-'));
}

// The headings are printed in a block, which keeps the body font in a disk file.
TEST_F(CashReportsTest, ADelimitedFileHasTheHeadings) {
  EnterCash({.code = "ACME", .check = "D1", .lines = {{.invoice = "101", .amount = 100}}});
  user.Start([] { CashReportPrint({}, {}); });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(
      file,
      StartsWith("\"Bank\",\"Deposit\",\"Tran\",\"Cust/GL/Vdr\",\"Tran\",\"Invoice\",\"Deposit\","
                 "\"Invoice\",\"Discount\",\"Deposit\"\r\n"
                 "\"Account\",\"Number\",\"Type\",\"Code\",\"Received From\",\"Number\","
                 "\"Number\",\"Date\",\"Amount\",\"Taken\",\"Amount\"\r\n"
                 "\"1110\",\"D1\",\"Dep\",\"ACME\",\"ACME\",\"00001\",\"101\",\"03/15/26\","
                 "0.00,0.00,100.00\r\n"));
}

TEST_F(CashReportsTest, NothingInTheRangesIsSaid) {
  EnterCash({.code = "ACME", .lines = {{.invoice = "101", .amount = 10}}});
  user.Start(
      [] { CashReportPrint({.fromAccount = "1120", .toAccount = "1130"}, {.output = "view"}); });
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
}

TEST_F(CashReportsTest, AStopBeforeTheFirstTransactionIsNothingPrinted) {
  EnterCash({.code = "ACME", .lines = {{.invoice = "101", .amount = 10}}});
  user.Start([] { CashReportPrint({}, {}); });
  user.TypeAhead({Key::kEnter, Key::kEsc});
  user.Answer(Msg::kAskStopReport, "Yes");
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PreviewedPages(), nullptr);
}

// The totals of a scan that broke off are not passed off as complete.
TEST_F(CashReportsTest, ADamagedRecordIsShownAndNothingIsPrinted) {
  for (const char* check : {"D1", "D2"}) {
    EnterCash({.code = "ACME", .check = check, .lines = {{.invoice = "101", .amount = 10}}});
  }
  books.Damage<TagCashTranHdr>(FileNo::kCashTranHeaders, {"", "00002"});
  user.Start([] { CashReportPrint({}, {.output = "view"}); });
  user.Dismiss("damaged record");
  while (user.SeesBox()) user.Dismiss("Btrieve Error");
  EXPECT_TRUE(user.Finished());
  EXPECT_EQ(PreviewedPages(), nullptr) << "a total without the damaged record";
}

// In the office program's workbook the body line gives the worksheet its columns, and the heading
// is marked as such.
TEST_F(CashReportsTest, AWorkbookTakesItsColumnsFromTheBodyLine) {
  AppGetState().commonFolder = FilesGetProgramFolder();  // private to the test
  ASSERT_TRUE(WriteWholeFile(JoinPath(AppGetState().commonFolder, "libZQOffice.so"),
                             *ReadWholeFile(QUILLET_RECORDING_OFFICE)));
  EnterCash({.code = "ACME", .check = "D1", .lines = {{.invoice = "101", .amount = 100}}});
  const std::string workbook = JoinPath(FilesGetProgramFolder(), "cash.XLS");
  user.Start([=] {
    CashReportPrint({}, {.quiet = true,
                         .destination = Destination::kExportFile,
                         .exportMode = ExportMode::kSpreadsheet,
                         .exportPath = workbook});
  });
  ASSERT_TRUE(user.Finished());
  const std::string log = *ReadWholeFile(workbook + ".log");
  EXPECT_THAT(log, HasSubstr("layout 1: 0-10 11-19 20-25 26-37 38-68 69-74 78-90 91-99 100-111 "
                             "112-123 124-135 edges 1 5 11\n"));
  EXPECT_THAT(log, testing::ContainsRegex("heading ends at row [0-9]+\n"));
  EXPECT_THAT(log, testing::ContainsRegex("column 11: \"100.00\" aligned 2\n"));
  EXPECT_LT(log.find("heading ends"), log.find("\"100.00\""));
}

}  // namespace
