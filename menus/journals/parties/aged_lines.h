// The arithmetic of the aging report: which lines count, with what sign, and in which column.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "base/include/catalogue.h"
#include "base/include/records/aging_schedule.h"
#include "base/include/records/open_invoice.h"

inline constexpr int kAgingColumns = TagAgingSchedule::kBucketCount;
using AgingBuckets = std::span<TagAgingBucket, kAgingColumns>;

enum class AgedBy : char { kDueDate = 'D', kInvoiceDate = 'T' };

struct AgingRules {
  FileNo ledger;  // the file of the open invoices
  AgingBuckets buckets;
  Date closingDate;
  AgedBy agedBy = AgedBy::kDueDate;
  bool includeFullyPaid = false;
  bool consolidateAdvances = true;
};

// The first bucket that breaks the run of days, which rises or falls as the first bucket does.
std::optional<int> AgingScheduleFault(AgingBuckets buckets);

// A discount taken is a line of its own, of OpenInvoiceType::kDiscount.
struct AgedLine {
  TagOpenInvoice item;
  bool reduces = false;
  double amount = 0;          // with its sign
  std::optional<int> bucket;  // none for an age that the schedule does not cover
  bool beginsInvoice = false;
  std::optional<double> invoiceBalance;  // on an invoice's last line
};

// `items` are those of one customer or vendor, invoice by invoice.
std::vector<AgedLine> AgeOpenItems(const AgingRules& rules, std::vector<TagOpenInvoice> items);

struct AgingTotals {
  void Add(const AgedLine& line) {
    total += line.amount;
    if (line.bucket) buckets[*line.bucket] += line.amount;
  }

  double total = 0;
  std::array<double, kAgingColumns> buckets{};
};
