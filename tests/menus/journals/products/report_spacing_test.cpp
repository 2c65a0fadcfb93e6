// Where the product reports put their groups, totals and page breaks.
#include <fmt/core.h>

#include <set>
#include <sstream>

#include "base/include/master_item.h"
#include "base/include/report.h"
#include "dictionary/inventory.h"
#include "menus/journals/products/product_reports.h"
#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

// The rows of a page, the first by default, from the first that holds `first`, with single blanks
// between words and without the blank rows at the foot.
std::vector<std::string> RowsFrom(const PrintedReport& report, std::string_view first,
                                  size_t page = 0) {
  std::vector<std::string> rows;
  for (const std::string& row : report.pages.at(page)) {
    if (rows.empty() && row.find(first) == std::string::npos) continue;
    std::istringstream words(row);
    std::string word, joined;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    rows.push_back(joined);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

class ReportSpacingTest : public CompanyTest {
 protected:
  // Products A1 and A2 of vendor V1, and B1 of vendor V2.
  void AddByVendor() {
    for (const auto& [code, vendor] : {std::pair{"A1", "V1"}, {"A2", "V1"}, {"B1", "V2"}}) {
      AddProduct({.code = code});
      books.Change<TagProduct>(FileNo::kProducts, {code},
                               [vendor = vendor](TagProduct& p) { p.vendor = vendor; });
    }
  }
  using Print = void (*)(TagProductSelection&, DataFile<TagProduct>&);
  PrintedReport Run(Print print, TagProductSelection selection) {
    user.Start([&] {
      DataFile<TagProduct> products{FileNo::kProducts};
      if (FileOpenList(products) == Status::kOk) print(selection, products);
    });
    return PreviewReport(user);
  }
  static TagProductSelection ByVendor(CommandId command) {
    TagProductSelection selection(command);
    EXPECT_TRUE(ProductRangeSet(selection.sort, ProductField::kVendor));
    return selection;
  }
  // The lines on a wide page.
  int LinesPerPage() { return PreviewLinesPerPage(user, {.wide = true}); }
};

TEST_F(ReportSpacingTest, TheListingsSetOffTheirSubtotalsAndTotals) {
  AddByVendor();
  EXPECT_THAT(RowsFrom(Run(PrintProductCountSheets, ByVendor(CommandId::kCountSheets)), "A1"),
              ElementsAre(testing::StartsWith("A1"), testing::StartsWith("A2"), "Subtotal V1: 2",
                          "", "", testing::StartsWith("B1"), "Subtotal V2: 1", "", "", "", "",
                          "Total Products : 3"));
  EXPECT_THAT(
      RowsFrom(Run(PrintProductListing, ByVendor(CommandId::kProductListing)), "A1"),
      ElementsAre(testing::StartsWith("A1"), testing::StartsWith("V1"), "",
                  testing::StartsWith("A2"), testing::StartsWith("V1"), "", "", "",
                  "Subtotal V1: 2", "", "", testing::StartsWith("B1"), testing::StartsWith("V2"),
                  "", "", "", "Subtotal V2: 1", "", "", "", "Total Products : 3"));
  EXPECT_THAT(RowsFrom(Run(PrintProductPriceListing, ByVendor(CommandId::kPriceList)), "A1"),
              ElementsAre(testing::StartsWith("A1"), testing::StartsWith("A2"), "", "",
                          "Subtotal V1: 2", "", "", testing::StartsWith("B1"), "", "",
                          "Subtotal V2: 1", "", "", "", "", "Total Products : 3"));
}

// The activity's subtotal has no colon; the service listing has no page check before one, and its
// last subtotal stands closer to the total.
TEST_F(ReportSpacingTest, TheActivityAndTheServicesSetOffTheirSubtotals) {
  AddByVendor();
  const auto activity = [](TagProductSelection& s, DataFile<TagProduct>& products) {
    PrintProductActivity(s, products);
  };
  EXPECT_THAT(
      RowsFrom(Run(activity, ByVendor(CommandId::kProductActivity)), "Subtotal"),
      ElementsAre(testing::StartsWith("Subtotal V1 2 "), "", "", testing::StartsWith("B1"),
                  testing::StartsWith("B1"), "", "", "", testing::StartsWith("Subtotal V2 1 "), "",
                  "", "", testing::StartsWith("Total Products : 3")));

  for (const auto& [code, department] : {std::pair{"S1", "01"}, {"S2", "01"}, {"S3", "02"}}) {
    AddService({.code = code, .department = department});
  }
  TagProductSelection selection(CommandId::kServiceListing);
  ASSERT_TRUE(
      ProductRangeSet(selection.sort, ServiceField::kDepartment, {}, {}, FileNo::kServices));
  user.Start([&] {
    DataFile<TagService> services{FileNo::kServices};
    if (FileOpenList(services) == Status::kOk) PrintServiceListing(selection, services, false);
  });
  EXPECT_THAT(RowsFrom(PreviewReport(user), "S1"),
              ElementsAre(testing::StartsWith("S1"), testing::StartsWith("S2"), "", "",
                          "Subtotal 01: 2", "", "", testing::StartsWith("S3"), "", "",
                          "Subtotal 02: 1", "", "", "Total Services : 3"));
}

TEST_F(ReportSpacingTest, TheMasterItemSummaryHeadsItsPageAndTotalsUnderItsLast) {
  TagMasterItem item{.code = Text<11>("KETTLE"), .description = Text<27>("KETTLE")};
  item.purchaseFraction = item.salesFraction = 1;
  books.Add(FileNo::kMasterItems, item);
  AddProduct({.code = "KETTLE-E"});
  books.Change<TagProduct>(FileNo::kProducts, {"KETTLE-E"}, [](TagProduct& p) {
    p.masterItem = "KETTLE";
    p.valueOnHand = 100;
  });
  TagProductSelection selection(CommandId::kMasterItemActivity);
  user.Start([&] {
    DataFile<TagMasterItem> items{FileNo::kMasterItems};
    if (FileOpenList(items) == Status::kOk) PrintWarehouseStatus(selection, items, false);
  });
  const PrintedReport report = PreviewReport(user);
  // The summary has its sort and rank beside its title.
  EXPECT_EQ(report.Line("Sorted by"),
            "Sorted by: Master Item Code Master Item Activity Ranked by: Master Item Code");
  const auto rows = RowsFrom(report, "KETTLE");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].find_first_not_of('-'), std::string::npos) << rows[1];
  EXPECT_EQ(rows[2], "100.00");
}

// The listing, the activity and the alerts keep the page's last line free; the count sheets and the
// price listing use every line.
TEST_F(ReportSpacingTest, EachReportFillsItsPage) {
  const int lines = LinesPerPage();
  ASSERT_GT(lines, 20);
  for (int n = 0; n < lines; ++n) {
    const std::string code = fmt::format("P{:03}", n);
    AddProduct({.code = code});
    books.Change<TagProduct>(FileNo::kProducts, {code},
                             [](TagProduct& p) { p.minimumQuantity = 1; });  // alerted
  }
  struct Case {
    Print print;
    CommandId command;
    int linesOfAProduct;
    int freeLines;
  };
  const auto activity = [](TagProductSelection& s, DataFile<TagProduct>& products) {
    PrintProductActivity(s, products);
  };
  // The price listing checks before each product for a line left free, the others after it.
  for (const Case& c : {Case{PrintProductListing, CommandId::kProductListing, 3, 1},
                        {activity, CommandId::kProductActivity, 3, 1},
                        {PrintProductAlerts, CommandId::kProductAlerts, 3, 1},
                        {PrintProductPriceListing, CommandId::kPriceList, 1, 1},
                        {PrintProductCountSheets, CommandId::kCountSheets, 1, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.command));
    const PrintedReport report = Run(c.print, TagProductSelection(c.command));
    const auto& page = report.pages.at(0);
    const auto first =
        std::ranges::find_if(page, [](const std::string& row) { return row.starts_with("P000"); });
    ASSERT_NE(first, page.end());
    // A product starts on the page while its first line lies above the lines kept free.
    const int top = static_cast<int>(first - page.begin());
    const int room = lines - c.freeLines - top;
    const int products = (room + c.linesOfAProduct - 1) / c.linesOfAProduct;
    std::set<std::string> codes;
    for (const std::string& row : page) {
      if (row.starts_with("P0")) codes.insert(row.substr(0, 4));
    }
    EXPECT_EQ(std::ssize(codes), products);
  }
}

}  // namespace

namespace {

// No subtotal of the services runs off the foot of a page.
TEST_F(ReportSpacingTest, AServiceSubtotalStaysOnItsPage) {
  const int lines = LinesPerPage();
  for (int n = 0; n < lines / 3; ++n) {
    const std::string code = fmt::format("S{:03}", n);
    AddService({.code = code, .department = code});
  }
  TagProductSelection selection(CommandId::kServiceListing);
  ASSERT_TRUE(
      ProductRangeSet(selection.sort, ServiceField::kDepartment, {}, {}, FileNo::kServices));
  user.Start([&] {
    DataFile<TagService> services{FileNo::kServices};
    if (FileOpenList(services) == Status::kOk) PrintServiceListing(selection, services, false);
  });
  const PrintedReport report = PreviewReport(user);
  ASSERT_GE(report.pages.size(), 2u);
  for (const auto& page : report.pages) EXPECT_LE(std::ssize(page), lines);
}

}  // namespace

namespace {

// How many rows of the first page start with `prefix`.
int RowsStartingWith(const PrintedReport& report, std::string_view prefix) {
  return static_cast<int>(std::ranges::count_if(
      report.pages.at(0), [&](const std::string& row) { return row.starts_with(prefix); }));
}

// A product that fills the page starts the next under its heading, so a subtotal that follows
// stands there after its two blank lines; the total has no page check of its own.
TEST_F(ReportSpacingTest, TheListingChecksThePageAfterEachProductAndNotBeforeItsTotal) {
  const int lines = LinesPerPage();
  const auto code = [](int n) { return fmt::format("P{:03}", n); };
  for (int n = 0; n < lines; ++n) AddProduct({.code = code(n)});
  const int fill = RowsStartingWith(
      Run(PrintProductListing, TagProductSelection(CommandId::kProductListing)), "P");
  ASSERT_GT(fill, 2);
  for (int n = 0; n < lines; ++n) {
    books.Change<TagProduct>(FileNo::kProducts, {code(n)},
                             [&](TagProduct& p) { p.vendor = n < fill ? "V1" : "V2"; });
  }
  const PrintedReport grouped = Run(PrintProductListing, ByVendor(CommandId::kProductListing));
  ASSERT_GE(grouped.pages.size(), 2u);
  const auto next = RowsFrom(grouped, "Inventory", 1);
  ASSERT_GE(next.size(), 6u);
  EXPECT_THAT(
      std::vector(next.begin() + 2, next.begin() + 6),
      ElementsAre(testing::StartsWith("----"), "", "", fmt::format("Subtotal V1: {}", fill)));

  // Short of a full page, the total follows on it, as its last row.
  TagProductSelection fewer(CommandId::kProductListing);
  ASSERT_TRUE(ProductRangeSet(fewer.sort, ProductField::kCode, {}, code(fill - 2)));
  const PrintedReport report = Run(PrintProductListing, fewer);
  ASSERT_EQ(report.pages.size(), 1u);
  EXPECT_EQ(RowsFrom(report, "Total Products").front(),
            fmt::format("Total Products : {}", fill - 1));
  EXPECT_EQ(SingleSpaced(report.pages.at(0).back()), fmt::format("Total Products : {}", fill - 1));
  EXPECT_LE(std::ssize(report.pages.at(0)), lines);
}

// The count sheets and the price listing set their totals off by two lines, which would push one
// that follows a product at the foot off the page: it starts the next page instead.
TEST_F(ReportSpacingTest, NoTotalRunsOffTheFootOfThePage) {
  const int lines = LinesPerPage();
  const auto code = [](int n) { return fmt::format("P{:03}", n); };
  for (int n = 0; n < lines; ++n) AddProduct({.code = code(n)});
  for (const auto& [print, command] :
       {std::pair<Print, CommandId>{PrintProductCountSheets, CommandId::kCountSheets},
        {PrintProductPriceListing, CommandId::kPriceList}}) {
    SCOPED_TRACE(static_cast<int>(command));
    const int fill = RowsStartingWith(Run(print, TagProductSelection(command)), "P0");
    ASSERT_GT(fill, 2);
    TagProductSelection fewer(command);
    ASSERT_TRUE(ProductRangeSet(fewer.sort, ProductField::kCode, {}, code(fill - 2)));
    const PrintedReport report = Run(print, fewer);
    ASSERT_EQ(report.pages.size(), 2u);
    EXPECT_LE(std::ssize(report.pages[0]), lines);
    EXPECT_THAT(report.pages[1], testing::Contains(testing::StartsWith(" Total Products")));
  }
}

// The grand total stands right under the last master item, with no page check of its own, and a
// total of nothing is not printed at all.
TEST_F(ReportSpacingTest, TheWarehouseGrandTotalHasNoPageOfItsOwn) {
  const int lines = LinesPerPage();
  const auto code = [](int n) { return fmt::format("M{:03}", n); };
  for (int n = 0; n < lines; ++n) {
    TagMasterItem item{.code = Text<11>(code(n)), .description = Text<27>(code(n))};
    item.purchaseFraction = item.salesFraction = 1;
    books.Add(FileNo::kMasterItems, item);
    AddProduct({.code = code(n) + "-E"});
    books.Change<TagProduct>(FileNo::kProducts, {code(n) + "-E"},
                             [&](TagProduct& p) { p.masterItem = code(n); });
  }
  const auto run = [&](int count) {
    TagProductSelection selection(CommandId::kMasterItemActivity);
    EXPECT_TRUE(ProductRangeSet(selection.sort, MasterItemField::kCode, {}, code(count - 1),
                                FileNo::kMasterItems));
    user.Start([&] {
      DataFile<TagMasterItem> items{FileNo::kMasterItems};
      if (FileOpenList(items) == Status::kOk) PrintWarehouseStatus(selection, items, false);
    });
    return PreviewReport(user);
  };
  const int fill = RowsStartingWith(run(lines), " M0");
  ASSERT_GT(fill, 2);
  // One short of a full page: a zero total leaves the page as it is.
  const PrintedReport zero = run(fill - 1);
  ASSERT_EQ(zero.pages.size(), 1u);
  EXPECT_EQ(RowsFrom(zero, code(fill - 2)).size(), 1u);

  for (int n = 0; n < fill - 1; ++n) {
    books.Change<TagProduct>(FileNo::kProducts, {code(n) + "-E"},
                             [](TagProduct& p) { p.valueOnHand = 1; });
  }
  const PrintedReport report = run(fill - 1);
  ASSERT_EQ(report.pages.size(), 1u);
  const auto rows = RowsFrom(report, code(fill - 2));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1], "-----------");
  EXPECT_EQ(rows[2], fmt::format("{:.2f}", fill - 1.0));
  EXPECT_EQ(std::ssize(report.pages.at(0)), lines);
}

// Stopped before the first product, a report says that it printed nothing; the price listing
// alone says nothing after a stop.
TEST_F(ReportSpacingTest, AStopBeforeTheFirstProductSaysNothingWasPrinted) {
  AddByVendor();
  struct Case {
    Print print;
    CommandId command;
    bool says;
  };
  for (const auto& [print, command, says] :
       {Case{PrintProductListing, CommandId::kProductListing, true},
        {PrintProductCountSheets, CommandId::kCountSheets, true},
        {PrintProductPriceListing, CommandId::kPriceList, false}}) {
    SCOPED_TRACE(static_cast<int>(command));
    user.Start([&, print = print, command = command] {
      TagProductSelection selection(command);
      DataFile<TagProduct> products{FileNo::kProducts};
      if (FileOpenList(products) == Status::kOk) print(selection, products);
    });
    user.TypeAhead({Key::kEnter, Key::kEsc});  // to the screen, and stop
    user.Answer(Msg::kAskStopReport, "Yes");
    if (says) user.Dismiss(Msg::kNothingToReport);
    EXPECT_TRUE(user.Finished()) << user.Screen();
    EXPECT_EQ(PreviewedPages(), nullptr);
  }
}

}  // namespace
