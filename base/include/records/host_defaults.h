#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// The settings of the last billing export.
struct TagHostDefaults {
  static constexpr std::string_view kKey = "0HostDefaults";

  Text<16> key{kKey};
  Stored<int32_t> exportReference;
  Stored<Date> fromDate;
  Stored<Date> toDate;
  Text<260> outputPath;
  char fieldDelimiter = 0;
  char stringMarker = 0;
};
static_assert(sizeof(TagHostDefaults) == 290);
static_assert(offsetof(TagHostDefaults, outputPath) == 28);
