#pragma once

#include "platform/values/text.h"

// What every record of the general file begins with: the key that names the setting. The rest of
// the record, and its length, is the setting's own.
struct TagSettingsHead {
  Text<16> key;
};
static_assert(sizeof(TagSettingsHead) == 16);
