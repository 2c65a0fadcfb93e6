// What a change of a line does to its product's stock and cost. These only compute.
//
// Receipts and purchase returns move what is on hand. Invoices and sales returns only commit it,
// until they are posted, and orders only add to what is on order.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/doc_kind.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product.h"

// A line with the records that it changes.
struct LineStock {
  TagDocLine line;
  TagProduct product;                   // a service comes in this shape too
  std::optional<TagDocLine> orderLine;  // the one that a received line fills
};

// Not so for services and non-inventory products.
bool KeepsStock(const TagProduct& product);
// The units in the measure that the line is priced in.
int FractionOf(DocKind kind, const TagDocLine& line);
// Whether the digits after the point are fewer parts than make up a measure.
bool QtyFractionCheck(int fraction, std::string_view text);

// After kBelowCommitted and kWorthBelowNothing the records are half changed, and must be dropped.
enum class StockAnswer { kAccepted, kCutToAvailable, kBelowCommitted, kWorthBelowNothing };
StockAnswer StockOnOrderedChange(DocKind kind, LineStock& stock, double ordered);
StockAnswer StockOnShippedChange(DocKind kind, LineStock& stock, double shipped);

// For a receipt or purchase return whose line has been extended anew, and whose units have moved:
// the stock's worth, and what of the line's amount goes beyond it.
void CostUpdateOnReceipt(DocKind kind, HistorySlot year, LineStock& stock,
                         const TagDocLine& before);
// Takes back all that the line did to its product and its order line.
StockAnswer DocLineReverseStock(DocKind kind, HistorySlot year, LineStock& stock);
