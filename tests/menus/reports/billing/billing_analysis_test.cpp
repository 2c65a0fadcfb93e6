#include "menus/reports/billing/billing_analysis.h"

#include <fmt/core.h>

#include <deque>

#include <gmock/gmock.h>

#include "base/include/commands.h"
#include "menus/reports/billing/analysis_print.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/values/numbers.h"
#include "tests/support/company_test.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

struct SoldLine {
  std::string_view item;
  std::string_view description;
  double quantity;
  double net;
  double unitCost;
  DocLineKind kind = DocLineKind::kProduct;
};

// Two invoices and a return in March; a deleted invoice and one of April, which never count.
class BillingAnalysisTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    Document(DocClass::kInvoice, "0000000001", "ALDER", {2026, 3, 3},
             {{"W-1", "Widget", 2, 40, 5},
              {"G-2", "Gadget", 1, 100, 30},
              {"", "Delivered Monday", 0, 7.5, 0, DocLineKind::kDescription}});
    Document(DocClass::kInvoice, "0000000002", "BIRCH", {2026, 3, 10},
             {{"w-1", "Widget", 3, 60, 5}});
    Document(DocClass::kReturn, "0000000003", "ALDER", {2026, 3, 12},
             {{"W-1", "Widget", 1, 20, 5}});
    Document(DocClass::kInvoice, "0000000004", "BIRCH", {2026, 3, 13},
             {{"G-2", "Gadget", 10, 1000, 30}}, true);
    Document(DocClass::kInvoice, "0000000005", "BIRCH", {2026, 4, 2},
             {{"G-2", "Gadget", 10, 1000, 30}});
    RangeSetBounds(settings.dates, "03/01/26", "03/31/26");
  }

  void Document(DocClass docClass, std::string_view number, std::string_view customer, Date date,
                std::initializer_list<SoldLine> lines, bool deleted = false) {
    TagDocHdr header{};
    header.key.docClass = docClass;
    header.key.number = number;
    header.party = customer;
    header.date = date;
    header.deleted = deleted;
    header.department = "EAST";
    header.billTo.name = customer == "ALDER" ? "Alder Kitchens" : "Birch Cafe";
    books.Add(FileNo::kBillingHeaders, header);
    int16_t at = 1;
    for (const SoldLine& sold : lines) {
      TagDocLine line{.key = header.key, .line = at++, .kind = sold.kind};
      line.item = sold.item;
      line.description = sold.description;
      line.department = "40";
      line.party = customer;
      line.salesFraction = int16_t{1};
      line.shipped = sold.quantity;
      line.extendedAmount = sold.net;
      line.unitCost = sold.unitCost;
      books.Add(FileNo::kBillingLines, line);
    }
  }

  PrintedReport Print() {
    user.Start([this] { ended = BillAnalysisPrint(settings); });
    return PreviewReport(user);
  }

  BillAnalysisSettings settings;
  BillAnalysisEnd ended = BillAnalysisEnd::kFailed;
};

TEST_F(BillingAnalysisTest, SummaryByItemSumsEachItemWhateverItsCaseReturnsCountingAgainst) {
  const PrintedReport report = Print();
  EXPECT_EQ(ended, BillAnalysisEnd::kPrinted);
  EXPECT_THAT(report.Lines("Gadget"), ElementsAre("G-2 Gadget 40 1 100.0000 30.0000 70.0000"));
  EXPECT_THAT(report.Lines("Widget"), ElementsAre("W-1 Widget 40 4 80.0000 20.0000 60.0000"));
  EXPECT_EQ(report.Line("Grand Total"), "Grand Total 180.00 50.00 130.00");
  EXPECT_EQ(report.Line("Date:"), "Date: 03/01/26 To 03/31/26");
  EXPECT_EQ(report.Line("Sorted By:"), "Sorted By: Item Number");
}

TEST_F(BillingAnalysisTest, DescriptionLinesAddTheirAmountWithoutUnitsWhenIncluded) {
  settings.includes.descriptions = true;
  const PrintedReport report = Print();
  EXPECT_EQ(report.Line("Grand Total"), "Grand Total 187.50 50.00 137.50");
}

// The mend: in Summary a range on an amount, Units Sold included, selects by the sums, which no
// single line of W-1 matches.
TEST_F(BillingAnalysisTest, SummarySelectsAmountsByTheSums) {
  struct Case {
    BillField field;
    std::string_view from;
    std::string_view to;
  };
  for (const Case c : {Case{BillField::kSales, "70", "90"}, {BillField::kUnitsSold, "4", "4"}}) {
    settings.first = BillRangeOf(c.field);
    RangeSetBounds(settings.first, c.from, c.to);
    const PrintedReport report = Print();
    EXPECT_THAT(report.Lines("dget"), ElementsAre("W-1 Widget 40 4 80.0000 20.0000 60.0000"))
        << static_cast<int>(c.field);
  }
}

TEST_F(BillingAnalysisTest, DetailByCustomerSubtotalsGroupsOfMoreThanOneLine) {
  settings.focus = BillFocus::kCustomer;
  settings.summary = false;
  settings.sort = settings.rank = BillField::kCustomer;
  settings.first = settings.second = BillRangeOf(BillField::kCustomer);
  const PrintedReport report = Print();
  const std::vector<std::string> lines = report.Lines();
  const std::vector<std::string> body(
      std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("---"); }),
      lines.end());
  EXPECT_THAT(
      body,
      ElementsAre(testing::StartsWith("----"), "ALDER Alder Kitchens W-1 2 40.0000 10.0000 30.0000",
                  "G-2 1 100.0000 30.0000 70.0000", "W-1 -1 -20.0000 -5.0000 -15.0000",
                  "----------- ----------- -----------", "120.0000 35.0000 85.0000",
                  "BIRCH Birch Cafe w-1 3 60.0000 15.0000 45.0000",
                  "=========== =========== ===========", "Grand Total 180.0000 50.0000 130.0000"));
}

// A row of rules under the given columns, as it stands on the page.
std::string Rules(std::initializer_list<std::pair<size_t, size_t>> columns, char fill = '-') {
  std::string row;
  for (const auto& [column, width] : columns) {
    row.resize(std::max(row.size(), column + width), ' ');
    row.replace(column, width, width, fill);
  }
  return row;
}

// The rows of `rows` before and after the first that holds `part`, and that row.
struct Around {
  std::string above, row, below;
};
Around RowWith(const std::vector<std::string>& rows, std::string_view part) {
  const auto at = std::ranges::find_if(
      rows, [&](const std::string& row) { return row.find(part) != std::string::npos; });
  if (at == rows.begin() || at == rows.end() || at + 1 == rows.end()) return {};
  return {*(at - 1), *at, *(at + 1)};
}

// The row under the first that is `row`.
std::string RowUnder(const std::vector<std::string>& rows, const std::string& row) {
  const auto at = std::ranges::find(rows, row);
  return at == rows.end() || at + 1 == rows.end() ? std::string() : *(at + 1);
}

// Each layout's headings are a row of their own: the texts set out by their own formats, the
// units as the text they were made into, and the rule under the line's columns by customer and
// under the headings' by item.
TEST_F(BillingAnalysisTest, HeadingsValuesAndRulesStandWhereEachLayoutPutsThem) {
  struct Case {
    BillFocus focus;
    bool summary;
    std::vector<std::pair<std::string_view, size_t>> headings;
    std::string rule;
    std::string upper;      // the row above the headings, by item in Detail
    std::string_view line;  // of the first body line
    std::vector<std::pair<std::string_view, size_t>> values;
  };
  const Case kCases[] = {
      {BillFocus::kCustomer,
       false,
       {{"Code", 1},
        {"Name", 12},
        {"Item Number", 53},
        {"Units Sold", 69},
        {"Net Sales", 82},
        {"Cost", 99},
        {"Profit", 109}},
       Rules({{1, 10}, {12, 40}, {53, 14}, {68, 11}, {80, 11}, {92, 11}, {104, 11}}),
       {},
       "Alder Kitchens",
       {{"ALDER", 1}, {"W-1", 53}, {" 2 ", 77}, {"40.0000", 84}}},
      {BillFocus::kCustomer,
       true,
       {{"Code", 1},
        {"Name", 12},
        {"Department", 54},
        {"Net Sales", 70},
        {"Cost", 87},
        {"Profit", 97}},
       Rules({{1, 10}, {12, 40}, {54, 10}, {68, 11}, {80, 11}, {92, 11}}),
       {},
       "Alder Kitchens",
       {{"EAST", 54}, {"120.0000", 71}}},
      {BillFocus::kItems,
       false,
       {{"Item Number", 1},
        {"Name", 22},
        {"Dept.", 63},
        {"Customer", 69},
        {"Person", 80},
        {"Units Sold", 89},
        {"Net Sales", 105},
        {"Cost", 122},
        {"Profit", 132}},
       Rules({{1, 20},
              {22, 40},
              {63, 5},
              {69, 10},
              {80, 7},
              {88, 11},
              {103, 11},
              {115, 11},
              {127, 11}}),
       std::string(80, ' ') + "Sales",
       "Gadget",
       {{"G-2", 1}, {"40", 63}, {"ALDER", 69}, {" 1 ", 97}, {"100.0000", 106}}},
      {BillFocus::kItems,
       true,
       {{"Item Number", 1},
        {"Name", 22},
        {"Dept.", 63},
        {"Units Sold", 69},
        {"Net Sales", 88},
        {"Cost", 105},
        {"Profit", 115}},
       Rules({{1, 20},
              {22, 40},
              {63, 5},
              {69, 10},
              {71, 11},
              {80, 7},
              {86, 11},
              {98, 11},
              {110, 11}}),
       {},
       "Widget",
       {{"W-1", 1}, {"40", 63}, {" 4 ", 80}, {"80.0000", 90}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << (c.focus == BillFocus::kItems ? "Items" : "Customer")
                                    << (c.summary ? " Summary" : " Detail"));
    settings.focus = c.focus;
    settings.summary = c.summary;
    const BillField code = c.focus == BillFocus::kItems ? BillField::kItem : BillField::kCustomer;
    settings.sort = settings.rank = code;
    settings.first = settings.second = BillRangeOf(code);
    const PrintedReport report = Print();
    ASSERT_FALSE(report.pages.empty());
    const Around headings = RowWith(report.pages[0], "Net Sales");
    for (const auto& [text, column] : c.headings)
      EXPECT_EQ(headings.row.find(text), column) << text;
    EXPECT_EQ(headings.below, c.rule);
    if (!c.upper.empty()) {
      EXPECT_EQ(headings.above, c.upper);
    }
    const std::string line = RowWith(report.pages[0], c.line).row;
    for (const auto& [text, column] : c.values) EXPECT_EQ(line.find(text), column) << text;
  }
}

// By item a group's total has its units, and its rule runs under them too.
TEST_F(BillingAnalysisTest, AnItemGroupTotalsItsUnitsUnderARuleOfItsOwnColumns) {
  settings.summary = false;
  settings.sort = settings.rank = BillField::kCustomer;
  settings.first = settings.second = BillRangeOf(BillField::kCustomer);
  const std::vector<std::string> rows = Print().pages.at(0);
  const std::string total = RowUnder(rows, Rules({{88, 11}, {103, 11}, {115, 11}, {127, 11}}));
  EXPECT_EQ(total.find(" 2 "), 97U);
  EXPECT_EQ(total.find("120.00"), 108U);
  const std::string grand = RowUnder(rows, Rules({{103, 11}, {115, 11}, {127, 11}}, '='));
  EXPECT_EQ(grand.find("Grand Total"), 1U);
  EXPECT_EQ(grand.find("180.00"), 108U);
}

// The headings by customer are set in the heading font and stay out of a delimited file; by item
// they are a block, which keeps the font of the lines there, and head the file.
TEST_F(BillingAnalysisTest, OnlyTheHeadingsByItemReachADelimitedFile) {
  for (const BillFocus focus : {BillFocus::kCustomer, BillFocus::kItems}) {
    settings.focus = focus;
    const BillField code = focus == BillFocus::kItems ? BillField::kItem : BillField::kCustomer;
    settings.sort = settings.rank = code;
    settings.first = settings.second = BillRangeOf(code);
    user.Start([this] { ended = BillAnalysisPrint(settings); });
    const std::string file = ReportAsFile(user, "Delimited file");
    const size_t start = file.find_first_not_of("\r\n");
    ASSERT_NE(start, std::string::npos);
    const std::string first = file.substr(start, file.find('\r', start) - start);
    if (focus == BillFocus::kCustomer) {
      EXPECT_THAT(first, testing::StartsWith("\"ALDER\",\"Alder Kitchens\""));
    } else {
      EXPECT_THAT(first, testing::StartsWith("\"Item Number\",\"Name\",\"Dept.\""));
      EXPECT_THAT(file, testing::HasSubstr("\"W-1\",\"Widget\""));
    }
  }
}

// The profit by item ends at the 138th character, so a text file's lines are that wide.
TEST_F(BillingAnalysisTest, ATextFileByItemKeepsTheProfitWhole) {
  settings.summary = false;
  settings.sort = settings.rank = BillField::kItem;
  settings.first = settings.second = BillRangeOf(BillField::kItem);
  user.Start([this] { ended = BillAnalysisPrint(settings); });
  const std::string file = ReportAsFile(user, "Text file");
  const size_t gadget = file.find("G-2");
  ASSERT_NE(gadget, std::string::npos);
  const size_t start = file.rfind('\n', gadget) + 1;
  const std::string line = file.substr(start, file.find('\r', start) - start);
  EXPECT_EQ(line.size(), 138U);
  EXPECT_EQ(line.substr(127), "    70.0000");
}

// A group that ends at the foot of a page has its rule and total at the top of the next.
TEST_F(BillingAnalysisTest, NoTotalRunsOffTheFootOfThePage) {
  const int lines = PreviewLinesPerPage(user, {.wide = true});
  ASSERT_GT(lines, 30);
  settings.summary = false;
  settings.sort = settings.rank = BillField::kItem;
  settings.first = settings.second = BillRangeOf(BillField::kItem);
  std::deque<std::string> numbers;
  for (int sold = 1; sold < lines; ++sold) {
    Document(DocClass::kInvoice, numbers.emplace_back(fmt::format("Z{:09}", sold)), "ALDER",
             {2026, 3, 20}, {{"Z-9", "Zinc", 1, 10, 1}});
    if (sold < lines - 24) continue;
    SCOPED_TRACE(sold);
    const PrintedReport report = Print();
    for (const auto& page : report.pages) EXPECT_LE(std::ssize(page), lines);
  }
}

TEST_F(BillingAnalysisTest, NothingInTheRangeSaysSoAndPrintsNothing) {
  RangeSetBounds(settings.dates, "05/01/26", "05/31/26");
  user.Start([this] { ended = BillAnalysisPrint(settings); });
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_EQ(ended, BillAnalysisEnd::kNothingToPrint);
}

TEST_F(BillingAnalysisTest, ScreenRefusesAReversedRangeAndPrintsByCustomer) {
  user.Pick("Reports", "Billing Analysis");
  user.Enter("Report focus:", "Customer");
  EXPECT_EQ(user.Read("Selecting 1"), "Customer Code");
  user.Fill("From:", "03/01/26");
  user.Fill("To:", "03/31/26");
  user.Fill("From 1", "BIRCH");
  user.Fill("To 1", "ALDER");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  EXPECT_EQ(user.CursorField(), "To 1");
  user.Fill("From 1", "");
  user.Fill("To 1", "");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("ALDER"), "ALDER Alder Kitchens EAST 120.0000 35.0000 85.0000");
  EXPECT_EQ(report.Line("Grand Total"), "Grand Total 180.0000 50.0000 130.0000");
}

}  // namespace

namespace {

// The sample company's invoices and returns, line by line, against the analysis of them all.
class SampleBillingAnalysisTest : public SampleCompanyTest {
 protected:
  struct Sums {
    double sales = 0;
    double cost = 0;
  };

  Sums FromTheLines() {
    Sums sums;
    for (const TagDocHdr& header : books.All<TagDocHdr>(FileNo::kBillingHeaders)) {
      if (header.deleted) continue;
      const double sign = header.key.docClass == DocClass::kReturn ? -1 : 1;
      for (const TagDocLine& line : books.All<TagDocLine>(FileNo::kBillingLines)) {
        if (!(line.key == header.key) || !BillLineIncluded(line.kind, {})) continue;
        sums.sales += sign * line.extendedAmount;
        sums.cost += ZqFxNumRound(sign * line.shipped * line.unitCost);
      }
    }
    return sums;
  }
};

TEST_F(SampleBillingAnalysisTest, TotalsAgreeWithTheInvoiceLinesByItemAndByCustomer) {
  const Sums sums = FromTheLines();
  ASSERT_GT(sums.sales, 0);
  for (const std::string_view focus : {"Items", "Customer"}) {
    // By customer the totals keep the four decimals of the lines.
    const std::string expected = focus == "Items"
                                     ? fmt::format("Grand Total {:.2f} {:.2f} {:.2f}", sums.sales,
                                                   sums.cost, sums.sales - sums.cost)
                                     : fmt::format("Grand Total {:.4f} {:.4f} {:.4f}", sums.sales,
                                                   sums.cost, sums.sales - sums.cost);
    for (const std::string_view type : {"Summary", "Detail"}) {
      user.Pick("Reports", "Billing Analysis");
      user.Enter("Report focus:", focus);
      user.Enter("Report type:", type);
      user.Fill("From:", "");
      user.Press(Key::kF10);
      const PrintedReport report = PreviewReport(user);
      EXPECT_EQ(report.Line("Grand Total"), expected) << focus << " " << type;
    }
  }
}

// The billing journal lists the same documents: its gross sales are the analysis's net sales.
TEST_F(SampleBillingAnalysisTest, NetSalesAgreeWithTheBillingJournal) {
  user.Pick("Journals", "Billing");
  user.Enter("Report type:", "Listing");
  user.Press(Key::kEsc);
  user.Press(Key::kF10);
  const std::string journal = PreviewReport(user).Line("GRAND TOTAL ");
  ASSERT_THAT(journal, testing::StartsWith("GRAND TOTAL "));
  const double gross = std::stod(journal.substr(journal.rfind(' ') + 1));
  ASSERT_GT(gross, 0);

  for (const std::string_view type : {"Summary", "Detail"}) {
    user.Pick("Reports", "Billing Analysis");
    user.Enter("Report type:", type);
    user.Fill("From:", "");
    user.Press(Key::kF10);
    const std::string total = PreviewReport(user).Line("Grand Total");
    EXPECT_THAT(total, testing::StartsWith(fmt::format("Grand Total {:.2f} ", gross))) << type;
  }
}

TEST_F(SampleBillingAnalysisTest, RunsUnattendedFromTheCommandLine) {
  const std::string path = home + "/Analysis.HTM";
  StartProgram({folder, "--embedded", "--command", "403", "--arguments",
                "input='default' output='" + path + "'"});
  EXPECT_EQ(exitStatus, 0);
  const std::string html = *ReadWholeFile(path);
  EXPECT_THAT(html, testing::HasSubstr("SKILLET-12"));
  EXPECT_THAT(html, testing::HasSubstr("Grand Total"));
}

}  // namespace
