#include "base/include/stock_setup.h"

#include <map>

#include "base/include/records/document_line.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/interface_accounts.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "platform/values/numbers.h"
#include "tests/base/edit_inventory/products/items_test.h"

namespace {

TEST(StockAfterSetupTest, EachSetUpMovesUnitsValueAndAverage) {
  const struct {
    StockSetup setup;
    double onHand, value, average, lastPrice;
  } kSeries[] = {
      {{.dollars = 100}, 0, 0, 0, 0},  // nothing to revalue yet
      {{.units = 24, .unitCost = 5}, 24, 10, 5, 5},
      {{.units = 7, .unitCost = 6.1, .dollars = 99}, 31, 13.56, 5.2484, 6.1},
      {{.dollars = 1.44}, 31, 15, 5.8065, 6.1},
      {{.units = -1}, 30, 15, 6, 6.1},
      {{.units = -30, .dollars = -15}, 0, 0, 6, 6.1},
  };
  TagProduct product;
  product.purchaseFraction = 12;
  for (const auto& step : kSeries) {
    SCOPED_TRACE(&step - kSeries);
    product = StockAfterSetup(step.setup, product);
    EXPECT_EQ(*product.onHand, step.onHand);
    EXPECT_EQ(*product.valueOnHand, step.value);
    EXPECT_EQ(*product.averageCost, step.average);
    EXPECT_EQ(*product.lastPurchasePrice, step.lastPrice);
  }
}

class StockBalanceTest : public ItemsTest {
 protected:
  void AddToStock(std::string_view units, std::string_view cost, std::string_view dollars = "") {
    user.Press(Key::kF7);
    user.Answer(Msg::kAskProductHasStock, "Continue");
    user.Enter("Units:", units);
    user.Enter("Unit cost:", cost);
    if (!dollars.empty()) user.Fill("Dollars:", dollars);
    user.Press(Key::kF10);
  }
  void GiveUp() {
    user.Press(Key::kEsc);
    user.Answer(Msg::kAskLeaveScreen, "Yes");
  }
};

TEST_F(StockBalanceTest, OnlyTheStockOfTheUsersOwnWarehouseIsSetUp) {
  AddProduct({.code = "PAN", .units = 5, .cost = 3});
  ChangeProduct("PAN", [](TagProduct& pan) { pan.warehouse = "RIV"; });
  LimitClerkTo("TOP");
  OpenProduct("PAN");
  user.Press(Key::kF7);
  user.Dismiss(Msg::kLineWarehouseDenied);
  EXPECT_EQ(user.Title(), "Edit Product");
  EXPECT_EQ(*ProductOnFile("PAN").onHand, 5);
}

TEST_F(StockBalanceTest, SetUpsGiveTheWeightedAverageAndReachTheLedgerAndTheHistory) {
  OpenProduct("PLATE");
  user.Enter("Fraction#1", "12");
  user.Press(Key::kF7);
  user.Enter("Reference:", "count");
  user.Enter("Units:", "2.06");
  user.Enter("Unit cost:", "40");
  user.Press(Key::kF10);
  AddToStock("1.06", "48");

  const TagProduct plate = ProductOnFile("PLATE");
  EXPECT_EQ(*plate.onHand, 48);
  EXPECT_EQ(*plate.valueOnHand, 172);
  EXPECT_EQ(*plate.averageCost, 43);
  EXPECT_EQ(books.Balance(kInventoryAccount), 172);
  EXPECT_EQ(user.Read("Purchase units:"), "4.00");
  EXPECT_EQ(user.Read("Sales units:"), "48");
  EXPECT_FALSE(user.CanChange("Fraction#1"));

  const auto movements = Movements();
  ASSERT_EQ(movements.size(), 2u);
  EXPECT_EQ(movements[0].reference, "COUNT");
  EXPECT_EQ(*movements[0].quantity, 30);
  EXPECT_EQ(*movements[0].decimalQuantity, 2.5);
  EXPECT_EQ(*movements[0].unitCost, 40);
  EXPECT_EQ(*movements[0].amount, 100);
}

TEST_F(StockBalanceTest, ValueAloneMakesNoMovementAndUnitsAloneNoLedgerEntry) {
  AddProduct({.code = "MUG", .units = 10, .cost = 2});
  OpenProduct("MUG");
  AddToStock("0", "0", "100");
  user.Answer(Msg::kAskValueWithoutStock, "Continue");
  EXPECT_EQ(Movements().size(), 1u);

  AddToStock("-4", "0");
  user.Answer(Msg::kAskStockWithoutValue, "Continue");
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 2);
  EXPECT_EQ(Movements().back().kind, ProdTranKind::kDecreaseQuantity);
  EXPECT_EQ(*ProductOnFile("MUG").averageCost, 20);
  EXPECT_EQ(books.Balance(kInventoryAccount), 120);
}

TEST_F(StockBalanceTest, RefusedAndAbandonedSetUpsChangeNothing) {
  AddProduct({.code = "MUG", .units = 10, .cost = 2});
  ChangeProduct("MUG", [](TagProduct& mug) { mug.committed = 6; });
  OpenProduct("MUG");
  for (const auto& [units, fault] :
       {std::pair{"-5", Msg::kBalanceBelowCommitted}, {"999990", Msg::kTooManyPurchaseUnits}}) {
    user.Press(Key::kF7);
    user.Answer(Msg::kAskProductHasStock, "Continue");
    user.Enter("Units:", units);
    user.Dismiss(fault);
    GiveUp();
  }
  AddToStock("-2", "0", "5");
  user.Dismiss(Msg::kNegativeUnitsPositiveValue);
  GiveUp();
  AddToStock("0", "0", "-20.01");
  user.Dismiss(Msg::kStockWorthLessThanNothing);
  GiveUp();
  EXPECT_EQ(user.Read("On hand dollars:"), "20.00");

  // The figures that were only previewed must not come back with a later save.
  user.Press(Key::kF10);
  EXPECT_EQ(*ProductOnFile("MUG").onHand, 10);
  EXPECT_EQ(*ProductOnFile("MUG").averageCost, 2);
}

TEST_F(StockBalanceTest, ASetUpThatCannotBePostedLeavesNothingBehind) {
  AddProduct({.code = "MUG", .units = 10, .cost = 2});
  books.ChangeSettings<TagInterface>(
      [](auto& interface) { interface.accounts[InterfaceAccount::kInventory] = "1399"; });
  OpenProduct("MUG");
  AddToStock("5", "3");
  ASSERT_TRUE(user.SeesBox());
  user.Answer("OK");

  EXPECT_EQ(*ProductOnFile("MUG").onHand, 10);
  EXPECT_EQ(books.Count(FileNo::kGLTranHeaders), 1);
  EXPECT_EQ(Movements().size(), 1u);
}

using SampleStockTest = SampleCompanyTest;

TEST_F(SampleStockTest, OpeningStockEqualsTheInventoryAccount) {
  double value = 0;
  for (const auto& product : books.All<TagProduct>(FileNo::kProducts)) value += product.valueOnHand;
  EXPECT_GT(value, 0);
  // Receipts and purchase returns reach the account only when they are posted.
  for (const auto& line : books.All<TagDocLine>(FileNo::kPurchasingLines)) {
    const int sign = line.key.docClass == DocClass::kReturn ? -1 : 1;
    if (line.IsProduct()) value -= sign * line.extendedAmount;
  }
  EXPECT_TRUE(ZqFxNumEqual(value, books.Balance(kInventoryAccount)))
      << value << " " << books.Balance(kInventoryAccount);
  EXPECT_EQ(books.Balance(kDifferenceAccount), 0);
}

TEST_F(SampleStockTest, NoDayEndsWithADifference) {
  std::map<int, double> differences;
  for (const auto& line : books.All<TagGLTranLine>(FileNo::kGLTranLines)) {
    if (line.account != kDifferenceAccount) continue;
    differences[(*line.date).number()] += line.side == Side::kDebit ? *line.amount : -*line.amount;
  }
  ASSERT_FALSE(differences.empty());
  for (const auto& [day, difference] : differences) EXPECT_EQ(ZqFxNumRound(difference), 0) << day;
}

}  // namespace
