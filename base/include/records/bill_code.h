#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// A billing or purchasing code: a charge, such as freight, that is no product or service.
struct TagBillCode {
  Text<6> code;
  Text<41> description;
  Text<11> account;
  Reserved<12> reserved1;
  YesNo taxable;
  YesNo discountable;
  YesNo commissionable;  // never in a purchasing code
  Stored<double> amount;
  Reserved<8> reserved2;
};
static_assert(sizeof(TagBillCode) == 89);
static_assert(offsetof(TagBillCode, taxable) == 70);
