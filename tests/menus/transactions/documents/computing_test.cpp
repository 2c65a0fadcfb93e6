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
  const struct {
    InventoryTracking tracking;
    double onHand, committed, ordered, shipped, committedAfter;
  } cases[] = {
      {kNormal, 4, 1, 10, 3, 4},   {kNormal, 20, 1, 10, 10, 11},  {kNormal, 30, 35, 10, 0, 35},
      {kNormal, 0, 0, -2, -2, -2}, {kNegative, 4, 1, 10, 10, 11}, {kNonInventory, 0, 0, 10, 10, 0},
  };
  for (const auto& c : cases) {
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

}  // namespace
