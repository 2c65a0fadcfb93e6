#include "menus/journals/parties/statement_items.h"

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

bool PrintsNegative(PartyKind kind, OpenInvoiceType type) {
  const OpenInvoiceType credit =
      kind == PartyKind::kCustomer ? OpenInvoiceType::kCreditMemo : OpenInvoiceType::kDebitMemo;
  return type == credit || type == OpenInvoiceType::kPayment || type == OpenInvoiceType::kDiscount;
}

void AddInvoice(const TagCVSelection& selection, std::span<const TagOpenInvoice> lines,
                std::vector<StatementItem>& items) {
  const FileNo ledger = LedgerOf(selection.files.kind).openInvoices;
  double balance = 0;
  for (const TagOpenInvoice& line : lines) balance += OpenInvBalanceChange(ledger, line);
  balance = ZqFxNumRound(balance);
  if (!selection.includePaidInvoices && ZqFxNumIsZero(balance)) return;

  const size_t first = items.size();
  const auto add = [&](const TagOpenInvoice& line) {
    StatementItem& item = items.emplace_back(StatementItem{line, line});
    if (PrintsNegative(selection.files.kind, line.type)) item.shown.amount = -line.amount;
    item.invoiceBalance = balance;
  };
  for (const TagOpenInvoice& line : lines) {
    add(line);
    if (line.type != OpenInvoiceType::kPayment || ZqFxNumIsZero(line.discountTaken)) continue;
    TagOpenInvoice discount = line;
    discount.type = OpenInvoiceType::kDiscount;
    discount.amount = line.discountTaken;
    discount.discountAvailable = 0;
    discount.discountTaken = 0;
    add(discount);
  }
  items[first].beginsInvoice = true;
  items.back().endsInvoice = true;
}

}  // namespace

std::optional<std::vector<StatementItem>> StatementItems(TagCVSelection& selection) {
  if (!selection.itemsRead) {
    selection.items.clear();
    auto walk = selection.files.items.Matching(selection.party().code);
    for (const TagOpenInvoice& line : walk) selection.items.push_back(line);
    if (walk.failed()) {
      MsgFileError(walk.error());
      return std::nullopt;
    }
    selection.itemsRead = true;
  }
  std::vector<TagOpenInvoice> lines = selection.items;
  std::erase_if(lines, [&](const TagOpenInvoice& line) { return *line.date > selection.date; });

  std::vector<StatementItem> items;
  for (auto first = lines.begin(); first != lines.end();) {
    const auto end = std::find_if(first, lines.end(), [&](const TagOpenInvoice& line) {
      return line.invoice != first->invoice;
    });
    AddInvoice(selection, {first, end}, items);
    first = end;
  }
  return items;
}
