#include "menus/journals/inventory/adjustments_listing.h"

#include <algorithm>
#include <filesystem>

#include "base/include/records/interface_accounts.h"
#include "base/include/records/product_transaction.h"
#include "messages/reports.h"
#include "tests/support/company_test.h"
#include "tests/support/items.h"
#include "tests/support/printed_report.h"

namespace {

using testing::ElementsAre;

class AdjustmentsListingTest : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    AddProduct({.code = "EGG",
                .description = "Free-range eggs",
                .purchaseFraction = 12,
                .salesFraction = 12});
    Add("0000000001", "EGG", {2026, 3, 2}, ProdTranKind::kIncreaseQuantity, 18);
    Add("0000000002", "EGG", {2026, 3, 9}, ProdTranKind::kDecreaseValue, 0);
    Add("0000000003", "GONE", {2026, 3, 5}, ProdTranKind::kTransferOut, -6);
    Add("0000000004", "EGG", {2026, 3, 6}, ProdTranKind::kDecreaseQuantity, -6,
        ProdTranSource::kInvoice);
  }
  void Add(std::string_view number, std::string_view product, Date date, ProdTranKind kind,
           double quantity, ProdTranSource source = ProdTranSource::kAdjustment) {
    TagProdTran line;
    line.number = number;
    line.product = product;
    line.date = date;
    line.kind = kind;
    line.source = source;
    line.quantity = quantity;
    line.unitCost = 2.5;
    line.amount = 7.5;
    line.purchaseFraction = 12;
    line.account = "6220";
    books.Add(FileNo::kProductActivity, line);
  }
  PrintedReport Print(const TranListingSelection& selection) {
    user.Start([&] { InventoryTranListing(selection); });
    return PreviewReport(user);
  }
};

TEST_F(AdjustmentsListingTest, ListsTheAdjustmentsInBothRanges) {
  const PrintedReport report =
      Print({.sort = {.field = TranListingField::kItem},
             .rank = {.field = TranListingField::kDate, .from = "03/01/26", .to = "03/06/26"}});
  EXPECT_THAT(
      report.Lines("6220"),
      ElementsAre("0000000001 03/02/26 IA-IncQty. EGG Free-range eggs 6220 1.5000 2.5000 7.50",
                  "0000000003 03/05/26 IA-Trans. GONE 6220 -0.5000 2.5000 7.50"));
  EXPECT_EQ(report.Line("Rank on:"), "Rank on: Tran Date From: 03/01/26 To: 03/06/26");
}

// Each heading is centred in its own column and ruled by its width; the quantity, the cost and the
// extended value are texts that stand as they were set out, the quantity to the right of its
// eleven, the others at the left of theirs.
TEST_F(AdjustmentsListingTest, HeadingsAndColumnsStandInTheirPlaces) {
  const PrintedReport report = Print(
      {.sort = {.field = TranListingField::kItem}, .rank = {.field = TranListingField::kDate}});
  const auto& page = report.pages.at(0);
  const auto heading = std::ranges::find_if(
      page, [](const std::string& line) { return line.find("Extended") != std::string::npos; });
  ASSERT_NE(heading, page.end());
  ASSERT_NE(heading + 1, page.end());
  const auto first = std::ranges::find_if(
      page, [](const std::string& line) { return line.starts_with("0000000001"); });
  ASSERT_NE(first, page.end());
  struct Case {
    const std::string& line;
    std::string_view text;
    size_t place;
  };
  const Case cases[] = {
      {*heading, "Trans. #", 2},       {*heading, "Item Description", 60},
      {*heading, "Qty", 104 + 4},      {*heading, "Cost", 116 + 3},
      {*heading, "Extended", 128 + 1}, {*first, "1.5000", 108},
      {*first, "2.5000", 116},         {*first, "7.50", 128},
  };
  for (const Case& test : cases) EXPECT_EQ(test.line.find(test.text), test.place) << test.text;
  EXPECT_EQ((heading + 1)->substr(103, 12), " -----------");
}

TEST_F(AdjustmentsListingTest, TheScreenShowsThePairOfTheChosenField) {
  user.Pick("Reports", "Inventory", "Inventory Adjustments");
  user.Enter("Fraction type:", "Fraction");
  user.Enter("Selecting:", "Transaction Number");
  user.Enter("From:", "3");
  EXPECT_EQ(user.Read("From:"), "0000000003");
  user.Press(Key::kF10);
  EXPECT_THAT(PreviewReport(user).Lines("6220"),
              ElementsAre("0000000003 03/05/26 IA-Trans. GONE 6220 -0.06 2.5000 7.50"));
}

TEST_F(AdjustmentsListingTest, LookingUpARangeFieldTakesTheValueOfTheChosenLine) {
  user.Pick("Reports", "Inventory", "Inventory Adjustments");
  user.Enter("Fraction type:", "Fraction");
  user.Enter("Selecting:", "Transaction Date");
  user.Press(Key::kF5);
  user.Choose("0000000003");
  EXPECT_EQ(user.Read("From:"), "03/05/26");

  user.Press(Key::kShiftTab, 2);
  user.Enter("Selecting:", "GL Account");
  user.Press(Key::kF5);
  EXPECT_TRUE(user.Sees("Look Up Product Transactions - JrnlDept"));
  user.Choose("0000000002");
  EXPECT_EQ(user.Read("From:"), "6220");
}

TEST_F(AdjustmentsListingTest, ARefusedDestinationKeepsTheScreenAndAPrintEndsIt) {
  user.Pick("Reports", "Inventory", "Inventory Adjustments");
  user.Press(Key::kF10);
  ASSERT_EQ(user.Title(), "Report Layout");
  user.Press(Key::kEsc);
  EXPECT_EQ(user.Title(), "Inventory Adjustments Listing");
  user.Press(Key::kF10);
  EXPECT_EQ(PreviewReport(user).Lines("6220").size(), 3u);
  EXPECT_EQ(user.Title(), "Test Company - Quillet Accounting");
}

// Without its interface settings, and then without its chart of accounts too, the company is
// refused the screen after the box that names the file.
TEST_F(AdjustmentsListingTest, ACompanyWithoutItsSettingsOrItsChartGetsNoScreen) {
  books.RemoveSettings<TagInterface>();
  user.Pick("Reports", "Inventory", "Inventory Adjustments");
  user.Dismiss("ZQAGNRL.DB");
  EXPECT_EQ(user.Title(), "Test Company - Quillet Accounting");

  const std::string accounts = FileGetPath(FileNo::kAccounts);
  ASSERT_TRUE(RecMgrReleaseFile(accounts).outcome);
  ASSERT_TRUE(std::filesystem::remove(accounts));
  user.Pick("Reports", "Inventory", "Inventory Adjustments");
  user.Dismiss("ZQAACCT.DB");
  EXPECT_EQ(user.Title(), "Test Company - Quillet Accounting");
}

}  // namespace
