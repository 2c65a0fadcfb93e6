#include "base/include/records/master_item.h"
#include "base/include/records/product_transaction.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/report_engine/job.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/parties.h"
#include "tests/support/printed_report.h"

namespace {

class ProductScreenTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    for (const auto* code : {"APPLE", "BANANA", "CHERRY"}) AddProduct({.code = code});
  }
  // F5 on the field the cursor is on, and the row chosen from the list.
  void ChooseWithF5(std::string_view row) {
    user.Press(Key::kF5);
    user.Choose(row);
  }
  void Leave() {
    user.Press(Key::kEsc);
    user.Answer(Msg::kAskLeaveScreen, "Yes");
  }
  // The record sold 149.75 this year: ranked by sales dollars, its F5 pick gives whole dollars.
  void ExpectTheDollarRankTakesWholeDollars(std::string_view report, std::string_view record) {
    user.Pick("Reports", "Inventory", report);
    user.Fill("Rank by:", "Sales Dollars");
    user.Fill("From:#2", "");
    ChooseWithF5(record);
    EXPECT_EQ(user.Read("From:#2"), "149") << report;
  }
};

TEST_F(ProductScreenTest, TheListingPrintsTheRangeChosenOnItsScreen) {
  user.Pick("Reports", "Inventory", "Product Listing");
  user.Enter("From:", "B");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("APPLE"), "");
  EXPECT_NE(report.Line("BANANA"), "");
  EXPECT_EQ(report.Line("Total Products"), "Total Products : 2");
}

TEST_F(ProductScreenTest, AReversedRangeIsRefused) {
  user.Pick("Reports", "Inventory", "Count Sheets");
  user.Enter("From:", "C");
  user.Enter("To:", "A");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kRangeIsReversed);
  user.Press(Key::kEsc);
  user.Answer(Msg::kAskLeaveScreen, "Yes");
}

// The screens that share the product ranges refuse a reversed one on either side, but for the
// ranking of the master item activity and the service listing, which take them as they are typed.
TEST_F(ProductScreenTest, EachScreenRefusesAReversedRangeOnEachSide) {
  struct Case {
    const char* item;
    const char* from;
    const char* to;
  };
  for (const Case& c : {Case{"Product Listing", "From:", "To:"},
                        {"Product Listing", "From:#2", "To:#2"},
                        {"Master Item Activity", "From:", "To:"}}) {
    SCOPED_TRACE(std::string(c.item) + " " + c.from);
    user.Pick("Reports", "Inventory", c.item);
    user.Enter(c.from, "C");
    user.Enter(c.to, "A");
    user.Press(Key::kF10);
    user.Dismiss(Msg::kRangeIsReversed);
    user.Press(Key::kEsc);
    user.Answer(Msg::kAskLeaveScreen, "Yes");
  }
}

// A reversed range of services finds none, which is said before any report opens.
TEST_F(ProductScreenTest, TheServiceListingTakesItsRangesAsTyped) {
  AddService({.code = "SHARPEN", .price = 4.5, .department = "D"});
  user.Pick("Reports", "Inventory", "Service Listing");
  user.Fill("Sort by:", "G/L Department");
  user.Enter("From:", "C");
  user.Enter("To:", "A");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kNothingToReport);
  EXPECT_EQ(PreviewedPages(), nullptr);
}

TEST_F(ProductScreenTest, ThePriceListingAsksForATrueCostCode) {
  user.Pick("Reports", "Inventory", "Price List");
  user.Enter("Cost code:", "ABCDEFGHIA");
  user.Dismiss(Msg::kCostCodeRepeats);
  user.Enter("Cost code:", "ABCDEFGHIJ");
  user.Press(Key::kF10);
  EXPECT_NE(PreviewReport(user).Line("Code"), "");
}

TEST_F(ProductScreenTest, TheActivityReportLeavesOutWhatIsNotStockedWhenAsked) {
  AddProduct({.code = "SPARE", .tracking = InventoryTracking::kNonInventory});
  user.Pick("Reports", "Inventory", "Activity Report");
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Line("SPARE"), "");
  user.Pick("Reports", "Inventory", "Activity Report");
  user.Fill("Exclude non-inventory products:", "No");
  user.Press(Key::kF10);
  EXPECT_NE(PreviewReport(user).Line("SPARE"), "");
}

}  // namespace

namespace {

TEST_F(ProductScreenTest, ServicesAndPriceBreaksPrintFromTheirScreens) {
  AddService({.code = "SHARPEN", .price = 4.5});
  user.Pick("Reports", "Inventory", "Service Listing");
  user.Fill("Include sales information:", "No");
  user.Press(Key::kF10);
  const PrintedReport services = PreviewReport(user);
  EXPECT_EQ(services.Line("SHARPEN"), "SHARPEN SHARPEN Hour 1 4.5000");
  EXPECT_EQ(services.Line("Sale $"), "");

  user.Pick("Reports", "Inventory", "Price Breaks");
  user.Enter("From:", "ZZZ");
  user.Press(Key::kF10);
  user.Press(Key::kEnter);
  user.Dismiss(Msg::kNothingToReport);
}

}  // namespace

namespace {

TEST_F(ProductScreenTest, MasterItemActivityAsksForItsReportType) {
  TagMasterItem item{.code = Text<11>("KETTLE"), .description = Text<27>("Kettle")};
  books.Add(FileNo::kMasterItems, item);
  AddProduct({.code = "KETTLE-E", .units = 3});
  books.Change<TagProduct>(FileNo::kProducts, {"KETTLE-E"},
                           [](TagProduct& p) { p.masterItem = "KETTLE"; });
  user.Pick("Reports", "Inventory", "Master Item Activity");
  user.Fill("Report type:", "Summary");
  user.Press(Key::kF10);
  EXPECT_NE(PreviewReport(user).Line("KETTLE Kettle 3"), "");
}

}  // namespace

namespace {

TEST_F(ProductScreenTest, TheActivityDetailAsksForItsDatesAndUnits) {
  user.Pick("Reports", "Inventory", "Activity Detail");
  EXPECT_EQ(user.Read("From:"), "");  // the products: every one
  user.Fill("Fraction type:", "Fraction");
  user.Press(Key::kF10);
  const PrintedReport report = PreviewReport(user);
  EXPECT_EQ(report.Line("Units in"), "Units in Fractions");
  EXPECT_EQ(report.Line("Range by"), "Range by Transaction Date From 03/01/26 To 03/31/26");
  EXPECT_NE(report.Line("CHERRY"), "");
}

}  // namespace

namespace {

// F5 shows the products on any field; only the range on show takes from the one chosen, and the
// rank in dollars takes whole dollars.
TEST_F(ProductScreenTest, TheProductListFillsOnlyTheRangeOnShow) {
  books.Change<TagProduct>(FileNo::kProducts, {"APPLE"}, [](TagProduct& p) {
    p.salesDollars[HistorySlot::kThisYear] = 149.75;
    p.warehouse = "E";
  });
  ExpectTheDollarRankTakesWholeDollars("Product Listing", "APPLE");

  user.Fill("Rank by:", "Warehouse");
  ChooseWithF5("APPLE");
  EXPECT_EQ(user.Read("Rank by:"), "Warehouse");
  user.Fill("From:#2", "");
  ChooseWithF5("APPLE");
  EXPECT_EQ(user.Read("From:#2"), "");
  Leave();
}

TEST_F(ProductScreenTest, TheActivityDetailTakesADateFromTheMovements) {
  TagProdTran line{.product = Text<15>("APPLE"), .number = Text<11>("1")};
  line.date = Date(2026, 2, 14);
  line.source = ProdTranSource::kInvoice;
  books.Add(FileNo::kProductActivity, line);
  user.Pick("Reports", "Inventory", "Activity Detail");
  user.Fill("From:#2", "");
  ChooseWithF5("02/14/26");
  EXPECT_EQ(user.Read("From:#2"), "02/14/26");

  user.Fill("Fraction type:", "Fraction");
  ChooseWithF5("BANANA");
  EXPECT_EQ(user.Read("Fraction type:"), "Fraction");
  EXPECT_EQ(user.Read("From:"), "");
  Leave();
}

}  // namespace

namespace {

TEST_F(ProductScreenTest, TheServiceAndMasterItemListsFillOnlyTheRangeOnShow) {
  AddService({.code = "SHARPEN", .price = 4.5});
  books.Change<TagService>(FileNo::kServices, {"SHARPEN"},
                           [](TagService& s) { s.salesDollars[HistorySlot::kThisYear] = 149.75; });
  ExpectTheDollarRankTakesWholeDollars("Service Listing", "SHARPEN");
  user.Fill("Include sales information:", "No");
  ChooseWithF5("SHARPEN");
  EXPECT_EQ(user.Read("Include sales information:"), "No");
  Leave();

  books.Add(FileNo::kMasterItems,
            TagMasterItem{.code = Text<11>("KETTLE"), .description = Text<27>("Kettle")});
  user.Pick("Reports", "Inventory", "Master Item Activity");
  user.Fill("Rank by:", "Description");
  ChooseWithF5("KETTLE");
  EXPECT_EQ(user.Read("Rank by:"), "Description");
  EXPECT_EQ(user.Read("From:#2"), "");
  Leave();
}

}  // namespace
