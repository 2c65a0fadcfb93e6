#pragma once

#include "base/include/records/history.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

struct TagService {
  Text<15> code;
  Text<31> description;
  Text<6> department;
  Text<9> measure;
  Text<6> extraCode;  // on no screen, like the tax code
  Text<6> taxCode;
  Text<16> noteFile;
  YesNo taxable;
  YesNo commissionable;
  YesNo spareFlag;
  YesNo serialNumbers;
  Stored<int16_t> fraction;  // parts per measure
  Stored<Date> lastSaleDate;
  Stored<double> price;  // per measure
  Stored<double> secondPrice;
  History<double> salesDollars;
  History<double> salesUnits;  // in parts
};
static_assert(sizeof(TagService) == 195);
static_assert(offsetof(TagService, taxable) == 89);
static_assert(offsetof(TagService, salesDollars) == 115);
