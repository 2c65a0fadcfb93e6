#pragma once

#include "base/include/records/periods.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

struct TagSalesperson {
  Text<6> code;
  Text<41> name;
  Text<12> employeeNumber;
  Text<37> territory;
  YesNo spareFlags[3];  // yes in a new record
  Stored<double> rate;
  Stored<double> amount;
  Stored<double> sales[kPeriodSlots];
  Stored<double> commissionable[kPeriodSlots];
  Text<41> email;
};
static_assert(sizeof(TagSalesperson) == 572);
static_assert(offsetof(TagSalesperson, rate) == 99);
static_assert(offsetof(TagSalesperson, commissionable) == 323);
