#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

struct TagWeightUnit {
  Text<7> code;  // lower case
  Text<31> description;
  Stored<double> grams;  // in one unit
  YesNo isDefault;
};
static_assert(sizeof(TagWeightUnit) == 47);
static_assert(offsetof(TagWeightUnit, isDefault) == 46);
