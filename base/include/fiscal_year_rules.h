// How the two fiscal years are laid out, and what they must be like before they are saved.
#pragma once

#include <optional>

#include "base/include/records/periods.h"
#include "platform/values/message_id.h"

// Where each year's periods begin in TagPeriods::entries.
inline constexpr int kThisYear = 0;
inline constexpr int kNextYear = kMaxPeriods;

// Two years of open periods from that day. Twelve are months; any other number are equally long,
// with the odd days in the last.
TagPeriods PeriodsBuildTable(int periodsPerYear, Date firstDay);

enum class PeriodDay { kFirst, kLast };

struct PeriodFault {
  MessageId message;
  int index;  // with `day`, the date to mend
  PeriodDay day;
};
// The first place where the periods of the two years fail to follow one another day by day.
std::optional<PeriodFault> PeriodsTableCheck(const TagPeriods& periods);

// Whether the year's periods add up to twelve months.
bool IsFullYear(const TagPeriods& periods, int year);

struct PostedYears {
  bool thisYear = false;
  bool nextYear = false;
};
// The years that hold amounts, whose periods must then stay as they are: those in which some
// account has an amount or an entry waits to be posted, and this year also when some account keeps
// a budget or last year's amounts by its periods. When that cannot be told, the error box is shown
// and both count as posted.
PostedYears PeriodsCheckBalances(int periodsPerYear);
