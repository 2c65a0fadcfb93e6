// Deleting a document's lines, and taking back what they did to stock and orders.
#include <algorithm>

#include "base/business/ledger/removal.h"
#include "base/include/periods.h"
#include "base/include/purchase_link.h"
#include "keys/documents.h"
#include "platform/values/numbers.h"

namespace {

using enum MovementKind;

// The units and the value that the line moved, and what it cost in the year's purchases.
void AddStock(TagProduct& product, HistorySlot year, double sign, double quantity,
              const TagDocLine& line) {
  product.onHand += sign * quantity;
  product.purchaseUnits[year] += sign * quantity;
  product.valueOnHand += sign * line.StockValue();
  product.purchaseDollars[year] += sign * line.extendedAmount;
}

void AddOnOrder(TagProduct& product, double quantity) {
  product.onOrder = std::max(0.0, product.onOrder + quantity);
}

bool KeepsStock(const TagDocLine& line) {
  return line.kind == DocLineKind::kProduct || line.kind == DocLineKind::kNegativeProduct;
}

}  // namespace

MovementKind TranBiPoMovementKind(FileNo linesFile, DocClass docClass) {
  const bool billing = linesFile == FileNo::kBillingLines;
  if (docClass == DocClass::kOrder) return kOrdered;
  if (docClass == DocClass::kInvoice) return billing ? kInvoiced : kReceived;
  return billing ? kSalesReturn : kPurchaseReturn;
}

HistorySlot TranBiPoYearSlot(Date date) {
  const bool nextYear = !date.none() && PeriodOfDate(kCheckNothing, date).period.nextYear;
  return nextYear ? HistorySlot::kNextYear : HistorySlot::kThisYear;
}

PostingCode TranBiPoApplyLineToProduct(MovementKind movement, HistorySlot year, TagProduct& product,
                                       const TagDocLine& line) {
  return TranBiPoApplyLineToProduct(movement, year, product, line, PurchLink());
}

PostingCode TranBiPoApplyLineToProduct(MovementKind movement, HistorySlot year, TagProduct& product,
                                       const TagDocLine& line, const PurchLink& link) {
  const double quantity =
      movement == kReceived || movement == kInvoiced ? line.shipped : line.ordered;
  const bool lowersAvailable = movement == kReceived || movement == kSalesReturn;
  if (lowersAvailable && product.Tracking() == InventoryTracking::kNormal &&
      ZqFxNumCompare(product.onHand - quantity, product.committed, kCostDecimals) < 0) {
    return PostingCode::kBelowCommitted;
  }
  switch (movement) {
    case kOrdered: AddOnOrder(product, -quantity); break;
    case kReceived:
      AddStock(product, year, -1, quantity, line);
      if (link.line) {
        AddOnOrder(product, std::min(quantity, link.line->ordered - link.line->shipped));
      }
      break;
    case kPurchaseReturn: AddStock(product, year, 1, quantity, line); break;
    case kInvoiced: product.committed -= quantity; break;
    case kSalesReturn: product.committed += quantity; break;
  }
  return PostingCode::kNone;
}

TagPostError TranBiPoUpdateProduct(RecordFile<TagProduct>& products, MovementKind movement,
                                   HistorySlot year, const TagDocLine& line,
                                   const PurchLink& link) {
  auto product = products.Find(line.item, Lock::kMultiple);
  if (!product) return {product, line.item};
  const PostingCode refusal = TranBiPoApplyLineToProduct(movement, year, *product, line, link);
  TagPostError updated = refusal == PostingCode::kNone
                             ? TagPostError(products.Update(*product), line.item)
                             : TagPostError(refusal, line.item);
  products.Unlock();
  return updated;
}

TagPostError TranBiPoDeleteLines(RecordFile<TagDocLine>& lines, RecordFile<TagProduct>& products,
                                 FileNo linesFile, const TagDocKey& key, Date date,
                                 const ProductCallback& updateProduct) {
  lines.UseKey(BillingLineKey::kLine);
  const KeyValue document{key.docClass, key.number, key.sequence};
  if (!updateProduct) return DeleteTranLines(lines, document, key.number);

  const MovementKind movement = TranBiPoMovementKind(linesFile, key.docClass);
  const HistorySlot year = TranBiPoYearSlot(date);
  const bool fillsOrders = linesFile == FileNo::kPurchasingLines && movement == kReceived;
  return DeleteTranLines(lines, document, key.number, [&](const TagDocLine& line) -> TagPostError {
    PurchLink link;
    if (fillsOrders) {
      if (auto read = PurchLinkRead(link, line.orderLineId); read.failed())
        return {read, line.item};
    }
    if (link.line) {
      link.line->shipped -= line.shipped;
      link.line->backOrdered = link.line->ordered - link.line->shipped;
    }
    if (KeepsStock(line)) {
      auto updated = updateProduct(products, movement, year, line, link);
      if (updated.failed()) return updated;
    }
    return {PurchLinkWrite(link, {.line = true}), line.item};
  });
}
