#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// A warning that was acknowledged, and where and when.
struct TagWarning {
  Text<32> firstKey;
  Text<32> secondKey;
  Text<16> computer;
  Text<15> station;
  Text<22> stamp;
  Text<1024> text;
};
static_assert(sizeof(TagWarning) == 1141);
static_assert(offsetof(TagWarning, stamp) == 95);
