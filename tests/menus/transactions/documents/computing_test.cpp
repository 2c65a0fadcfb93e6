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

TEST(StockRulesTest, AReturnNeverLeavesStockWorthLessThanNothing) {
  // 40 on hand worth 90.00, returned at the price of the return; taken back, the return gives the
  // stock back what it took, whatever the price it went back at.
  const struct {
    double returned, extended, onHandAfter, valueAfter;
  } cases[] = {{40, 200, 0, 0}, {40, 80, 0, 0}, {20, 100, 20, 0}, {20, 30, 20, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extended);
    LineStock stock;
    stock.line.kind = DocLineKind::kProduct;
    stock.line.unitCost = 2.25;
    stock.product.tracking = InventoryTracking::kNormal;
    stock.product.purchaseFraction = 1;
    stock.product.onHand = 40;
    stock.product.valueOnHand = 90;
    const TagDocLine before = stock.line;
    StockOnOrderedChange(DocKind::kPurchaseReturn, stock, c.returned);
    stock.line.extendedAmount = c.extended;
    CostUpdateOnReceipt(DocKind::kPurchaseReturn, HistorySlot::kThisYear, stock, before);
    EXPECT_EQ(stock.product.onHand, c.onHandAfter);
    EXPECT_EQ(stock.product.valueOnHand, c.valueAfter);
    EXPECT_GE(stock.product.averageCost, 0);

    DocLineReverseStock(DocKind::kPurchaseReturn, HistorySlot::kThisYear, stock);
    EXPECT_EQ(stock.product.onHand, 40);
    EXPECT_NEAR(stock.product.valueOnHand, 90, 0.005);
    EXPECT_NEAR(stock.product.averageCost, 2.25, 0.00005);
  }

  // A receipt taken back after a return emptied what it brought in.
  LineStock received;
  received.line.kind = DocLineKind::kProduct;
  received.line.shipped = 10;
  received.line.extendedAmount = 200;
  received.product.tracking = InventoryTracking::kNormal;
  received.product.purchaseFraction = 1;
  received.product.onHand = 10;
  DocLineReverseStock(DocKind::kMerchandiseReceived, HistorySlot::kThisYear, received);
  EXPECT_EQ(received.product.onHand, 0);
  EXPECT_EQ(received.product.valueOnHand, 0);
}

}  // namespace
