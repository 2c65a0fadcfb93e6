#pragma once

#include "base/include/records/open_invoice.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// A line of a customer's or vendor's history, which outlives the open invoice that it copies.
struct TagHistDetail {
  TagOpenInvoice line;
  Text<7> journal;
  Text<11> sourceNumber;  // of the transaction or document
  Stored<double> tax1;    // the two taxes of a billing or purchasing document
  Stored<double> tax2;
};
static_assert(sizeof(TagHistDetail) == 157);
static_assert(offsetof(TagHistDetail, tax1) == 141);

// The totals of the history lines of one invoice. Its type and first three dates are those of the
// main line.
struct TagHistSummary {
  Text<11> code;
  Text<11> invoice;
  Text<6> salesperson;
  OpenInvoiceType type{};
  Stored<int32_t> mainLineId;
  Stored<int32_t> lastPaymentLineId;
  Stored<Date> date;
  Stored<Date> discountDate;
  Stored<Date> dueDate;
  Stored<Date> lastPaymentDate;
  Stored<double> charges;
  Stored<double> payments;
  Stored<double> discountTaken;
  Stored<double> balance;
  Stored<double> cost;
  Stored<double> commissionable;
  Stored<double> tax1;
  Stored<double> tax2;
  Stored<double> discountAvailable;
};
static_assert(sizeof(TagHistSummary) == 125);
static_assert(offsetof(TagHistSummary, mainLineId) == 29);
static_assert(offsetof(TagHistSummary, charges) == 53);
static_assert(offsetof(TagHistSummary, cost) == 85);
