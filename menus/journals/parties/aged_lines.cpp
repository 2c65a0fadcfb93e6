#include "menus/journals/parties/aged_lines.h"

#include <algorithm>
#include <cmath>

#include "base/include/open_invoices.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using Items = std::span<const TagOpenInvoice>;

double BalanceOf(const AgingRules& rules, Items items) {
  TagOpenInvoice total;
  for (const TagOpenInvoice& item : items) {
    OpenInvAddLineToTotal(rules.ledger, rules.closingDate, total, item);
  }
  return total.amount;
}

// One line for them all. Their discounts are in its amount, and must not be taken off again.
TagOpenInvoice Consolidated(const AgingRules& rules, Items advances) {
  const auto typeOr = [&](OpenInvoiceType type, OpenInvoiceType otherwise) {
    const bool present = std::ranges::count(advances, type, &TagOpenInvoice::type) > 0;
    return present ? type : otherwise;
  };
  const double balance = BalanceOf(rules, advances);
  TagOpenInvoice line = advances.front();
  line.amount = std::abs(balance);
  line.discountTaken = 0;
  line.type = ZqFxNumIsNegative(balance)
                  ? typeOr(OpenInvoiceType::kPayment, OpenInvReducingMemo(rules.ledger))
                  : typeOr(OpenInvoiceType::kInvoice, OpenInvRaisingMemo(rules.ledger));
  if (!std::ranges::all_of(advances, OpenInvIsPosted)) line.status = OpenInvoiceStatus::kOrder;
  return line;
}

void ConsolidateAdvances(const AgingRules& rules, std::vector<TagOpenInvoice>& items) {
  for (auto first = items.begin(); first != items.end(); ++first) {
    const auto end = std::find_if_not(first, items.end(), OpenInvIsAdvance);
    if (end - first < 2) continue;
    *first = Consolidated(rules, {first, end});
    items.erase(first + 1, end);
  }
}

std::optional<int> BucketOf(const AgingRules& rules, const TagOpenInvoice& firstLine) {
  const Date date = rules.agedBy == AgedBy::kDueDate ? firstLine.dueDate : firstLine.date;
  const int days = DaysBetween(date, rules.closingDate);
  for (int bucket = kAgingColumns - 1; bucket >= 0; --bucket) {
    const int from = rules.buckets[bucket].fromDays;
    const int to = rules.buckets[bucket].toDays;
    if (std::min(from, to) <= days && days <= std::max(from, to)) return bucket;
  }
  return std::nullopt;
}

// What an invoice's lines are set against takes the column of its first line. Another invoice
// line under the same number, such as a second receipt of one purchase order, falls due on its
// own date and is aged from it.
std::optional<int> LineBucket(const AgingRules& rules, Items invoice, const TagOpenInvoice& item,
                              std::optional<int> invoiceBucket) {
  const bool another = &item != &invoice.front() && item.type == OpenInvoiceType::kInvoice;
  return another ? BucketOf(rules, item) : invoiceBucket;
}

void AddInvoice(const AgingRules& rules, Items invoice, std::vector<AgedLine>& lines) {
  const std::optional<int> bucket = BucketOf(rules, invoice.front());
  const size_t first = lines.size();
  double balance = 0;
  const auto add = [&](const TagOpenInvoice& item, std::optional<int> column) {
    const bool reduces =
        item.type == OpenInvoiceType::kDiscount || OpenInvIsReducing(rules.ledger, item);
    lines.push_back({item, reduces, reduces ? -item.amount : *item.amount, column});
    balance += lines.back().amount;
  };
  for (const TagOpenInvoice& line : invoice) {
    const std::optional<int> column = LineBucket(rules, invoice, line, bucket);
    add(line, column);
    if (ZqFxNumIsZero(line.discountTaken)) continue;
    TagOpenInvoice discount = line;
    discount.type = OpenInvoiceType::kDiscount;
    discount.amount = line.discountTaken;
    add(discount, column);
  }
  lines[first].beginsInvoice = true;
  lines.back().invoiceBalance = balance;
}

}  // namespace

std::optional<int> AgingScheduleFault(AgingBuckets buckets) {
  const int step = buckets.front().fromDays < buckets.front().toDays ? 1 : -1;
  for (int i = 0; i < kAgingColumns; ++i) {
    const bool follows = i == 0 || buckets[i].fromDays == buckets[i - 1].toDays + step;
    if (!follows || (buckets[i].toDays - buckets[i].fromDays) * step <= 0) return i;
  }
  return std::nullopt;
}

std::vector<AgedLine> AgeOpenItems(const AgingRules& rules, std::vector<TagOpenInvoice> items) {
  std::erase_if(items, [&](const TagOpenInvoice& item) { return *item.date > rules.closingDate; });
  if (rules.consolidateAdvances) ConsolidateAdvances(rules, items);

  std::vector<AgedLine> lines;
  lines.reserve(items.size());
  for (auto first = items.begin(); first != items.end();) {
    const auto end = std::find_if(first, items.end(), [&](const TagOpenInvoice& item) {
      return item.invoice != first->invoice;
    });
    const Items invoice(first, end);
    if (rules.includeFullyPaid || !ZqFxNumIsZero(BalanceOf(rules, invoice))) {
      AddInvoice(rules, invoice, lines);
    }
    first = end;
  }
  return lines;
}
