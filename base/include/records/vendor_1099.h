#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// What a vendor was paid in one calendar year.
struct TagVendor1099 {
  Text<11> vendor;
  Stored<int32_t> year;
  Stored<double> amount;
};
static_assert(sizeof(TagVendor1099) == 23);
