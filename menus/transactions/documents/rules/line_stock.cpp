#include "menus/transactions/documents/rules/line_stock.h"

#include "base/include/messages.h"
#include "base/include/serial_numbers.h"
#include "base/include/service_as_product.h"
#include "menus/transactions/documents/rules/keyed_records.h"
#include "messages/documents.h"
#include "messages/inventory.h"

namespace {

bool ChangesProduct(const DocBooks& books, const TagProduct& product) {
  return !books.Is(DocKind::kRecurringInvoice) && KeepsStock(product);
}

std::optional<TagProduct> ReadItem(DocBooks& books, const TagDocLine& line) {
  if (line.kind == DocLineKind::kService) {
    const auto service = DocRecordFetch(books.services, line.item, Msg::kItemNotFound);
    return service ? std::optional(ProdFromServiceRecord(*service)) : std::nullopt;
  }
  const auto product = DocRecordFetch(books.products, line.item, Msg::kProductNotFound);
  if (!product || !ChangesProduct(books, *product)) return product;
  return DocRecordFetch(books.products, line.item, Msg::kProductNotFound, Lock::kMultiple);
}

// Whether the line's item is no longer on file; nothing when it cannot be read.
std::optional<bool> ItemIsGone(DocBooks& books, const TagDocLine& line) {
  const Outcome found = line.kind == DocLineKind::kService
                            ? Outcome(books.services.Peek(line.item))
                            : Outcome(books.products.Peek(line.item));
  if (found.missing()) return true;
  return Succeeded(found) ? std::optional(false) : std::nullopt;
}

bool DocOrderLineRead(DocBooks& books, LineStock& stock) {
  if (!books.Is(DocKind::kMerchandiseReceived) || stock.line.orderLineId == 0) return true;
  const auto orderLine = books.orderLines.Find(stock.line.orderLineId, Lock::kMultiple);
  if (orderLine && orderLine->item == stock.line.item) stock.orderLine = *orderLine;
  return orderLine.missing() || Succeeded(orderLine);
}

}  // namespace

std::optional<LineStock> LineStockRead(DocBooks& books, const TagDocLine& line) {
  const auto product = ReadItem(books, line);
  if (!product) return std::nullopt;
  LineStock stock{line, *product};
  return DocOrderLineRead(books, stock) ? std::optional(stock) : std::nullopt;
}

bool LineStockWrite(DocBooks& books, const LineStock& stock) {
  if (!ChangesProduct(books, stock.product)) return true;
  return DocRecordReplace(books.products, stock.product.code, stock.product) &&
         (!stock.orderLine ||
          DocRecordReplace(books.orderLines, stock.orderLine->orderLineId, *stock.orderLine));
}

bool DocLineReverse(DocBooks& books, HistorySlot year, const TagDocLine& line) {
  if (!line.IsAmountLine() || books.Is(DocKind::kRecurringInvoice)) return true;
  const auto gone = ItemIsGone(books, line);
  if (!gone) return false;
  // An item that was deleted since has no stock left for the line to give back.
  if (!*gone) {
    auto stock = LineStockRead(books, line);
    if (!stock) return false;
    switch (DocLineReverseStock(books.kind, year, *stock)) {
      case StockAnswer::kBelowCommitted: MsgShow(Msg::kStockBelowCommitted); return false;
      case StockAnswer::kWorthBelowNothing: MsgShow(Msg::kReceiptWorthGoneSince); return false;
      default: break;
    }
    if (!LineStockWrite(books, *stock)) return false;
  }
  return line.serialLinkId == 0 || SerialDeleteDocLines(line.serialLinkId) == Status::kOk;
}

TagDocLine DocLineEmptied(TagDocLine line) {
  line.ordered = line.shipped = line.backOrdered = 0;
  line.price = line.unitCost = line.weight = 0;
  line.extendedAmount = line.extendedCost = line.discount.amount = line.beyondWorth = 0;
  for (TagLineTax& tax : line.taxes) tax.amount = 0;
  line.serialLinkId = 0;
  return line;
}
