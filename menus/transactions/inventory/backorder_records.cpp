#include "menus/transactions/inventory/backorder_records.h"

#include <algorithm>
#include <vector>

#include "base/include/messages.h"
#include "keys/documents.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "platform/values/numbers.h"

namespace {

// What fills have taken of it.
double Filled(const TagBackOrder& backOrder) {
  return std::max(0.0, backOrder.ordered - backOrder.shipped - backOrder.backOrdered);
}

// One record for each product, whatever number of lines it has.
std::vector<TagBackOrder> Wanted(const TagDocHdr& header, std::span<const TagDocLine> lines) {
  std::vector<TagBackOrder> wanted;
  for (const TagDocLine& line : lines) {
    if (!line.IsProduct() || ZqFxNumIsZero(line.backOrdered, kCostDecimals)) continue;
    const auto same = std::ranges::find(wanted, line.item.view(),
                                        [](const TagBackOrder& one) { return one.product.view(); });
    if (same == wanted.end()) {
      wanted.push_back(BackOrderOf(header, line));
      continue;
    }
    same->ordered += line.ordered;
    same->shipped += line.shipped;
    same->backOrdered += line.backOrdered;
  }
  return wanted;
}

}  // namespace

TagBackOrder BackOrderOf(const TagDocHdr& header, const TagDocLine& line) {
  TagBackOrder backOrder;
  backOrder.invoice = header.key.number;
  backOrder.product = line.item;
  backOrder.description = line.description;
  backOrder.customer = header.party;
  backOrder.salesperson = header.salesperson;
  backOrder.salesFraction = line.salesFraction;
  backOrder.purchaseFraction = line.purchaseFraction;
  backOrder.date = header.date;
  backOrder.discount = line.discount;
  backOrder.ordered = line.ordered;
  backOrder.shipped = line.shipped;
  backOrder.backOrdered = line.backOrdered;
  backOrder.price = line.price;
  return backOrder;
}

bool BackOrdersFollowInvoice(DocBooks& books, const TagDocHdr& header,
                             std::span<const TagDocLine> lines) {
  if (!books.Is(DocKind::kInvoice) || !books.tracksBackOrders) return true;
  std::vector<TagBackOrder> wanted =
      header.deleted ? std::vector<TagBackOrder>() : Wanted(header, lines);
  auto& file = books.backOrders;
  file.UseKey(BackOrderKey::kInvoice);
  Outcome outcome;
  auto walk = file.Matching(header.key.number);
  for (const TagBackOrder& stored : walk) {
    const auto match = std::ranges::find(
        wanted, stored.product.view(), [](const TagBackOrder& one) { return one.product.view(); });
    const double filled = Filled(stored);
    if (match == wanted.end() && ZqFxNumIsZero(filled, kCostDecimals)) {
      outcome = file.Delete();
    } else if (match == wanted.end()) {
      TagBackOrder closed = stored;
      closed.backOrdered = 0;
      outcome = file.Update(closed);
    } else {
      TagBackOrder now = *match;
      now.backOrdered = std::max(0.0, now.backOrdered - filled);
      outcome = file.Update(now);
      wanted.erase(match);
    }
    if (!outcome) break;
  }
  if (outcome) outcome = walk.outcome();
  for (const TagBackOrder& added : wanted) {
    if (!outcome) break;
    outcome = file.Insert(added);
  }
  file.UseKey(BackOrderKey::kCustomer);
  return Succeeded(outcome);
}

bool BackOrdersFollowInvoice(DocBooks& books, const TagDocHdr& header) {
  if (!books.Is(DocKind::kInvoice) || !books.tracksBackOrders) return true;
  if (header.deleted) return BackOrdersFollowInvoice(books, header, {});
  const auto lines = DocLinesRead(books, header.key);
  return lines && BackOrdersFollowInvoice(books, header, *lines);
}
