#include "menus/journals/products/product_reports.h"

#include <fmt/core.h>

#include <fstream>
#include <iterator>

#include "base/include/app_state.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product_transaction.h"
#include "dictionary/inventory.h"
#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"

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
  // Runs a report over the selection and reads what it printed.
  template <class Report>
  PrintedReport Run(Report report, TagProductSelection selection) {
    user.Start([&] {
      DataFile<TagProduct> products{FileNo::kProducts};
      if (FileOpenList(products) == Status::kOk) report(selection, products);
    });
    return PreviewReport(user);
  }
};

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

  user.Start([] { PrintPriceBreaks("", ""); });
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

  user.Start([] { PrintPriceBreaks("R", ""); });
  EXPECT_EQ(PreviewReport(user).Line("QTY"), "");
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
