#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// A key segment as the key-definition file holds it.
struct TagKeySegment {
  Stored<int16_t> position;  // the offset in the record, plus 1
  Stored<int16_t> length;
  Stored<uint16_t> flags;
  Reserved<4> reserved1;
  uint8_t type = 0;
  Reserved<5> reserved2;
};
static_assert(sizeof(TagKeySegment) == 16);
static_assert(offsetof(TagKeySegment, type) == 10);

// One segment of one key of a data file. The segments of a key are stored in their order.
struct TagKeyDefinition {
  Text<16> fileName;  // with its extension; case is ignored
  Reserved<2> reserved;
  Stored<int16_t> keyNumber;
  TagKeySegment segment;
};
static_assert(sizeof(TagKeyDefinition) == 36);
static_assert(offsetof(TagKeyDefinition, keyNumber) == 18);
