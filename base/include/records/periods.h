#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// Whatever is kept by period has room for the longest year twice: this year's periods from index 0
// and next year's from kMaxPeriods, however many periods the company really has.
inline constexpr int kMaxPeriods = 13;
inline constexpr int kPeriodSlots = 2 * kMaxPeriods;

enum class PeriodStatus : char {
  kOpen = 'O',
  kClosed = 'C',
  kCurrent = 'A',  // counts as open
};

enum class InvoicingMark : char { kActive = 'A', kInactive = 'I' };

struct TagPeriodEntry {
  PeriodStatus status{};
  InvoicingMark invoicing{};
  Text<7> name;
  Stored<Date> firstDay;
  Stored<Date> lastDay;
};
static_assert(sizeof(TagPeriodEntry) == 17);

// The fiscal calendar of this year and the next.
struct TagPeriods {
  static constexpr int16_t kNoCurrentPeriod = -1;
  static constexpr std::string_view kKey = "0Periods";

  Text<16> key{kKey};
  Stored<int16_t> periodsPerYear;  // 0 until the periods are set up
  Stored<int16_t> currentPeriod;   // a period number; when set, entry is restricted to it
  TagPeriodEntry entries[kPeriodSlots];
};
static_assert(sizeof(TagPeriods) == 462);
static_assert(offsetof(TagPeriods, entries[kMaxPeriods]) == 241);
