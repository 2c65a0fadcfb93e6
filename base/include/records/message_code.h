#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// A message for the foot of a document.
struct TagMessageCode {
  Text<6> code;
  YesNo isDefault;  // for billing; at most one message is
  Text<41> lines[3];
};
static_assert(sizeof(TagMessageCode) == 130);
