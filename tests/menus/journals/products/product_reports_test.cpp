#include "menus/journals/products/product_reports.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>

#include "base/include/app_state.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product_transaction.h"
#include "dictionary/inventory.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/report_engine/job.h"
#include "platform/values/strings.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"
#include "tests/support/unreadable_record.h"

namespace {

using testing::ElementsAre;

struct Stocked {
  std::string_view code;
  double onHand = 0;  // in parts
  double committed = 0;
  int minimum = 0;
  int reorder = 0;
  double onOrder = 0;
  double lastPrice = 0;
  int salesFraction = 1;
  int purchaseFraction = 1;
  std::string_view warehouse;
  InventoryTracking tracking = InventoryTracking::kNormal;
};

class ProductReportsTest : public CompanyTest {
 protected:
  void Add(const Stocked& s) {
    AddProduct({.code = s.code,
                .purchaseFraction = s.purchaseFraction,
                .salesFraction = s.salesFraction,
                .tracking = s.tracking});
    books.Change<TagProduct>(FileNo::kProducts, {s.code}, [&](TagProduct& p) {
      p.onHand = s.onHand;
      p.committed = s.committed;
      p.minimumQuantity = s.minimum;
      p.reorderQuantity = s.reorder;
      p.onOrder = s.onOrder;
      p.lastPurchasePrice = s.lastPrice;
      p.warehouse = s.warehouse;
    });
  }
  // A mug that has every column of the listings filled, and has fallen below its minimum.
  void AddMug() {
    AddProduct({.code = "MUG", .description = "Stoneware mug", .price = 6.5, .department = "D1"});
    books.Change<TagProduct>(FileNo::kProducts, {"MUG"}, [](TagProduct& p) {
      p.vendor = "V1";
      p.vendorProduct = "VP-1";
      p.bin = "B7";
      p.warehouse = "E";
      p.minimumQuantity = 10;
      p.reorderQuantity = 5;
      p.onOrder = 2;
      p.lastPurchasePrice = 1.25;
      p.lastSaleDate = Date(2026, 3, 1);
      p.lastPurchaseDate = Date(2026, 2, 1);
      p.priceBreaks[0] = "QTY";
    });
  }
  // Runs a report over the selection and reads what it printed.
  template <class Report>
  PrintedReport Run(Report report, TagProductSelection selection) {
    user.Start([&] {
      DataFile<TagProduct> products{FileNo::kProducts};
      if (FileOpenList(products) == Status::kOk) report(selection, products);
    });
    return PreviewReport(user);
  }
  // Starts the price-break tables from `from` on.
  void StartPriceBreaks(std::string_view from = "") {
    user.Start([from] {
      DataFile<TagPriceBreak> tables{FileNo::kPriceBreaks};
      if (FileOpenList(tables) == Status::kOk) PrintPriceBreaks(tables, from, "");
    });
  }
};

// A text printed at a place: in the first row of the first page that holds `row`, `text` stands at
// `column` with blanks on either side.
struct Place {
  std::string_view row;
  std::string_view text;
  int column;
};

const std::string* RowOf(const PrintedReport& report, std::string_view part) {
  for (const std::string& row : report.pages.at(0)) {
    if (row.find(part) != std::string::npos) return &row;
  }
  return nullptr;
}

void ExpectPlaces(const PrintedReport& report, std::initializer_list<Place> places) {
  for (const Place& place : places) {
    const std::string* row = RowOf(report, place.row);
    ASSERT_NE(row, nullptr) << place.row;
    const size_t end = place.column + place.text.size();
    const bool stands = row->size() >= end &&
                        row->compare(place.column, place.text.size(), place.text) == 0 &&
                        (place.column == 0 || (*row)[place.column - 1] == ' ') &&
                        (end == row->size() || (*row)[end] == ' ');
    EXPECT_TRUE(stands) << place.text << " at " << place.column << " in\n" << *row;
  }
}

// The runs of '-' in the first row under the one that holds `above`, as (start, length).
std::vector<std::pair<int, int>> RulesUnder(const PrintedReport& report, std::string_view above) {
  const std::vector<std::string>& rows = report.pages.at(0);
  const auto row = std::ranges::find_if(
      rows, [&](const std::string& r) { return r.find(above) != std::string::npos; });
  std::vector<std::pair<int, int>> rules;
  if (row == rows.end() || row + 1 == rows.end()) return rules;
  const std::string& rule = *(row + 1);
  for (size_t start = rule.find('-'); start != std::string::npos;) {
    const size_t end = std::min(rule.find_first_not_of('-', start), rule.size());
    rules.emplace_back(static_cast<int>(start), static_cast<int>(end - start));
    start = rule.find('-', end);
  }
  return rules;
}

TEST_F(ProductReportsTest, AlertFiguresFollowTheMinimumAndTheReorderQuantity) {
  struct Case {
    Stocked product;
    std::optional<ProductAlertFigures> alert;
  };
  const Case cases[] = {
      {{.code = "A", .onHand = 120, .committed = 24, .minimum = 10, .salesFraction = 12},
       ProductAlertFigures{.available = 8, .under = 2}},
      {{.code = "B", .onHand = 10, .minimum = 10}, ProductAlertFigures{.available = 10}},
      {{.code = "C", .onHand = -5}, std::nullopt},
      {{.code = "D", .minimum = 5, .tracking = InventoryTracking::kNonInventory}, std::nullopt},
      {{.code = "E",
        .minimum = 5,
        .reorder = 5,
        .onOrder = 72,
        .lastPrice = 3,
        .purchaseFraction = 12},
       ProductAlertFigures{.available = 0, .under = 5}},
      {{.code = "F", .reorder = 10, .onOrder = 4, .lastPrice = 2.5},
       ProductAlertFigures{.suggested = 6, .purchaseValue = 15}},
      // The purchase value comes from the quantity, not from its fraction form "1.6".
      {{.code = "G",
        .minimum = 1,
        .reorder = 2,
        .onOrder = 6,
        .lastPrice = 12,
        .purchaseFraction = 12},
       ProductAlertFigures{.under = 1, .suggested = 18, .purchaseValue = 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product.code);
    Add(c.product);
    const auto alert = ProductAlert(ProductOnFile(c.product.code));
    ASSERT_EQ(alert.has_value(), c.alert.has_value());
    if (!alert) continue;
    EXPECT_EQ(alert->available, c.alert->available);
    EXPECT_EQ(alert->under, c.alert->under);
    EXPECT_EQ(alert->suggested, c.alert->suggested);
    EXPECT_EQ(alert->purchaseValue, c.alert->purchaseValue);
  }
}

TEST_F(ProductReportsTest, TheAlertReportSubtotalsEachWarehouse) {
  Add({.code = "BOLT",
       .minimum = 10,
       .reorder = 10,
       .onOrder = 4,
       .lastPrice = 2.5,
       .warehouse = "E"});
  Add({.code = "NUT", .onHand = 50, .minimum = 10, .warehouse = "E"});  // enough
  Add({.code = "PIN", .minimum = 2, .reorder = 2, .lastPrice = 1, .warehouse = "W"});
  Add({.code = "TAPE", .minimum = 3, .reorder = 1, .lastPrice = 4, .warehouse = "W"});
  TagProductSelection selection(CommandId::kProductAlerts);
  ASSERT_TRUE(ProductRangeSet(selection.sort, ProductField::kWarehouse));
  const PrintedReport report = Run(PrintProductAlerts, selection);

  EXPECT_EQ(report.Line("Sorted by"), "Sorted by: Warehouse");
  EXPECT_EQ(report.Line("BOLT"), "BOLT E Each 0.00 10 10.0 4 6 2.5000 15.00");
  EXPECT_EQ(report.Line("NUT"), "");
  EXPECT_THAT(report.Lines("Subtotal"), ElementsAre("Subtotal E: 1 15.00", "Subtotal W: 2 6.00"));
  EXPECT_EQ(report.Line("Total Products"), "Total Products : 3 21.00");
  // The group stands under the department column, apart from its caption.
  for (const std::string& line : report.pages.at(0)) {
    const size_t caption = line.find("Subtotal");
    if (caption == line.npos) continue;
    EXPECT_EQ(line.find_first_of("EW", caption + 8) - caption, 17) << line;
  }
}

TEST_F(ProductReportsTest, TheListingStandsInItsColumns) {
  AddMug();
  const PrintedReport report =
      Run(PrintProductListing, TagProductSelection(CommandId::kProductListing));
  ExpectPlaces(report, {
                           {"Inventory", "Inventory", 0},
                           {"Inventory", "Dept.", 48},
                           {"Inventory", "Buy Frac", 63},
                           {"Inventory", "Min.", 83},
                           {"Inventory", "Sale Price", 92},
                           {"Inventory", "Pur. Price", 103},
                           {"Inventory", "Standard", 116},  // centred
                           {"Inventory", "Average", 127},
                           {"Vendor / Part", "WHC", 57},
                           {"Vendor / Part", "Reorder", 83},
                           {"Vendor / Part", "Last Sale", 92},
                           {"Vendor / Part", "Cost", 118},
                           {"Stoneware mug", "Stoneware mug", 17},
                           {"Stoneware mug", "D1", 51},  // centred
                           {"Stoneware mug", "E", 61},
                           {"Stoneware mug", "10", 87},
                           {"Stoneware mug", "6.5000", 95},
                           {"Stoneware mug", "0.0000", 129},
                           {"VP-1", "V1", 17},
                           {"VP-1", "VP-1", 29},
                           {"VP-1", "Each", 67},
                           {"VP-1", "5", 88},
                           {"VP-1", "03/01/26", 93},
                           {"VP-1", "02/01/26", 104},
                           {"Total Products", "1", 29},
                       });
  EXPECT_THAT(RulesUnder(report, "Vendor / Part"),
              ElementsAre(std::pair(0, 16), std::pair(17, 30), std::pair(48, 8), std::pair(57, 5),
                          std::pair(63, 8), std::pair(73, 9), std::pair(83, 7), std::pair(92, 10),
                          std::pair(103, 10), std::pair(115, 10), std::pair(126, 10)));
}

// The heading rows are printed in a block, which keeps a disk file's body font, so they reach it;
// the captions of the counts are texts, which do not.
TEST_F(ProductReportsTest, TheListingsHeadingsReachADelimitedFile) {
  AddMug();
  user.Start([&] {
    TagProductSelection selection(CommandId::kProductListing);
    DataFile<TagProduct> products{FileNo::kProducts};
    if (FileOpenList(products) == Status::kOk) PrintProductListing(selection, products);
  });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(file,
              testing::StartsWith("\"Inventory\",\"Description\",\"Dept.\",\"\",\"Buy Frac\""));
  EXPECT_THAT(file, testing::HasSubstr("\r\n\"Number\",\"Vendor / Part Number\",\"Bin\",\"WHC\""));
  EXPECT_THAT(file, testing::HasSubstr("\r\n\"MUG\",\"Stoneware mug\","));
  EXPECT_THAT(file, testing::EndsWith("\r\n1\r\n"));
  EXPECT_THAT(file, testing::Not(testing::HasSubstr("Total")));
}

// Over the codes of tables A to C the price listing has a first heading row of its own, and the
// other columns are left out of it, as of the product's second line.
TEST_F(ProductReportsTest, ThePriceListingsTableRowsReachADelimitedFile) {
  AddMug();
  books.Change<TagProduct>(FileNo::kProducts, {"MUG"},
                           [](TagProduct& p) { p.priceBreaks[4] = "TE"; });
  user.Start([&] {
    TagProductSelection selection(CommandId::kPriceList);
    selection.costCode = "ABCDEFGHIJ";
    DataFile<TagProduct> products{FileNo::kProducts};
    if (FileOpenList(products) == Status::kOk) PrintProductPriceListing(selection, products);
  });
  const std::string file = ReportAsFile(user, "Delimited file");
  EXPECT_THAT(file, testing::StartsWith("\"Table A\",\"Table B\",\"Table C\"\r\n"
                                        "\"Product Number\",\"Description\","));
  EXPECT_THAT(file, testing::HasSubstr("\"Table D\",\"Table E\",\"Table F\"\r\n"));
  EXPECT_THAT(file, testing::HasSubstr(",\"QTY\",\"\",\"\"\r\n\"    E\",\"TE\"\r\n"));
}

TEST_F(ProductReportsTest, TheCountSheetsStandInTheirColumns) {
  AddMug();
  const PrintedReport report =
      Run(PrintProductCountSheets, TagProductSelection(CommandId::kCountSheets));
  ExpectPlaces(report, {
                           {"Remarks", "Product Number", 0},
                           {"Remarks", "Description", 27},
                           {"Remarks", "Unit", 51},
                           {"Remarks", "Fraction", 58},
                           {"Remarks", "WHC", 68},
                           {"Remarks", "Dept.", 73},
                           {"Remarks", "Bin", 81},
                           {"Remarks", "Vendor", 90},
                           {"Remarks", "Units", 102},
                           {"Remarks", "Fractions", 112},
                           {"Remarks", "Remarks", 126},
                           {"Stoneware mug", "Stoneware mug", 18},
                           {"Stoneware mug", "Each", 49},
                           {"Stoneware mug", "1", 65},
                           {"Stoneware mug", "E", 71},
                           {"Stoneware mug", "D1", 76},
                           {"Stoneware mug", "B7", 85},
                           {"Stoneware mug", "V1", 97},
                           {"Stoneware mug", "__________", 100},
                           {"Stoneware mug", ".__________", 111},
                           {"Stoneware mug", "____________", 123},
                           {"Total Products", "1", 28},
                       });
  EXPECT_THAT(RulesUnder(report, "Remarks"),
              ElementsAre(std::pair(0, 17), std::pair(18, 30), std::pair(49, 8), std::pair(58, 8),
                          std::pair(67, 5), std::pair(73, 5), std::pair(79, 8), std::pair(88, 11),
                          std::pair(100, 10), std::pair(112, 10), std::pair(123, 13)));
  // The column headings follow the selection with no line between.
  const auto& rows = report.pages.at(0);
  const auto ranked = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("Ranked by") != std::string::npos; });
  ASSERT_NE(ranked, rows.end());
  EXPECT_THAT(*(ranked + 1), testing::StartsWith("Product Number"));
}

TEST_F(ProductReportsTest, ThePriceListingStandsInItsColumns) {
  AddMug();
  TagProductSelection plain(CommandId::kPriceList);
  const PrintedReport report = Run(PrintProductPriceListing, plain);
  ExpectPlaces(report, {
                           {"Sale Price", "Product Number", 0},
                           {"Sale Price", "Description", 31},
                           {"Sale Price", "Meas.", 53},
                           {"Sale Price", "Frac.", 60},
                           {"Sale Price", "WHC", 67},
                           {"Sale Price", "Dept.", 72},
                           {"Sale Price", "Bin", 80},
                           {"Sale Price", "Tax", 87},
                           {"Sale Price", "Sale Price", 91},
                           {"Stoneware mug", "Stoneware mug", 21},
                           {"Stoneware mug", "Each", 53},
                           {"Stoneware mug", "1", 64},
                           {"Stoneware mug", "E", 70},
                           {"Stoneware mug", "D1", 75},
                           {"Stoneware mug", "B7", 84},
                           {"Stoneware mug", "Y", 89},
                           {"Stoneware mug", "6.5000", 95},
                           {"Total Products", "1", 28},
                       });
  EXPECT_EQ(RowOf(report, "Code"), nullptr);

  TagProductSelection coded(CommandId::kPriceList);
  coded.costCode = "ABCDEFGHIJ";
  const PrintedReport letters = Run(PrintProductPriceListing, coded);
  ExpectPlaces(letters, {
                            {"Table A", "Table A", 113},
                            {"Table D", "Code", 105},
                            {"Table D", "Table D", 113},
                            {"Table D", "Table F", 129},
                            {"Stoneware mug", "J.JJJJ", 106},
                            {"Stoneware mug", "QTY", 113},
                        });
  EXPECT_THAT(RulesUnder(letters, "Table D"),
              ElementsAre(std::pair(0, 20), std::pair(21, 31), std::pair(53, 6), std::pair(60, 5),
                          std::pair(66, 5), std::pair(72, 5), std::pair(78, 8), std::pair(87, 3),
                          std::pair(91, 10), std::pair(102, 10), std::pair(113, 7),
                          std::pair(121, 7), std::pair(129, 7)));
}

TEST_F(ProductReportsTest, TheAlertReportStandsInItsColumns) {
  AddMug();
  const PrintedReport report =
      Run(PrintProductAlerts, TagProductSelection(CommandId::kProductAlerts));
  ExpectPlaces(report, {
                           {"Buy Meas.", "Product Number", 0},
                           {"Buy Meas.", "Buy Meas.", 50},
                           {"Minimum", "Description", 0},
                           {"Minimum", "Dept.", 18},
                           {"Minimum", "WHC", 25},
                           {"Minimum", "Bin", 32},
                           {"Minimum", "Vendor", 41},
                           {"Minimum", "Buy Frac", 50},
                           {"Minimum", "Available", 60},
                           {"Minimum", "Minimum", 72},
                           {"Minimum", "Under", 83},
                           {"Minimum", "On Order", 93},
                           {"Minimum", "Reorder", 104},
                           {"Minimum", "Price", 116},
                           {"Minimum", "Purchase", 126},
                           {"MUG ", "MUG", 0},
                           {"MUG ", "D1", 18},
                           {"MUG ", "B7", 30},
                           {"MUG ", "0.00", 66},
                           {"MUG ", "10", 78},
                           {"MUG ", "10.0", 87},
                           {"MUG ", "2", 101},  // on order, a text set out to the right
                           {"MUG ", "3", 103},  // to buy, one set out to the left
                           {"MUG ", "1.2500", 118},
                           {"MUG ", "3.75", 131},
                           {"Stoneware mug", "1", 50},
                           {"Total Products", "1", 30},
                           {"Total Products", "3.75", 131},
                       });
  EXPECT_THAT(RulesUnder(report, "Minimum"),
              ElementsAre(std::pair(0, 16), std::pair(18, 5), std::pair(24, 5), std::pair(30, 8),
                          std::pair(39, 10), std::pair(50, 9), std::pair(60, 10), std::pair(72, 8),
                          std::pair(81, 10), std::pair(92, 10), std::pair(103, 10),
                          std::pair(114, 10), std::pair(125, 10)));
}

// Each value stands rounded on its line, and the totals add them as they are.
TEST_F(ProductReportsTest, TheAlertTotalsAddThePurchaseValuesUnrounded) {
  for (const std::string_view code : {"A", "B", "C"}) {
    Add({.code = code, .minimum = 1, .reorder = 1, .lastPrice = 0.3333, .warehouse = "E"});
  }
  TagProductSelection selection(CommandId::kProductAlerts);
  ASSERT_TRUE(ProductRangeSet(selection.sort, ProductField::kWarehouse));
  const PrintedReport report = Run(PrintProductAlerts, selection);
  EXPECT_THAT(report.Lines("0.33"), testing::Each(testing::EndsWith(" 0.33")));
  EXPECT_EQ(report.Line("Subtotal"), "Subtotal E: 3 1.00");
  EXPECT_EQ(report.Line("Total Products"), "Total Products : 3 1.00");
}

TEST_F(ProductReportsTest, RangesSelectAndRankTheProducts) {
  Add({.code = "APPLE"});
  Add({.code = "BANANA"});
  Add({.code = "CHERRY"});
  for (const auto& [code, units] :
       {std::pair{"APPLE", 144.0}, {"BANANA", 300.0}, {"CHERRY", 60.0}}) {
    books.Change<TagProduct>(FileNo::kProducts, {code}, [units = units](TagProduct& p) {
      p.salesFraction = 12;
      p.salesUnits[HistorySlot::kThisYear] = units;
    });
  }
  TagProductSelection selection(CommandId::kProductListing);
  ASSERT_TRUE(ProductRangeSet(selection.rank, ProductField::kSalesUnits, "5", "20"));
  const PrintedReport report = Run(PrintProductListing, selection);
  EXPECT_EQ(report.Line("Ranked by"), "Ranked by: Sales Units");
  EXPECT_EQ(report.Line("Sorted by"), "Sorted by: Product Number");
  // 12 and 5 measures pass; 25 does not. The index runs on the sales units, falling.
  const auto lines = report.Lines("Total");
  EXPECT_THAT(lines, ElementsAre("Total Products : 2"));
  EXPECT_NE(report.Line("APPLE"), "");
  EXPECT_NE(report.Line("CHERRY"), "");
  EXPECT_EQ(report.Line("BANANA"), "");

  TagProductRange range;
  EXPECT_FALSE(ProductRangeSet(range, ProductField::kCode, "B", "A"));
  EXPECT_FALSE(ProductRangeSet(range, ProductField::kSalesDollars, "20", "10"));
  EXPECT_FALSE(ProductRangeSet(range, ProductField::kLastSaleDate, "03/02/26", "03/01/26"));
  EXPECT_TRUE(ProductRangeSet(range, ProductField::kCode, "A", ""));
  EXPECT_TRUE(ProductRangeSet(range, 99, "B", "A"));
  EXPECT_EQ(range.title, "UNDEFINED");
}

TEST_F(ProductReportsTest, AnEmptySelectionSaysSoAndPrintsNothing) {
  Add({.code = "APPLE"});
  TagProductSelection selection(CommandId::kCountSheets);
  ASSERT_TRUE(ProductRangeSet(selection.sort, ProductField::kCode, "X", "Z"));
  user.Start([&] {
    DataFile<TagProduct> products{FileNo::kProducts};
    if (FileOpenList(products) == Status::kOk) PrintProductCountSheets(selection, products);
  });
  user.Press(Key::kEnter);  // to the screen
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_TRUE(user.Finished()) << user.Screen();
}

TEST_F(ProductReportsTest, CostCodesAreTenDifferentLetters) {
  EXPECT_EQ(ProductCostCodeProblem(""), std::nullopt);
  EXPECT_EQ(ProductCostCodeProblem("ABCDEFGHIJ"), std::nullopt);
  EXPECT_EQ(ProductCostCodeProblem("ABCDEFGHIA"), Msg::kCostCodeRepeats);
  EXPECT_EQ(ProductCostCodeProblem("ABC"), Msg::kCostCodeHasBlank);
  EXPECT_EQ(PriceCostCodeLetters("ABCDEFGHIJ", 12.5), "AB.EJJJ");
}

TEST_F(ProductReportsTest, ThePriceListingShowsCostsInLetters) {
  Add({.code = "MUG"});
  books.Change<TagProduct>(FileNo::kProducts, {"MUG"}, [](TagProduct& p) {
    p.averageCost = p.standardCost = p.lastPurchasePrice = 12.5;
    p.salesPrice = 20;
    p.priceBreaks[0] = "QTY";
    p.priceBreaks[4] = "BULK";
    p.warehouse = "E";
  });
  TagProductSelection selection(CommandId::kPriceList);
  selection.costCode = "ABCDEFGHIJ";
  const PrintedReport report = Run(PrintProductPriceListing, selection);
  EXPECT_THAT(
      report.Lines("Table"),
      ElementsAre("Table A Table B Table C",
                  "Product Number Description Meas. Frac. WHC Dept. Bin Tax Sale Price Code "
                  "Table D Table E Table F"));
  EXPECT_EQ(report.Line("MUG"), "MUG MUG Each 1 E Y 20.0000 AB.EJJJ QTY");
  EXPECT_EQ(report.Line("BULK"), "E BULK");
}

TEST_F(ProductReportsTest, CountSheetsLeaveRoomForTheCount) {
  Add({.code = "MUG"});
  const PrintedReport report =
      Run(PrintProductCountSheets, TagProductSelection(CommandId::kCountSheets));
  EXPECT_EQ(report.Line("MUG"), "MUG MUG Each 1 __________ .__________ ____________");
  EXPECT_EQ(report.Line("Total Products"), "Total Products : 1");
}

TEST_F(ProductReportsTest, PriceBreakTablesShowTheirStepsOrAmount) {
  TagPriceBreak quantity{.code = Text<6>("QTY"), .description = Text<31>("By quantity")};
  quantity.rounding = PriceRounding::kPenny;
  quantity.kind = PriceBreakKind::kQuantity;
  quantity.steps[0] = {.minimum = 1, .discountPercent = 0};
  quantity.steps[1] = {.minimum = 10, .discountPercent = 5};
  quantity.steps[2] = {.minimum = 50, .discountPercent = 10};
  books.Add(FileNo::kPriceBreaks, quantity);
  TagPriceBreak percent{.code = Text<6>("TEN"), .description = Text<31>("Ten off")};
  percent.rounding = PriceRounding::kNone;
  percent.kind = PriceBreakKind::kPercentage;
  percent.amount = 10;
  books.Add(FileNo::kPriceBreaks, percent);

  StartPriceBreaks();
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("QTY"), "QTY By quantity Quantity Penny 1 0.000");
  EXPECT_EQ(report.Line("5.000"), "10 5.000");
  EXPECT_EQ(report.Line("10.000"), "50 10.000");
  EXPECT_EQ(report.Line("TEN"), "TEN Ten off Percent None 10.0000");
  // The amount is eleven wide from column 64, under the start of its heading.
  const auto& rows = report.pages.at(0);
  const auto ten = std::ranges::find_if(
      rows, [](const std::string& row) { return row.find("Ten off") != std::string::npos; });
  ASSERT_NE(ten, rows.end());
  EXPECT_EQ(ten->find("10.0000"), 64u + 11 - 7);
  // The headings are centred in their own columns; the rounding stands to the right of its.
  ExpectPlaces(report, {
                           {"Percent/Amount", "Code", 1},
                           {"Percent/Amount", "Description", 16},
                           {"Percent/Amount", "Type", 40},
                           {"Percent/Amount", "Rounding", 47},
                           {"Percent/Amount", "Limit", 57},
                           {"Percent/Amount", "Percent/Amount", 64},
                           {"By quantity", "Quantity", 38},
                           {"By quantity", "Penny", 50},
                           {"By quantity", "1", 62},
                           {"By quantity", "0.000", 74},
                           {"Ten off", "None", 51},
                       });
  EXPECT_THAT(RulesUnder(report, "Percent/Amount"),
              ElementsAre(std::pair(1, 5), std::pair(7, 30), std::pair(38, 8), std::pair(47, 8),
                          std::pair(56, 7), std::pair(64, 14)));
  // They are in the heading font, which keeps them out of a delimited file.
  StartPriceBreaks();
  EXPECT_THAT(ReportAsFile(user, "Delimited file"), testing::StartsWith("\"QTY\""));

  StartPriceBreaks("R");
  EXPECT_EQ(PreviewReport(user).Line("QTY"), "");
}

// Without its file the command shows no screen. A first read that fails is shown, and then that
// nothing was printed.
TEST_F(ProductReportsTest, PriceBreaksOpenTheirFileBeforeTheScreen) {
  books.Add(FileNo::kPriceBreaks, TagPriceBreak{.code = Text<6>("QTY")});
  {
    const UnreadableRecord lost(FileNo::kPriceBreaks, "QTY");
    user.Start(PriceBreaksReport);
    user.Press(Key::kF10);
    user.Press(Key::kEnter);  // the report's dialog
    user.Dismiss("ZQAPRBK");
    user.Dismiss(Msg::kNothingToReport);
    EXPECT_TRUE(user.Finished());
  }
  ASSERT_TRUE(ZqFxFileDelete(JoinPath(folder, "ZQAPRBK.DB")));
  user.Start(PriceBreaksReport);
  user.Dismiss("ZQAPRBK");
  EXPECT_TRUE(user.Finished());
}

TEST_F(ProductReportsTest, ActivityOfOneProductComesFromItsArguments) {
  for (const std::string_view code : {"P100", "P200"}) {
    Add({.code = code, .onHand = 24, .salesFraction = 12, .purchaseFraction = 12});
    books.Change<TagProduct>(FileNo::kProducts, {code}, [](TagProduct& p) {
      p.purchaseUnits[HistorySlot::kThisYear] = 30;
      p.salesUnits[HistorySlot::kThisYear] = 6;
      p.purchaseDollars[HistorySlot::kThisYear] = 250;
      p.salesDollars[HistorySlot::kThisYear] = 100;
      p.costOfSales[HistorySlot::kThisYear] = 40;
      p.profit[HistorySlot::kThisYear] = 60;
      p.valueOnHand = 200;
    });
  }
  TagProductSelection selection(CommandId::kProductActivity);
  std::string output;
  EXPECT_FALSE(ProductArgsInto(selection, "input='default' psbeg='P100' psend='P100'", output));
  EXPECT_TRUE(output.empty());
  const PrintedReport report =
      Run([](TagProductSelection& s,
             DataFile<TagProduct>& products) { PrintProductActivity(s, products); },
          selection);
  EXPECT_EQ(report.Line("Sort by"), "Sort by Product Code From P100 To P100");
  EXPECT_EQ(report.Line("Range by"), "Range by Product Number From FIRST To LAST");
  // Quantities in their fraction form: 30 parts of 12 to the measure are 2.06.
  EXPECT_THAT(report.Lines("P100 12"), ElementsAre("P100 12 Each 0.0000 2.00 2.06 0.06 40.00 60.00",
                                                   "P100 12 Each 0.0000 200.00 250.00 100.00"));
  EXPECT_EQ(report.Line("P200"), "");
  EXPECT_EQ(report.Line("Total Products"), "Total Products : 1 200.00 250.00 100.00 40.00 60.00");
}

TEST_F(ProductReportsTest, NonInventoryProductsShowInTheActivityOnlyWhenAsked) {
  Add({.code = "GOODS"});
  Add({.code = "SPARE", .tracking = InventoryTracking::kNonInventory});
  for (const bool include : {false, true}) {
    AppGetState().activityIncludesNonInventory = include;
    const PrintedReport report =
        Run([](TagProductSelection& s,
               DataFile<TagProduct>& products) { PrintProductActivity(s, products); },
            TagProductSelection(CommandId::kProductActivity));
    EXPECT_EQ(report.Line("SPARE").empty(), !include);
    EXPECT_NE(report.Line("GOODS"), "");
  }
  AppGetState().activityIncludesNonInventory = false;
}

TEST_F(ProductReportsTest, ServicesAreSubtotalledByDepartment) {
  AddService({.code = "SHARPEN", .price = 4.5, .fraction = 4, .department = "01"});
  AddService({.code = "INSTALL", .price = 65, .department = "02"});
  AddService({.code = "PLANNING", .price = 90, .department = "02"});
  books.Change<TagService>(FileNo::kServices, {"SHARPEN"}, [](TagService& s) {
    s.salesUnits[HistorySlot::kThisYear] = 28;  // 7 blades
    s.salesDollars[HistorySlot::kThisYear] = 31.5;
  });
  TagProductSelection selection(CommandId::kServiceListing);
  ASSERT_TRUE(
      ProductRangeSet(selection.sort, ServiceField::kDepartment, {}, {}, FileNo::kServices));
  ASSERT_TRUE(
      ProductRangeSet(selection.rank, ServiceField::kSalesUnits, "", "10", FileNo::kServices));
  user.Start([&] {
    DataFile<TagService> services{FileNo::kServices};
    if (FileOpenList(services) == Status::kOk) PrintServiceListing(selection, services, true);
  });
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("Sorted by"), "Sorted by: G/L Department");
  EXPECT_EQ(report.Line("SHARPEN"), "SHARPEN SHARPEN Hour 4 01 4.5000 7.0 31.50");
  EXPECT_THAT(report.Lines("Subtotal"), ElementsAre("Subtotal 01: 1", "Subtotal 02: 2"));
  EXPECT_EQ(report.Line("Total Services"), "Total Services : 3");
  ExpectPlaces(report, {
                           {"Sale Units", "Service No.", 5},
                           {"Sale Units", "Description", 34},
                           {"Sale Units", "Measure", 60},
                           {"Sale Units", "Fraction", 73},
                           {"Sale Units", "Dept.", 87},
                           {"Sale Units", "Price", 100},
                           {"Sale Units", "Sale Units", 111},
                           {"Sale Units", "Sale $", 126},
                           {"SHARPEN", "SHARPEN", 22},
                           {"SHARPEN", "Hour", 58},
                           {"SHARPEN", "4", 78},
                           {"SHARPEN", "01", 87},
                           {"SHARPEN", "4.5000", 101},
                           {"SHARPEN", "7.0", 117},
                           {"SHARPEN", "31.50", 128},
                           {"Subtotal 01", "1", 21},
                           {"Total Services", "3", 21},
                       });
  EXPECT_THAT(
      RulesUnder(report, "Sale Units"),
      ElementsAre(std::pair(1, 20), std::pair(22, 35), std::pair(58, 12), std::pair(71, 12),
                  std::pair(84, 12), std::pair(97, 12), std::pair(110, 12), std::pair(123, 12)));
}

TEST_F(ProductReportsTest, TheActivityStandsInItsColumns) {
  AddMug();
  const PrintedReport report =
      Run([](TagProductSelection& s,
             DataFile<TagProduct>& products) { PrintProductActivity(s, products); },
          TagProductSelection(CommandId::kProductActivity));
  ExpectPlaces(report, {
                           {"Sell Frac", "Product No.", 0},
                           {"Sell Frac", "Bin", 30},
                           {"Sell Frac", "Sell Frac", 48},
                           {"Sell Frac", "Sell Unit", 58},
                           {"Sell Frac", "Sale Price", 69},
                           {"Sell Frac", "OH Units", 80},
                           {"Sell Frac", "Sales Units", 102},
                           {"Buy Frac", "Description", 0},
                           {"Buy Frac", "Dept.", 21},
                           {"Buy Frac", "WHC", 30},
                           {"Buy Frac", "Vendor", 39},
                           {"Buy Frac", "Unit Cost", 69},
                           {"Buy Frac", "Cost YTD $", 114},
                           {"Buy Frac", "Profit YTD", 125},
                           {"MUG ", "D1", 25},
                           {"MUG ", "B7", 31},
                           {"MUG ", "V1", 45},
                           {"MUG ", "1", 56},
                           {"MUG ", "Each", 63},
                           {"MUG ", "6.5000", 72},
                           {"MUG ", "0", 89},
                           {"Stoneware mug", "E", 32},
                           {"Stoneware mug", "1", 56},
                           {"Stoneware mug", "0.00", 86},
                           // The count is an amount like the sums, set out from the left.
                           {"Total Products", "1", 29},
                           {"Total Products", "0.00", 86},
                       });
}

}  // namespace

namespace {

TEST_F(ProductReportsTest, MasterItemsAddUpTheStockOfTheirProducts) {
  for (const auto* code : {"KETTLE", "TEAPOT"}) {
    TagMasterItem item{.code = Text<11>(code), .description = Text<27>(code)};
    item.purchaseFraction = item.salesFraction = 1;
    books.Add(FileNo::kMasterItems, item);
  }
  const auto stocked = [&](std::string_view code, std::string_view master,
                           std::string_view warehouse, double onHand, double value) {
    Add({.code = code, .onHand = onHand, .warehouse = warehouse});
    books.Change<TagProduct>(FileNo::kProducts, {code}, [&](TagProduct& p) {
      p.masterItem = master;
      p.valueOnHand = value;
    });
  };
  stocked("KETTLE-E", "KETTLE", "E", 10, 100);
  stocked("KETTLE-W", "KETTLE", "W", 5, 50);
  stocked("LOOSE", "", "E", 7, 70);
  TagProductSelection selection(CommandId::kMasterItemActivity);

  user.Start([&] {
    DataFile<TagMasterItem> items{FileNo::kMasterItems};
    if (FileOpenList(items) == Status::kOk) PrintWarehouseStatus(selection, items, true);
  });
  const PrintedReport detail = PreviewReport(user);
  EXPECT_EQ(detail.Line("KETTLE-W"), "W KETTLE-W KETTLE-W 5 0 5 5 0 5 0.0000 50.00");
  EXPECT_EQ(detail.Line("KETTLE KETTLE"), "KETTLE KETTLE 15 0 15 15 0 15 10.0000 150.00");
  EXPECT_EQ(detail.Line("TEAPOT"), "");  // no products
  EXPECT_EQ(detail.Line("LOOSE"), "");
  EXPECT_EQ(detail.Lines("150.00").back(), "150.00");

  TagProductSelection summary(CommandId::kMasterItemActivity);
  user.Start([&] {
    DataFile<TagMasterItem> items{FileNo::kMasterItems};
    if (FileOpenList(items) == Status::kOk) PrintWarehouseStatus(summary, items, false);
  });
  EXPECT_EQ(PreviewReport(user).Line("KETTLE"), "KETTLE KETTLE 15 0 15 15 0 15 10.0000 150.00");
}

}  // namespace

namespace {

TEST_F(ProductReportsTest, TheWarehouseStatusCentresEachGroupOverItsQuantities) {
  TagMasterItem item{.code = Text<11>("KETTLE"), .description = Text<27>("Copper kettle")};
  item.purchaseFraction = item.salesFraction = 1;
  books.Add(FileNo::kMasterItems, item);
  Add({.code = "KETTLE-E", .onHand = 4, .committed = 1, .warehouse = "E"});
  books.Change<TagProduct>(FileNo::kProducts, {"KETTLE-E"}, [](TagProduct& p) {
    p.masterItem = "KETTLE";
    p.valueOnHand = 12;
  });
  for (const bool detail : {false, true}) {
    SCOPED_TRACE(detail);
    user.Start([&] {
      TagProductSelection selection(CommandId::kMasterItemActivity);
      DataFile<TagMasterItem> items{FileNo::kMasterItems};
      if (FileOpenList(items) == Status::kOk) PrintWarehouseStatus(selection, items, detail);
    });
    const PrintedReport report = PreviewReport(user);
    // The quantities end where their columns do, the on hand of the summary at 51, of the
    // detail at 56.
    const int shift = detail ? 5 : 0;
    ExpectPlaces(report, {
                             {"Buy Fractions", "Buy Fractions", detail ? 56 : 57},
                             {"Buy Fractions", "Sell Fractions", 89},
                             {"Copper kettle", "4", 51 + shift},
                             {"Copper kettle", "1", 62 + shift},
                             {"Copper kettle", "3", 73 + shift},
                             {"Copper kettle", "12.00", detail ? 131 : 126},
                         });
  }
}

TEST_F(ProductReportsTest, ActivityDetailStartsFromTheBalanceAtTheFirstDate) {
  Add({.code = "MUG"});
  books.Change<TagProduct>(FileNo::kProducts, {"MUG"}, [](TagProduct& p) {
    p.savedOnHand = 10;
    p.savedValueOnHand = 20;
  });
  const auto movement = [&](Date date, ProdTranSource source, double quantity, double amount,
                            ProdTranKind kind = {}) {
    TagProdTran line{.product = Text<15>("MUG"), .number = Text<11>(std::to_string(date.day()))};
    line.date = date;
    line.source = source;
    line.kind = kind;
    line.document = "INV1";
    line.quantity = quantity;
    line.amount = amount;
    books.Add(FileNo::kProductActivity, line);
  };
  movement(Date(2026, 2, 20), ProdTranSource::kPurchase, 5, 10);  // before the range
  movement(Date(2026, 3, 1), ProdTranSource::kInvoice, -3, -6);
  movement(Date(2026, 3, 31), ProdTranSource::kAdjustment, 2, 4, ProdTranKind::kTransferOut);
  movement(Date(2026, 4, 1), ProdTranSource::kInvoice, -1, -2);  // after it
  TagProductSelection selection(CommandId::kProductActivityDetail);
  const ProductDetailRequest request{.from = Date(2026, 3, 1), .to = Date(2026, 3, 31)};
  const PrintedReport report =
      Run([&](TagProductSelection& s,
              DataFile<TagProduct>& products) { PrintProductActivityDetail(s, products, request); },
          selection);
  EXPECT_EQ(report.Line("Range by"), "Range by Transaction Date From 03/01/26 To 03/31/26");
  EXPECT_THAT(report.Lines("MUG"), ElementsAre("MUG MUG 15.0000 30.00"));
  EXPECT_EQ(report.Line("03/01/26 Invoice"),
            "INV1 03/01/26 Invoice -3.0000 0.0000 -6.00 12.0000 24.00");
  EXPECT_EQ(report.Line("IA-Trans."), "INV1 03/31/26 IA-Trans. 2.0000 0.0000 4.00 14.0000 28.00");
  EXPECT_EQ(report.Line("04/01/26"), "");
  EXPECT_EQ(report.Lines("28.00").back(), "28.00");
  ExpectPlaces(report, {
                           {"Item No./", "Item No./", 4},
                           {"Item No./", "Item Description/", 31},
                           {"Balance Qty.", "Invoice No.", 4},
                           {"Balance Qty.", "WHC", 25},
                           {"Balance Qty.", "Date", 31},
                           {"Balance Qty.", "Source", 42},
                           {"Balance Qty.", "Reference", 55},
                           {"Balance Qty.", "Quantity", 68},
                           {"Balance Qty.", "Cost", 82},
                           {"Balance Qty.", "Extended", 93},
                           {"Balance Qty.", "Balance Qty.", 104},
                           {"Balance Qty.", "Balance $", 118},
                           {"15.0000", "MUG", 31},
                           {"15.0000", "15.0000", 109},
                           {"15.0000", "30.00", 124},
                           {"-6.00", "INV1", 4},
                           {"-6.00", "03/01/26", 31},
                           {"-6.00", "Invoice", 45},
                           {"-6.00", "-3.0000", 71},
                           {"-6.00", "0.0000", 84},
                           {"-6.00", "-6.00", 98},
                           {"-6.00", "12.0000", 109},
                           {"-6.00", "24.00", 124},
                       });
  // Both heading rows are ruled on the one line under them.
  EXPECT_THAT(
      RulesUnder(report, "Balance Qty."),
      ElementsAre(std::pair(4, 20), std::pair(25, 5), std::pair(31, 34), std::pair(66, 12),
                  std::pair(79, 11), std::pair(91, 12), std::pair(104, 12), std::pair(117, 12)));
  const auto& rows = report.pages.at(0);
  const auto total =
      std::ranges::find_if(rows, [](const std::string& row) { return TrimView(row) == "28.00"; });
  ASSERT_NE(total, rows.begin());
  EXPECT_EQ(*(total - 1), std::string(117, ' ') + std::string(12, '='));
}

}  // namespace

namespace {

TEST_F(ProductReportsTest, TheActivityInHtmlLinksToTheProductAndItsDetail) {
  Add({.code = "P100"});
  const std::string html = folder + "/activity.htm";
  TagProductSelection selection(CommandId::kProductActivity);
  std::string output;
  ASSERT_FALSE(ProductArgsInto(
      selection, fmt::format("input='default' output='{}' psbeg='P100' psend='P100'", html),
      output));
  user.Start([&] {
    DataFile<TagProduct> products{FileNo::kProducts};
    if (FileOpenList(products) == Status::kOk) PrintProductActivity(selection, products, output);
  });
  EXPECT_TRUE(user.Finished()) << user.Screen();
  std::ifstream file(html);
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_THAT(text, testing::HasSubstr("quillet:250?cdno"));
  EXPECT_THAT(text, testing::HasSubstr("quillet:359?input"));
}

}  // namespace

namespace {

// A scan that breaks off says so, and its totals are not passed off as complete.
TEST_F(ProductReportsTest, ADamagedRecordEndsTheDetailAndTheWarehouseStatusWithABox) {
  for (const auto* code : {"CUP", "MUG"}) {
    TagMasterItem item{.code = Text<11>(code), .description = Text<27>(code)};
    item.purchaseFraction = item.salesFraction = 1;
    books.Add(FileNo::kMasterItems, item);
    Add({.code = code, .onHand = 2});
    books.Change<TagProduct>(FileNo::kProducts, {code},
                             [&](TagProduct& p) { p.masterItem = code; });
  }
  for (const auto* number : {"1", "2"}) {
    TagProdTran line{.product = Text<15>("MUG"), .number = Text<11>(number)};
    line.date = Date(2026, 3, 1);
    line.source = ProdTranSource::kInvoice;
    line.quantity = -1;
    books.Add(FileNo::kProductActivity, line);
  }
  books.Damage<TagProdTran>(FileNo::kProductActivity, {"MUG", "2"});
  books.Damage<TagMasterItem>(FileNo::kMasterItems, {"MUG"});
  const std::function<void()> reports[] = {
      [] {
        TagProductSelection selection(CommandId::kProductActivityDetail);
        DataFile<TagProduct> products{FileNo::kProducts};
        if (FileOpenList(products) == Status::kOk) {
          PrintProductActivityDetail(selection, products, {});
        }
      },
      [] {
        TagProductSelection selection(CommandId::kMasterItemActivity);
        DataFile<TagMasterItem> items{FileNo::kMasterItems};
        if (FileOpenList(items) == Status::kOk) PrintWarehouseStatus(selection, items, false);
      },
  };
  for (const auto& report : reports) {
    user.Start(report);
    if (!user.SeesBox()) user.Press(Key::kEnter);  // to the screen
    user.Dismiss("damaged record");
    EXPECT_TRUE(user.Finished()) << user.Screen();
    EXPECT_EQ(PreviewedPages(), nullptr) << "a total without the damaged record";
  }
}

}  // namespace
