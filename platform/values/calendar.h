// The calendar: checks, arithmetic and text forms of dates, the clock and the program date.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/values/date.h"

inline constexpr int kMonthsInYear = 12;
// Two-digit years stand for the hundred years from this one on.
inline constexpr int kFirstShortYear = 1970;
// What a text that is no date at all reads as.
inline constexpr Date kUnreadableDate{-1};

// A real day of the years 1800 to 9999; "no date" is not valid.
bool ZqFxDateIsValid(Date date);
int ZqFxMonthDays(int year, int month);  // 0 for a month that does not exist
constexpr int ZqFxDateYear(Date date) { return date.year(); }
constexpr int ZqFxDateYearOf(Date date) { return date.year(); }
constexpr int ZqFxDateMonth(Date date) { return date.month(); }
constexpr int ZqFxDateDay(Date date) { return date.day(); }
// "Jan" to "Dec"; empty for a month that does not exist.
std::string_view MonthAbbreviation(int month);

// A running count of days. "No date" and dates that are not valid are day 0, before all others.
int32_t ZqFxDateToDays(Date date);
Date ZqFxDaysToDate(int32_t days);
inline int32_t DaysBetween(Date from, Date to) { return ZqFxDateToDays(to) - ZqFxDateToDays(from); }

// These leave a date that is not valid as it is. A day that the month lacks becomes its last.
Date ZqFxDateAddDays(Date date, int days);
Date ZqFxDateAddMonths(Date date, int months);
Date ZqFxDateAddYears(Date date, int years);
Date ZqFxDateSetDay(Date date, int day);
// The last day of a period, from the first day of the one that follows.
inline Date ZqFxDateAddPeriodEnd(Date nextStart) { return ZqFxDateAddDays(nextStart, -1); }

// In spite of its name: whether the two are the first and the last day of a full year.
bool ZqFxDateSameMonth(Date first, Date last);
// January 1 of the program date's year.
Date ZqFxDateYearStart();
// Names a fiscal period in stored records. `position` counts from 1 within its fiscal year.
constexpr int32_t ZqFxPeriodStamp(int year, int position) { return year * 100 + position; }

// The numbers are stored with merge variables.
enum class DateStyle : int16_t {
  kDefault = 0,
  kMonthDayYear = 1,      // 01/31/93
  kMonthDayLongYear = 2,  // 01/31/1993
  kMonthDayWords = 3,     // Jan. 31, 1993
  kDayMonthYear = 4,      // 31/01/93
  kDayMonthLongYear = 5,  // 31/01/1993
  kDayMonthWords = 6,     // 31 Jan., 1993
  kYearMonthDay = 7,      // 93/01/31
  kLongYearMonthDay = 8,  // 1993/01/31
  kYearMonthWords = 9,    // 1993 Jan., 31
};
// All three give an empty text for "no date".
std::string FormatDate(Date date, DateStyle style);
// MM/DD/YY, but with all four digits of a year that two would not bring back.
std::string ZqFxDateToText(Date date);
std::string ZqFxDateToTextLong(Date date);  // MM/DD/YYYY

// Reads M/D/YY and M/D/YYYY (with '/', '-' or '.'), MMDDYY and MMDDYYYY. A blank text or an empty
// mask gives "no date"; anything else that is no real day gives a date that is neither none nor
// valid.
Date ZqFxDateFromText(std::string_view text);
inline Date ZqFxDateParse(std::string_view text) { return ZqFxDateFromText(text); }

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};
// The host's local date and time, read afresh at each call.
Date ZqFxDateToday();
TimeOfDay CurrentTime();
std::string TimeToText(TimeOfDay time);  // 02:05:09 PM
// Stops the clock at that moment, so that a run can be repeated; "no date" lets it go again.
void FixClock(Date today, TimeOfDay time = {});

// The program date, which entries default to. It is today until another is set.
Date ZqFxDateCurrent();
void ZqFxDateSetCurrent(Date date);
