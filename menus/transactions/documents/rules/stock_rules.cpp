#include "menus/transactions/documents/rules/stock_rules.h"

#include <algorithm>

#include "base/include/product_services.h"
#include "base/include/transactions.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

using enum StockAnswer;

constexpr double kQuantityTolerance = 0.001;

bool MayGoNegative(const TagProduct& product) {
  return product.Tracking() != InventoryTracking::kNormal;
}

StockAnswer CheckCommitted(const TagProduct& product) {
  const bool isShort = product.onHand - product.committed < -kQuantityTolerance;
  return isShort && !MayGoNegative(product) ? kBelowCommitted : kAccepted;
}

double StillOpen(const TagDocLine& ordered) {
  return std::max(0.0, ordered.ordered - ordered.shipped);
}

void AddOnOrder(TagProduct& product, double quantity) {
  product.onOrder = std::max(0.0, product.onOrder + quantity);
}

// Gives the change of what the order line still expects.
double Fill(TagDocLine& orderLine, double received) {
  const double before = StillOpen(orderLine);
  orderLine.shipped += received;
  orderLine.backOrdered = StillOpen(orderLine);
  return orderLine.backOrdered - before;
}

// Ships as much of `wanted` as there is.
void Ship(LineStock& stock, double wanted) {
  auto& [line, product, orderLine] = stock;
  const double available = std::max(0.0, product.onHand - product.committed + line.shipped);
  const double shipped = MayGoNegative(product) ? wanted : std::min(wanted, available);
  if (KeepsStock(product)) product.committed += shipped - line.shipped;
  line.shipped = shipped;
}

StockAnswer Receive(LineStock& stock, double received) {
  auto& [line, product, orderLine] = stock;
  const double more = received - line.shipped;
  const double openBefore = StillOpen(line);
  line.shipped = received;
  if (!KeepsStock(product)) return kAccepted;

  product.onHand += more;
  if (orderLine) {
    AddOnOrder(product, Fill(*orderLine, more));
    line.backOrdered = std::max(0.0, line.ordered - orderLine->shipped);
  } else if (line.orderLineId == 0 && line.ordered != 0) {
    // An order of an earlier version, received in place. A deleted order is on order no more.
    AddOnOrder(product, StillOpen(line) - openBefore);
  }
  return CheckCommitted(product);
}

// What a receipt's amount gives the stock that stood without it: all of it, unless the stock had
// gone on to be worth less than nothing without the receipt, as a return or a write-down since can
// leave it, when it gives no more than brings the stock to nothing.
double ValueGiven(const TagProduct& without, double quantity, double amount) {
  TagProduct with = without;
  with.onHand += quantity;
  with.valueOnHand += amount;
  return ProdWorthLessThanNothing(with) ? -without.valueOnHand : amount;
}

// What a return's amount takes from the stock that stood without it. A negative amount gives
// value back, and cannot take too much.
double ValueTaken(const TagProduct& without, double quantity, double amount) {
  if (amount < 0) return amount;
  return ProdValueTaken(without.onHand, without.valueOnHand, quantity, amount);
}

void UpdateAverageCost(TagProduct& product) {
  const double measures = ZqFxNumDivide(product.onHand, product.purchaseFraction);
  product.averageCost = ZqFxNumRound(ZqFxNumDivide(product.valueOnHand, measures), kCostDecimals);
}

}  // namespace

bool KeepsStock(const TagProduct& product) {
  return product.Tracking() != InventoryTracking::kNonInventory &&
         product.Tracking() != InventoryTracking::kService;
}

int FractionOf(DocKind kind, const TagDocLine& line) {
  return IsBilling(kind) ? line.salesFraction : line.purchaseFraction;
}

bool QtyFractionCheck(int fraction, std::string_view text) {
  const size_t point = text.rfind('.');
  return point == text.npos || LeadingInteger(text.substr(point + 1)) < std::max(fraction, 1);
}

StockAnswer StockOnOrderedChange(DocKind kind, LineStock& stock, double ordered) {
  auto& [line, product, orderLine] = stock;
  const double more = KeepsStock(product) ? ordered - line.ordered : 0;
  const double openBefore = StillOpen(line);
  line.ordered = ordered;
  switch (kind) {
    case DocKind::kPurchaseOrder:
      // What was received past the order never stood on order.
      if (KeepsStock(product)) AddOnOrder(product, StillOpen(line) - openBefore);
      return kAccepted;
    case DocKind::kMerchandiseReceived: return kAccepted;
    case DocKind::kInvoice: Ship(stock, ordered); return kAccepted;
    case DocKind::kRecurringInvoice: line.shipped = ordered; return kAccepted;
    case DocKind::kPurchaseReturn: product.onHand -= more; break;
    case DocKind::kSalesReturn: product.committed -= more; break;
  }
  line.shipped = ordered;
  return CheckCommitted(product);
}

StockAnswer StockOnShippedChange(DocKind kind, LineStock& stock, double shipped) {
  if (kind == DocKind::kMerchandiseReceived) return Receive(stock, shipped);
  Ship(stock, shipped);
  return ZqFxNumEqual(stock.line.shipped, shipped, kCostDecimals) ? kAccepted : kCutToAvailable;
}

void CostUpdateOnReceipt(DocKind kind, HistorySlot year, LineStock& stock,
                         const TagDocLine& before) {
  auto& [line, product, orderLine] = stock;
  const bool receives = kind == DocKind::kMerchandiseReceived;
  const double sign = receives ? 1 : -1;
  // The line's units have moved already; its value is worked out anew from the stock without it,
  // so that a line corrected before it is left ends as the same line typed at once.
  TagProduct without = product;
  without.onHand -= sign * line.shipped;
  without.valueOnHand -= sign * before.StockValue();
  const double amount = line.extendedAmount;
  const double moved = receives ? ValueGiven(without, line.shipped, amount)
                                : ValueTaken(without, line.shipped, amount);
  line.beyondWorth = ZqFxNumRound(amount - moved);
  product.valueOnHand = without.valueOnHand + sign * moved;
  product.purchaseDollars[year] += ZqFxNumRound(sign * (amount - before.extendedAmount));
  product.purchaseUnits[year] += sign * (line.shipped - before.shipped);
  UpdateAverageCost(product);
}

StockAnswer DocLineReverseStock(DocKind kind, HistorySlot year, LineStock& stock) {
  auto& [line, product, orderLine] = stock;
  if (!KeepsStock(product)) return kAccepted;
  if (kind == DocKind::kPurchaseOrder) {
    AddOnOrder(product, -StillOpen(line));
    return kAccepted;
  }
  const DocKindInfo& info = DocKindOf(kind);
  const MovementKind movement = TranBiPoMovementKind(info.lines, info.docClass);
  // The line gives back exactly the value that it gave or took, whatever the stock has done since.
  if (TranBiPoApplyLineToProduct(movement, year, product, line) != PostingCode::kNone) {
    return kBelowCommitted;
  }
  // A receipt whose worth has gone since, by a return or a write-down, would take with it more
  // than the stock is worth.
  if (kind == DocKind::kMerchandiseReceived && ProdWorthLessThanNothing(product)) {
    return kWorthBelowNothing;
  }
  if (orderLine) AddOnOrder(product, Fill(*orderLine, -line.shipped));
  if (IsPurchasing(kind)) UpdateAverageCost(product);
  return kAccepted;
}
