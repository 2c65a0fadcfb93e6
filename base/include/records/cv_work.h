#pragma once

#include "base/include/records/cust_vend.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

struct TagAgingRecordBucket {
  Stored<int32_t> limit;  // the greatest age, in days past due
  Stored<double> amount;
};

// The aging of one customer or vendor as of a date, as a work file keeps it.
struct TagAgingRecord {
  Text<11> invoice;  // being aged
  Stored<int16_t> age;
  Stored<Date> oldestDate;
  Stored<Date> asOf;
  Stored<Date> lastInvoiceDate;
  Stored<Date> lastPaymentDate;
  Stored<double> balance;
  Stored<double> current;
  Stored<double> pastDue;
  Stored<double> creditLimit;
  Stored<double> creditAvailable;
  Stored<double> invoiceBalance;
  TagAgingRecordBucket buckets[10];
};
static_assert(sizeof(TagAgingRecord) == 197);
static_assert(offsetof(TagAgingRecord, balance) == 29);
static_assert(offsetof(TagAgingRecord, buckets) == 77);

// A customer or vendor that a statement, letter or label run has chosen, with its aging as of the
// run's date and how many copies it gets.
struct TagCVWorkRecord {
  TagCustVend party;
  TagAgingRecord aging;
  YesNo selected;
  Stored<int16_t> copies;
};
static_assert(sizeof(TagCVWorkRecord) == 970);
static_assert(offsetof(TagCVWorkRecord, aging) == 770);
static_assert(offsetof(TagCVWorkRecord, selected) == 967);
