#pragma once

#include "base/include/records/periods.h"
#include "platform/values/calendar.h"

// Two open years of equal periods, each a whole number of months.
inline TagPeriods FiscalYears(Date start, int periodsPerYear) {
  TagPeriods periods;
  periods.periodsPerYear = static_cast<int16_t>(periodsPerYear);
  periods.currentPeriod = TagPeriods::kNoCurrentPeriod;
  for (const int firstIndex : {0, kMaxPeriods}) {
    for (int i = 0; i < periodsPerYear; ++i) {
      const Date next = ZqFxDateAddMonths(start, kMonthsInYear / periodsPerYear);
      periods.entries[firstIndex + i] = {
          PeriodStatus::kOpen, InvoicingMark::kInactive, {}, start, ZqFxDateAddPeriodEnd(next)};
      start = next;
    }
  }
  return periods;
}
