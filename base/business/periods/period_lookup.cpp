#include <algorithm>

#include "base/include/periods.h"
#include "platform/values/calendar.h"

namespace {

template <class Test>
std::optional<Period> FirstPeriod(const TagPeriods& periods, Test test) {
  for (int number = 1; number <= 2 * PeriodsPerYear(periods); ++number) {
    const PeriodSlot slot = PeriodIndexOfNumber(number, periods);
    const TagPeriodEntry& entry = periods.entries[slot.index];
    if (test(entry))
      return Period{number, slot.index, slot.nextYear, entry.firstDay, entry.lastDay};
  }
  return std::nullopt;
}

std::optional<Period> PeriodHolding(Date date, const TagPeriods& periods) {
  if (date.none()) return std::nullopt;
  return FirstPeriod(periods, [date](const TagPeriodEntry& entry) {
    return *entry.firstDay <= date && date <= *entry.lastDay;
  });
}

}  // namespace

int PeriodsPerYear(const TagPeriods& periods) {
  return std::clamp<int>(periods.periodsPerYear, 0, kMaxPeriods);
}

PeriodSlot PeriodIndexOfNumber(int number, const TagPeriods& periods) {
  const int count = PeriodsPerYear(periods);
  if (number <= count) return {number - 1, false};
  return {kMaxPeriods + number - count - 1, true};
}

std::optional<PeriodSlot> PeriodIndexOfDate(Date date, const TagPeriods& periods) {
  const auto period = PeriodHolding(date, periods);
  if (!period) return std::nullopt;
  return PeriodSlot{period->index, period->nextYear};
}

int PeriodNumberOfDate(Date date, const TagPeriods& periods) {
  return PeriodHolding(date, periods).value_or(Period{}).number;
}

Period PeriodLookupDate(Date date, const TagPeriods& periods) {
  const Date firstDay = periods.entries[0].firstDay;
  if (firstDay.none() || date < firstDay) return {.number = kBeforeFirstPeriod};
  if (const auto period = PeriodHolding(date, periods)) return *period;

  const Date lastDay = periods.entries[kMaxPeriods + PeriodsPerYear(periods) - 1].lastDay;
  return {.number = date > lastDay ? kAfterLastPeriod : kBetweenPeriods};
}

Period PeriodActiveInvoice(const TagPeriods& periods) {
  const auto active = FirstPeriod(periods, [](const TagPeriodEntry& entry) {
    return entry.invoicing == InvoicingMark::kActive;
  });
  return active.value_or(Period{.number = kNoActivePeriod});
}

int32_t PeriodStampOfDate(Date date, const TagPeriods& periods) {
  const auto period = PeriodHolding(date, periods);
  if (!period) return 0;
  // By its first day, so that a period across New Year has a single stamp.
  return ZqFxPeriodStamp(period->firstDay.year(), period->index % kMaxPeriods + 1);
}

std::string_view DateMonthAbbrev(Date date) { return MonthAbbreviation(date.month()); }
