// Prices and stock, without files.
#include <gtest/gtest.h>

#include <algorithm>

#include "menus/transactions/documents/rules/pricing.h"
#include "menus/transactions/documents/rules/stock_rules.h"

namespace {

TEST(PriceBreakTest, EachKindOfBreakAndRounding) {
  using enum PriceBreakKind;
  constexpr auto kPenny = PriceRounding::kPenny, kNickel = PriceRounding::kNickel;
  const struct {
    PriceBreakKind kind;
    double amount;
    PriceRounding rounding;
    double base, measures, price;
  } cases[] = {
      {kFlatPrice, 12.505, kPenny, 99, 1, 12.505},
      {kDollar, 3, kPenny, 2, 1, 0},
      {kDollar, 3, PriceRounding::kDime, 10.04, 1, 7.04},
      {kPercentage, 10, kPenny, 19.99, 1, 17.99},
      {kPercentage, 10, kNickel, 19.99, 1, 18},
      {kPercentage, 10, PriceRounding::kNone, 19.99, 1, 17.991},
      {kPercentage, 50, kNickel, 2.64, 1, 1.30},
      {kPercentage, 50, kNickel, 2.66, 1, 1.35},
      {kPercentage, 50, kNickel, 2.74, 1, 1.35},
      {kPercentage, 50, kNickel, 2.76, 1, 1.40},
      {kPercentage, 0, PriceRounding::kDollar, 19.49, 1, 19.49},
      {kQuantity, 0, kPenny, 10, 9, 10},
      {kQuantity, 0, kPenny, 10, 10, 9.5},
      {kQuantity, 0, kPenny, 10, 50, 9},
  };
  for (const auto& c : cases) {
    const TagPriceBreak table{
        .rounding = c.rounding, .steps = {{10, 5}, {50, 10}}, .kind = c.kind, .amount = c.amount};
    EXPECT_NEAR(PriceFromBreak(table, c.base, c.measures), c.price, 1e-9) << c.base;
  }
}

TEST(StockRulesTest, AnInvoiceShipsWhatIsAvailable) {
  using enum InventoryTracking;
  // Earlier versions' books can hold bytes that no choice names, which the screen shows as Normal.
  constexpr auto kUnnamed = InventoryTracking{0}, kOtherUnnamed = InventoryTracking{4};
  const struct {
    InventoryTracking tracking;
    double onHand, committed, ordered, shipped, committedAfter;
  } cases[] = {
      {kNormal, 4, 1, 10, 3, 4},     {kNormal, 20, 1, 10, 10, 11},
      {kNormal, 30, 35, 10, 0, 35},  {kNormal, 0, 0, -2, -2, -2},
      {kNegative, 4, 1, 10, 10, 11}, {kNonInventory, 0, 0, 10, 10, 0},
      {kUnnamed, 2, 0, 10, 2, 2},    {kOtherUnnamed, 2, 0, 10, 2, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.tracking));
    const LineStock start{
        .product = {.tracking = c.tracking, .onHand = c.onHand, .committed = c.committed}};
    LineStock ordered = start, typed = start;
    StockOnOrderedChange(DocKind::kInvoice, ordered, c.ordered);
    EXPECT_EQ(ordered.line.shipped, c.shipped);
    EXPECT_EQ(ordered.product.committed, c.committedAfter);

    const StockAnswer answer = StockOnShippedChange(DocKind::kInvoice, typed, c.ordered);
    EXPECT_EQ(typed.line.shipped, c.shipped);
    EXPECT_EQ(answer == StockAnswer::kCutToAvailable, c.shipped != c.ordered);
  }
}

TEST(StockRulesTest, AReceiptTakesOffOrderOnlyWhatItsOrderStillExpects) {
  LineStock stock{.line = {.orderLineId = 7, .ordered = 10},
                  .product = {.tracking = InventoryTracking::kNormal, .onOrder = 11},
                  .orderLine = TagDocLine{.ordered = 10, .shipped = 4}};
  LineStock orderDeleted{stock.line, stock.product};

  StockOnShippedChange(DocKind::kMerchandiseReceived, stock, 8);
  EXPECT_EQ(stock.product.onHand, 8);
  EXPECT_EQ(stock.product.onOrder, 5);
  DocLineReverseStock(DocKind::kMerchandiseReceived, HistorySlot::kThisYear, stock);
  EXPECT_EQ(stock.product.onOrder, 11);
  EXPECT_EQ(stock.orderLine->backOrdered, 6);

  StockOnShippedChange(DocKind::kMerchandiseReceived, orderDeleted, 8);
  EXPECT_EQ(orderDeleted.product.onOrder, 11);
}

TEST(StockRulesTest, AnOrderPutsOnOrderOnlyWhatIsStillToCome) {
  const struct {
    double ordered, shipped, orderedAfter, onOrderAfter;
  } cases[] = {{10, 4, 12, 8}, {5, 8, 10, 2}, {5, 8, 6, 0}, {10, 4, 3, 0}, {10, 0, 0, 0}};
  for (const auto& c : cases) {
    LineStock stock{.line = {.ordered = c.ordered, .shipped = c.shipped},
                    .product = {.tracking = InventoryTracking::kNormal,
                                .onOrder = std::max(0.0, c.ordered - c.shipped)}};
    StockOnOrderedChange(DocKind::kPurchaseOrder, stock, c.orderedAfter);
    EXPECT_EQ(stock.product.onOrder, c.onOrderAfter) << c.ordered << " " << c.shipped;
  }
}

LineStock FortyMugsWorthNinety() {
  LineStock stock;
  stock.line.kind = DocLineKind::kProduct;
  stock.line.unitCost = 1.5;  // a standard cost, which is no measure of what the stock is worth
  stock.product.tracking = InventoryTracking::kNormal;
  stock.product.purchaseFraction = 1;
  stock.product.onHand = 40;
  stock.product.valueOnHand = 90;
  return stock;
}

void ReturnAt(LineStock& stock, double returned, double extended) {
  const TagDocLine before = stock.line;
  StockOnOrderedChange(DocKind::kPurchaseReturn, stock, returned);
  stock.line.extendedAmount = extended;
  CostUpdateOnReceipt(DocKind::kPurchaseReturn, HistorySlot::kThisYear, stock, before);
}

// A return takes no more than the stock is worth, and all of it when it empties the stock; the
// rest of its amount goes beyond the stock. A line corrected before it is left ends as the line
// typed at once, and taken back it gives back exactly what it took, whatever came in or was
// written off since.
TEST(StockRulesTest, AReturnTakesNoMoreThanTheStockIsWorthAndGivesBackWhatItTook) {
  const struct {
    double returned, extended, onHandAfter, valueAfter, beyond;
  } cases[] = {{40, 200, 0, 0, 110}, {40, 120, 0, 0, 30},  {40, 80, 0, 0, -10},
               {35, 105, 5, 0, 15},  {20, 100, 20, 0, 10}, {20, 30, 20, 60, 0}};
  for (const auto& c : cases) {
    for (const bool corrected : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.returned << " for " << c.extended << corrected);
      LineStock stock = FortyMugsWorthNinety();
      if (corrected) ReturnAt(stock, 40, 200);
      ReturnAt(stock, c.returned, c.extended);
      EXPECT_EQ(stock.product.onHand, c.onHandAfter);
      EXPECT_NEAR(stock.product.valueOnHand, c.valueAfter, 0.005);
      EXPECT_NEAR(stock.line.beyondWorth, c.beyond, 0.005);
      EXPECT_GE(stock.product.averageCost, 0);

      // Ten come in for 20.00, and 5.00 is written off, before the return is taken back.
      stock.product.onHand += 10;
      stock.product.valueOnHand += 20 - 5;
      EXPECT_EQ(DocLineReverseStock(DocKind::kPurchaseReturn, HistorySlot::kThisYear, stock),
                StockAnswer::kAccepted);
      EXPECT_EQ(stock.product.onHand, 50);
      EXPECT_NEAR(stock.product.valueOnHand, 105, 0.005);
      EXPECT_NEAR(stock.product.averageCost, 2.1, 0.00005);
    }
  }
}

// Ten received for 200.00 into no stock, and then 150.00 written off: the receipt cannot be taken
// back, and lowered to 100.00 it gives no more than brings the stock to nothing.
TEST(StockRulesTest, AReceiptWhoseWorthHasGoneSinceTakesNoMoreThanItIsWorth) {
  LineStock received;
  received.line.kind = DocLineKind::kProduct;
  received.line.shipped = 10;
  received.line.extendedAmount = 200;
  received.product.tracking = InventoryTracking::kNormal;
  received.product.purchaseFraction = 1;
  received.product.onHand = 10;
  received.product.valueOnHand = 50;
  LineStock lowered = received;
  EXPECT_EQ(DocLineReverseStock(DocKind::kMerchandiseReceived, HistorySlot::kThisYear, received),
            StockAnswer::kWorthBelowNothing);

  const TagDocLine before = lowered.line;
  lowered.line.extendedAmount = 100;
  CostUpdateOnReceipt(DocKind::kMerchandiseReceived, HistorySlot::kThisYear, lowered, before);
  EXPECT_EQ(lowered.product.valueOnHand, 0);
  EXPECT_EQ(lowered.line.beyondWorth, -50);
  EXPECT_EQ(lowered.product.purchaseDollars[HistorySlot::kThisYear], -100);
}

}  // namespace
