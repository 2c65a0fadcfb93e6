#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// A column of the aging report. Its days run downwards, as in 60 to 31.
struct TagAgingBucket {
  Text<11> label;
  Stored<int16_t> fromDays;
  Stored<int16_t> toDays;
};

struct TagAgingSchedule {
  static constexpr int kBucketCount = 7;
  static constexpr std::string_view kKey = "0Schedule";

  Text<16> key{kKey};
  TagAgingBucket receivables[kBucketCount];
  TagAgingBucket payables[kBucketCount];
};
static_assert(sizeof(TagAgingSchedule) == 226);
static_assert(offsetof(TagAgingSchedule, payables) == 121);
