#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// Where one station left one window. The first three members are the key.
struct TagWindowPosition {
  Text<15> stationId;  // unpadded
  Text<50> window;     // unpadded
  uint8_t variant = 0;
  Stored<int32_t> x;
  Stored<int32_t> y;
  Stored<int32_t> width;
  Stored<int32_t> height;
  Reserved<260> reserved;
};
static_assert(sizeof(TagWindowPosition) == 342);
static_assert(offsetof(TagWindowPosition, x) == 66);
