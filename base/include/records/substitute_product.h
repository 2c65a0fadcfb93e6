#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// One of the products that may be sold in place of another.
struct TagAltProduct {
  Text<15> product;
  Stored<int16_t> sequence;  // from 0
  Text<15> substitute;
  Text<31> description;  // the substitute's, when the line was entered
};
static_assert(sizeof(TagAltProduct) == 63);
static_assert(offsetof(TagAltProduct, substitute) == 17);
