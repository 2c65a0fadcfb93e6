#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// One invoice or credit of a vendor in the selection of an AutoPay run. The run keeps them in a
// work file, which a later run may take as its preselection.
struct TagAutoPayInvoice {
  Stored<int32_t> recordNumber;  // given on insertion
  Text<11> invoice;
  Text<11> vendor;
  Text<41> vendorName;
  Stored<Date> dueDate;
  Stored<Date> discountDate;
  Stored<double> balance;  // negative for a credit
  Stored<double> discountAvailable;
  Stored<double> discountTaken;
  Stored<double> payment;
  char selected = 0;  // 1 when paid in this run
};
static_assert(sizeof(TagAutoPayInvoice) == 108);
static_assert(offsetof(TagAutoPayInvoice, dueDate) == 67);
static_assert(offsetof(TagAutoPayInvoice, payment) == 99);
