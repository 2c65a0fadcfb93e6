#include <fmt/core.h>

#include <sstream>
#include <string>

#include "base/include/records/company.h"
#include "base/include/report.h"
#include "base/include/vendor_1099.h"
#include "menus/journals/parties/party_reports.h"
#include "messages/reports.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

using enum OpenInvoiceType;
using testing::ElementsAre;

class VendorReportsTest : public CompanyTest {
 protected:
  void AddPayees() {
    books.ChangeSettings<TagCompany>([](TagCompany& company) {
      company.address.name = "Harbor Supply";
      company.address.address1 = "12 Quay Street";
      company.federalId = "12-3456789";
      company.stateId = "ST-4410";
    });
    for (const auto& [code, amount] :
         {std::pair{"ALDER", 1200.0}, {"BIRCH", 599.99}, {"CEDAR", 600.0}, {"DOGWOOD", 8000.0}}) {
      AddVendor({.code = code, .name = code, .gets1099 = std::string_view(code) != "DOGWOOD"});
      ASSERT_EQ(VendAdd1099Amount(code, 2025, amount), Status::kOk);
    }
    AddVendor({.code = "ELM", .gets1099 = true});  // paid nothing in the year
  }
  PrintedReport Print1099s(std::string_view minimum) {
    user.Start(Vendor1099Print);
    user.Fill("Year", "2025");
    user.Fill("Minimum", minimum);
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
  void StartPayments() { user.Start(VendorPaymentsReport); }
  PrintedReport PrintPayments() {
    user.Press(Key::kF10);
    return PreviewReport(user);
  }
};

// The column of the first character of `text` on the line, or npos.
size_t ColumnOf(const std::vector<std::string>& page, int line, std::string_view text) {
  return line < static_cast<int>(page.size()) ? page[line].find(text) : std::string::npos;
}

TEST_F(VendorReportsTest, FormsGoToThe1099VendorsPaidAtLeastTheMinimum) {
  AddPayees();
  // 600.50 counts as 600: BIRCH, at 599.99, stays below it.
  const PrintedReport report = Print1099s("600.50");

  ASSERT_EQ(report.pages.size(), 1);
  const auto& page = report.pages[0];
  EXPECT_EQ(ColumnOf(page, 1, "Harbor Supply"), 4);
  EXPECT_EQ(ColumnOf(page, 3, "12 Quay Street"), 4);
  EXPECT_EQ(ColumnOf(page, 11, "12-3456789"), 4);
  EXPECT_EQ(ColumnOf(page, 13, "ALDER"), 4);
  EXPECT_EQ(page[15].substr(38, 11), "    1200.00");
  EXPECT_EQ(page[25].substr(52, 13), "      ST-4410");
  EXPECT_EQ(ColumnOf(page, 33 + 13, "CEDAR"), 4);
  EXPECT_EQ(page[33 + 15].substr(38, 11), "     600.00");
  EXPECT_EQ(report.Lines("BIRCH").size(), 0);
  EXPECT_EQ(report.Lines("DOGWOOD").size(), 0);
  EXPECT_EQ(report.Lines("X").size(), 0);  // the page holds two forms
}

TEST_F(VendorReportsTest, ALoneFormOnTheLastPageIsMarked) {
  AddPayees();
  const PrintedReport report = Print1099s("1");
  ASSERT_EQ(report.pages.size(), 2);
  EXPECT_EQ(report.pages[1].size(), 33);
  EXPECT_EQ(ColumnOf(report.pages[1], 13, "CEDAR"), 4);
  EXPECT_EQ(ColumnOf(report.pages[1], 32, "X"), 21);
  EXPECT_EQ(report.Lines("ELM").size(), 0);

  // With no minimum, ELM's missing payments count as 0 and get a form too.
  const PrintedReport all = Print1099s("0");
  ASSERT_EQ(all.pages.size(), 2);
  EXPECT_EQ(ColumnOf(all.pages[1], 33 + 13, "ELM"), 4);
  EXPECT_EQ(all.Lines("X").size(), 0);
  EXPECT_EQ(all.Lines("DOGWOOD").size(), 0);
}

// A file holds each form's 33 lines as the page does, a box on each of its lines.
TEST_F(VendorReportsTest, FormsSentToAFileStandAsOnThePage) {
  AddPayees();
  const auto start = [&] {
    user.Start(Vendor1099Print);
    user.Fill("Year", "2025");
    user.Fill("Minimum", "1");
    user.Press(Key::kF10);
  };
  start();
  const PrintedReport preview = PreviewReport(user);
  ASSERT_EQ(preview.pages.size(), 2);
  start();
  std::vector<std::string> lines;
  std::istringstream text(ReportAsFile(user, "Text file"));
  for (std::string line; std::getline(text, line, '\n');) {
    std::erase_if(line, [](char character) { return character == '\r' || character == '\f'; });
    lines.emplace_back(ZqFxStrTrim(line, Trim::kRight));
  }
  std::vector<std::string> printed = preview.pages[0];
  printed.resize(size_t{2} * 33);
  printed.insert(printed.end(), preview.pages[1].begin(), preview.pages[1].end());
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  EXPECT_EQ(lines, printed);
  EXPECT_EQ(lines.at(15).substr(38, 11), "    1200.00");

  for (const std::string_view kind : {"Plain HTML file", "Delimited file"}) {
    SCOPED_TRACE(kind);
    start();
    const std::string file = ReportAsFile(user, kind);
    EXPECT_THAT(file, testing::HasSubstr("1200.00"));
    EXPECT_THAT(file, testing::HasSubstr("CEDAR"));
    EXPECT_LT(file.find("Harbor Supply"), file.find("ALDER"));
  }
}

TEST_F(VendorReportsTest, NoQualifyingVendorPrintsNothing) {
  AddPayees();
  user.Start(Vendor1099Print);
  user.Fill("Year", "2025");
  user.Fill("Minimum", "9000");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
}

// Both screens leave on Esc without asking, whatever has been typed; nothing is printed.
TEST_F(VendorReportsTest, EscLeavesTheScreensAtOnce) {
  AddPayees();
  user.Start(Vendor1099Print);
  user.Fill("Minimum", "600");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());

  StartPayments();
  user.Fill("From", "030126");
  user.Press(Key::kEsc);
  EXPECT_TRUE(user.Finished());
}

class Sample1099Test : public SampleCompanyTest {};

// The sample's one contract-labor vendor gets this year's form, with both tax numbers filled in.
TEST_F(Sample1099Test, TheContractorsFormCarriesThePayerAndBothTaxNumbers) {
  user.Start(Vendor1099Print);
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  ASSERT_EQ(report.pages.size(), 1);
  const auto& page = report.pages[0];
  EXPECT_EQ(ColumnOf(page, 1, "Larkfield Kitchen Supply"), 4);
  EXPECT_EQ(ColumnOf(page, 11, "00-4812736"), 4);
  EXPECT_EQ(ColumnOf(page, 11, "31-5550151"), 21);
  EXPECT_EQ(ColumnOf(page, 13, "Tallis Repair and Maintenance"), 4);
  EXPECT_EQ(page[15].substr(38, 11), "     425.00");
  EXPECT_EQ(ColumnOf(page, 25, "OH-51190742"), 54);
  EXPECT_EQ(ColumnOf(page, 32, "X"), 21);
}

class VendorPaymentsTest : public VendorReportsTest {
 protected:
  void AddPlan() {
    AddVendor({.code = "ALDER", .name = "Alder Mills"});
    AddVendor({.code = "BIRCH", .name = "Birch & Sons"});
    AddPayable({.code = "ALDER",
                .invoice = "A-1",
                .amount = 500,
                .due = {2026, 2, 28},
                .discountDate = {2026, 2, 10},
                .discountAvailable = 10});
    AddPayable({.code = "ALDER",
                .invoice = "A-1",
                .amount = 95,
                .type = kPayment,
                .date = {2026, 2, 1},
                .discountTaken = 5});
    AddPayable({.code = "BIRCH", .invoice = "B-7", .amount = 40, .due = {2026, 3, 15}});
    AddPayable({.code = "GONE", .invoice = "G-2", .amount = 12, .due = {2026, 4, 1}});
  }
};

TEST_F(VendorPaymentsTest, PlansEachLineAndTotalsByVendor) {
  AddPlan();
  StartPayments();
  const PrintedReport report = PrintPayments();

  EXPECT_EQ(report.Line("A-1"),
            "ALDER Alder Mills A-1 10.00 02/10/26 490.00 02/28/26 500.00 "
            "________________");
  // A payment shows the discount taken, and what it took off both payments; no dates.
  EXPECT_THAT(report.Lines("-95.00"), ElementsAre("A-1 -5.00 -95.00 -100.00 ________________"));
  EXPECT_THAT(report.Lines("Subtotal "),
              ElementsAre("Subtotal 10.00 395.00 400.00", "Subtotal 0.00 40.00 40.00",
                          "Subtotal 0.00 12.00 12.00"));
  EXPECT_EQ(report.Line("G-2"),
            "GONE * Not on file * G-2 0.00 01/15/26 12.00 04/01/26 12.00 "
            "________________");
  EXPECT_EQ(report.Line("Total 10.00"), "Total 10.00 447.00 452.00");
  // A total's caption stands in the invoice column, its amounts under those of the lines.
  for (const std::string& line : report.pages[0]) {
    if (line.find("otal ") == std::string::npos) continue;
    EXPECT_EQ(line.find_first_not_of(' '), 39) << line;
    if (line.find("452.00") != std::string::npos) {
      EXPECT_EQ(line.find("452.00"), 102) << line;
    }
  }
}

// The headings follow the range line, and the rule under them lies under every column of the
// lines, the remarks among them.
TEST_F(VendorPaymentsTest, TheHeadingsAreRuledOverEveryColumn) {
  AddPlan();
  StartPayments();
  const PrintedReport report = PrintPayments();
  EXPECT_EQ(report.Row("From FIRST", 1).find("Vendor"), 1);  // the headings follow the range
  std::string rule = report.Row("Available", 1);
  rule.resize(kWideReportWidth + 1, ' ');
  const struct {
    size_t column, width;
  } columns[] = {{1, 10},  {14, 23}, {39, 10}, {51, 11}, {64, 8},
                 {74, 11}, {87, 8},  {97, 11}, {110, 17}};
  for (const auto& [column, width] : columns) {
    EXPECT_EQ(rule.substr(column, width + 1), std::string(width, '-') + ' ') << column;
  }
}

// A line takes the last line of a page; a subtotal needs the line of its rule too.
TEST_F(VendorPaymentsTest, LinesFillThePageToItsFoot) {
  const int linesPerPage = PreviewLinesPerPage(user, {.wide = true});
  AddVendor({.code = "ALDER", .name = "Alder Mills"});
  for (int i = 0; i < 2 * linesPerPage; ++i) {
    AddPayable({.code = "ALDER", .invoice = fmt::format("A-{:03}", i), .amount = 1});
  }
  StartPayments();
  const PrintedReport report = PrintPayments();
  ASSERT_GT(report.pages.size(), 2);
  for (const auto& page : report.pages) {
    ASSERT_LE(page.size(), linesPerPage);
  }
  EXPECT_EQ(report.pages[0].size(), linesPerPage);
  EXPECT_EQ(report.pages[0].back().find("A-"), 39);
}

TEST_F(VendorPaymentsTest, ASubtotalTakesTheLastTwoLinesOfAPage) {
  const int linesPerPage = PreviewLinesPerPage(user, {.wide = true});
  AddVendor({.code = "ALDER", .name = "Alder Mills"});
  AddVendor({.code = "BIRCH", .name = "Birch & Sons"});
  AddPayable({.code = "ALDER", .invoice = "A-000", .amount = 1});
  AddPayable({.code = "BIRCH", .invoice = "B-1", .amount = 1});
  StartPayments();
  const PrintedReport shorter = PrintPayments();
  const auto& rows = shorter.pages.at(0);
  const auto firstLine = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("A-000") != std::string::npos; });
  const int lines = linesPerPage - 2 - static_cast<int>(firstLine - rows.begin());
  for (int i = 1; i < lines; ++i) {
    AddPayable({.code = "ALDER", .invoice = fmt::format("A-{:03}", i), .amount = 1});
  }
  StartPayments();
  const PrintedReport report = PrintPayments();
  ASSERT_EQ(report.pages.at(0).size(), linesPerPage);
  EXPECT_EQ(report.pages[0][linesPerPage - 2].find("-----"), 51);
  EXPECT_EQ(SingleSpaced(report.pages[0][linesPerPage - 1]),
            fmt::format("Subtotal 0.00 {0}.00 {0}.00", lines));
}

TEST_F(VendorPaymentsTest, TheRangeIsOfTheDatesThatMakeTheSubtotals) {
  AddPlan();
  StartPayments();
  user.Fill("Subtotals", "Due Date");
  user.Fill("From", "030126");
  user.Fill("To", "033126");
  const PrintedReport byDue = PrintPayments();
  EXPECT_THAT(byDue.Lines("Total"),
              ElementsAre("Date Total 0.00 40.00 40.00", "Total 0.00 40.00 40.00"));
  EXPECT_EQ(byDue.Line("From"), "From 03/01/26 to 03/31/26");

  StartPayments();
  user.Fill("Subtotals", "Discount Date");
  user.Fill("From", "020526");
  user.Fill("To", "021526");
  EXPECT_THAT(PrintPayments().Lines("Total"),
              ElementsAre("Date Total 10.00 490.00 500.00", "Total 10.00 490.00 500.00"));

  // Open ends read "FIRST" and "LAST ", and the range line is centred with them.
  StartPayments();
  user.Press(Key::kF10);
  const std::string file = ReportAsFile(user, "Text file");
  constexpr std::string_view kOpenRange = "From FIRST to LAST ";
  const size_t range = file.find(TrimView(kOpenRange));
  ASSERT_NE(range, std::string::npos) << file;
  EXPECT_EQ(range - file.rfind('\n', range) - 1, (kWideReportWidth - kOpenRange.size()) / 2);

  // Nothing in the range is known once the report has asked where to print.
  StartPayments();
  user.Fill("From", "010127");
  user.Press(Key::kF10);
  ASSERT_EQ(user.Title(), "Report Layout");
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished());
}

TEST_F(VendorPaymentsTest, LinesFollowTheDatesOfTheirSubtotals) {
  AddPlan();
  StartPayments();
  user.Fill("Subtotals", "Due Date");
  const PrintedReport byDue = PrintPayments();
  // The payment, due when it was made on 02/01, comes before the invoice that it pays; the
  // invoice, first under its own subtotal, shows its dates, but not again whose it is.
  EXPECT_THAT(byDue.Lines("A-1"),
              ElementsAre("ALDER Alder Mills A-1 -5.00 -95.00 -100.00 ________________",
                          "A-1 10.00 02/10/26 490.00 02/28/26 500.00 ________________"));
  EXPECT_EQ(byDue.Lines("Date Total").size(), 4);
  EXPECT_THAT(byDue.Lines("B-7"), ElementsAre(testing::StartsWith("BIRCH Birch & Sons B-7")));

  // By vendor, the range is still of due dates.
  StartPayments();
  user.Fill("From", "030126");
  user.Fill("To", "043026");
  EXPECT_THAT(PrintPayments().Lines("Subtotal "),
              ElementsAre("Subtotal 0.00 40.00 40.00", "Subtotal 0.00 12.00 12.00"));
}

}  // namespace
