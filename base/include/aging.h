// Ages the open invoices of one customer or vendor after another.
//
//   TagAging aging = AgingInit(closingDate, 30, 4);
//   AgingStartCV(aging, customer);
//   for (const TagOpenInvoice& line : lines.Matching(customer.code)) AgingAddLine(aging, line,
//   file); AgingFlushInvoice(aging);
#pragma once

#include <array>

#include "base/include/open_invoices.h"
#include "base/include/records/cv_work.h"

inline constexpr int kMaxAgingBuckets = 10;
inline constexpr int32_t kNoAgeLimit = 30000000;

struct AgingBucket {
  int32_t limit = 0;  // the greatest age, in days past due
  double amount = 0;
};

struct TagAging {
  // Of the invoice whose lines are being added.
  Text<11> invoice;
  int age = 0;
  Date oldestDate;
  double invoiceBalance = 0;

  Date asOf;
  Date lastInvoiceDate;
  Date lastPaymentDate;
  double balance = 0;
  double notAged = 0;  // credits, and invoices not yet due
  double aged = 0;     // the sum of the buckets
  double creditLimit = 0;
  double availableCredit = 0;
  std::array<AgingBucket, kMaxAgingBuckets> buckets;
};

// Buckets of equal width, the last of them without a limit.
TagAging AgingInit(Date asOf, int bucketDays, int bucketCount);
void AgingStartCV(TagAging& aging, const TagCustVend& party);
// Lines come invoice by invoice. False for one that does not count: a later one, or a discount.
bool AgingAddLine(TagAging& aging, const TagOpenInvoice& line, FileNo file);
void AgingSetOldestDate(TagAging& aging, const TagOpenInvoice& line, FileNo file);
// Puts the invoice's balance into its bucket. AgingAddLine does so for all but the last invoice.
// False when there is no balance.
bool AgingFlushInvoice(TagAging& aging);
inline bool AgingIsReducing(FileNo file, const TagOpenInvoice& line) {
  return OpenInvIsReducing(file, line);
}

// The stored form, for a work file, and back.
TagAgingRecord AgingToRecord(const TagAging& aging);
TagAging AgingFromRecord(const TagAgingRecord& record);
