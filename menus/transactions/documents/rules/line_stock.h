// Reading and writing the records that a line changes, and undoing a line. Failures and refusals
// are shown. The locks stay until DocBooks::ReleaseItems.
#pragma once

#include "menus/transactions/documents/rules/entry_state.h"
#include "menus/transactions/documents/rules/stock_rules.h"

// The item of a product or service line as it is on file now, and for a receipt its order line.
// What the document can change is locked.
std::optional<LineStock> LineStockRead(DocBooks& books, const TagDocLine& line);
// The product and the order line; not the line itself.
bool LineStockWrite(DocBooks& books, const LineStock& stock);

// Takes back what a stored line did to its product, order line and serial numbers. The line and the
// totals stay. Call it inside a transaction.
bool DocLineReverse(DocBooks& books, HistorySlot year, const TagDocLine& line);
// The line without its quantities, amounts and serial numbers.
TagDocLine DocLineEmptied(TagDocLine line);
