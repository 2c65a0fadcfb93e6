#include "base/include/aging.h"

#include <algorithm>
#include <cstdint>

#include "base/include/records/cust_vend.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

TagAging AgingInit(Date asOf, int bucketDays, int bucketCount) {
  TagAging aging;
  aging.asOf = asOf;
  const int count = std::clamp(bucketCount, 1, kMaxAgingBuckets);
  for (int i = 0; i < count; ++i) aging.buckets[i].limit = (i + 1) * bucketDays;
  aging.buckets[count - 1].limit = kNoAgeLimit;
  return aging;
}

void AgingStartCV(TagAging& aging, const TagCustVend& party) {
  aging = {.asOf = aging.asOf,
           .creditLimit = party.creditLimit,
           .availableCredit = party.creditLimit,
           .buckets = aging.buckets};
  for (AgingBucket& bucket : aging.buckets) bucket.amount = 0;
}

bool AgingAddLine(TagAging& aging, const TagOpenInvoice& line, FileNo file) {
  if (*line.date > aging.asOf || line.type == OpenInvoiceType::kDiscount) return false;
  if (line.invoice != aging.invoice) {
    AgingFlushInvoice(aging);
    aging.invoice = line.invoice;
    aging.invoiceBalance = 0;
    aging.oldestDate = kNoDate;
  }

  const double change = OpenInvBalanceChange(file, line);
  aging.balance += change;
  aging.invoiceBalance += change;
  aging.availableCredit = aging.creditLimit - aging.balance;
  AgingSetOldestDate(aging, line, file);
  if (OpenInvIsDefining(file, line)) {
    aging.lastInvoiceDate = std::max(aging.lastInvoiceDate, *line.date);
  } else if (line.type == OpenInvoiceType::kPayment) {
    aging.lastPaymentDate = std::max(aging.lastPaymentDate, *line.date);
  }
  return true;
}

void AgingSetOldestDate(TagAging& aging, const TagOpenInvoice& line, FileNo file) {
  const bool defining = OpenInvIsDefining(file, line);
  const bool takesOver = aging.oldestDate.none()
                             ? defining || line.type == OpenInvoiceType::kFinanceCharge
                             : defining && *line.dueDate < aging.oldestDate;
  if (takesOver) aging.oldestDate = line.dueDate;
  aging.age = aging.oldestDate.none() ? 0 : std::max(DaysBetween(aging.oldestDate, aging.asOf), 0);
}

bool AgingFlushInvoice(TagAging& aging) {
  const double balance = aging.invoiceBalance;
  if (ZqFxNumIsZero(balance)) return false;
  if (aging.oldestDate.none() || aging.oldestDate >= aging.asOf || balance < 0) {
    aging.notAged += balance;
    aging.age = 0;
    return true;
  }
  aging.aged += balance;
  for (AgingBucket& bucket : aging.buckets) {
    if (bucket.limit < aging.age) continue;
    bucket.amount += balance;
    break;
  }
  return true;
}

TagAgingRecord AgingToRecord(const TagAging& aging) {
  TagAgingRecord record;
  record.invoice = aging.invoice;
  record.age = static_cast<int16_t>(std::clamp(aging.age, 0, int{INT16_MAX}));
  record.oldestDate = aging.oldestDate;
  record.asOf = aging.asOf;
  record.lastInvoiceDate = aging.lastInvoiceDate;
  record.lastPaymentDate = aging.lastPaymentDate;
  record.balance = aging.balance;
  record.current = aging.notAged;
  record.pastDue = aging.aged;
  record.creditLimit = aging.creditLimit;
  record.creditAvailable = aging.availableCredit;
  record.invoiceBalance = aging.invoiceBalance;
  for (size_t i = 0; i < aging.buckets.size(); ++i) {
    record.buckets[i] = {aging.buckets[i].limit, aging.buckets[i].amount};
  }
  return record;
}

TagAging AgingFromRecord(const TagAgingRecord& record) {
  TagAging aging;
  aging.invoice = record.invoice;
  aging.age = record.age;
  aging.oldestDate = record.oldestDate;
  aging.asOf = record.asOf;
  aging.lastInvoiceDate = record.lastInvoiceDate;
  aging.lastPaymentDate = record.lastPaymentDate;
  aging.balance = record.balance;
  aging.notAged = record.current;
  aging.aged = record.pastDue;
  aging.creditLimit = record.creditLimit;
  aging.availableCredit = record.creditAvailable;
  aging.invoiceBalance = record.invoiceBalance;
  for (size_t i = 0; i < aging.buckets.size(); ++i) {
    aging.buckets[i] = {record.buckets[i].limit, record.buckets[i].amount};
  }
  return aging;
}
