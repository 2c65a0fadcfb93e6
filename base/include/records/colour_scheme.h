#pragma once

#include "platform/values/stored.h"

struct TagColourScheme {
  // Text attributes: the background in the high nibble, the foreground in the low.
  struct Entry {
    uint8_t attributes[5]{};
  };

  Entry entries[9];
  Reserved<5> reserved;
};
static_assert(sizeof(TagColourScheme) == 50);
