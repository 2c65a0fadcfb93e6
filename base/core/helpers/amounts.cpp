#include "base/include/amounts.h"

#include "platform/values/numbers.h"

namespace {

template <class T>
void ShiftYears(History<T>& history) {
  using enum HistorySlot;
  history[kYearBeforeLast] = history[kLastYear];
  history[kLastYear] = history[kThisYear];
  history[kThisYear] = history[kNextYear];
  history[kNextYear] = T{};
}

}  // namespace

double AmountDifference(double from, double to) {
  if (ZqFxNumIsZero(from)) return to;
  return ZqFxNumIsZero(to) ? -from : to - from;
}

double AmountDifferenceOrZero(double from, double to) {
  return ZqFxNumEqual(from, to) ? 0 : AmountDifference(from, to);
}

void YearEndShiftAmounts(History<double>& history) { ShiftYears(history); }

void YearEndShiftCounts(History<int32_t>& history) { ShiftYears(history); }
