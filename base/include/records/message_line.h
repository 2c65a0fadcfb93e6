#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// One line of a numbered message. Line 0 is the message's header: its text is the number of lines
// in digits, its width that of the widest line.
struct TagMessageLine {
  Stored<int16_t> message;
  Stored<int16_t> line;
  Stored<int16_t> width;
  Text<78> text;
};
static_assert(sizeof(TagMessageLine) == 84);
static_assert(offsetof(TagMessageLine, text) == 6);
