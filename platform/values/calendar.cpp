#include "platform/values/calendar.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace {

namespace chrono = std::chrono;

constexpr int kFirstYear = 1800;
constexpr int kLastYear = 9999;
constexpr chrono::sys_days kDayZero = chrono::year{kFirstYear - 1} / chrono::December / 31;
constexpr int32_t kLastDay =
    (chrono::sys_days{chrono::year{kLastYear} / chrono::December / 31} - kDayZero).count();

struct Moment {
  Date date;
  TimeOfDay time;
};

Moment fixedClock;
Date programDate;

Moment Now() {
  if (!fixedClock.date.none()) return fixedClock;
  constexpr int kTmBaseYear = 1900;
  constexpr long kNanosecondsPerMillisecond = 1'000'000;
  timespec now{};
  timespec_get(&now, TIME_UTC);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  return {Date(local.tm_year + kTmBaseYear, local.tm_mon + 1, local.tm_mday),
          {local.tm_hour, local.tm_min, local.tm_sec,
           static_cast<int>(now.tv_nsec / kNanosecondsPerMillisecond)}};
}

Date DayOfMonth(int year, int month, int day) {
  return Date(year, month, std::clamp(day, 1, ZqFxMonthDays(year, month)));
}

}  // namespace

int ZqFxMonthDays(int year, int month) {
  if (month < 1 || month > kMonthsInYear) return 0;
  return static_cast<int>(unsigned{(chrono::year{year} / month / chrono::last).day()});
}

bool ZqFxDateIsValid(Date date) {
  return date.year() >= kFirstYear && date.year() <= kLastYear && date.day() >= 1 &&
         date.day() <= ZqFxMonthDays(date.year(), date.month());
}

int32_t ZqFxDateToDays(Date date) {
  if (!ZqFxDateIsValid(date)) return 0;
  const chrono::sys_days day = chrono::year{date.year()} / date.month() / date.day();
  return static_cast<int32_t>((day - kDayZero).count());
}

Date ZqFxDaysToDate(int32_t days) {
  if (days <= 0) return kNoDate;
  const chrono::year_month_day date = kDayZero + chrono::days{std::min(days, kLastDay)};
  return Date(int{date.year()}, static_cast<int>(unsigned{date.month()}),
              static_cast<int>(unsigned{date.day()}));
}

Date ZqFxDateAddDays(Date date, int days) {
  if (!ZqFxDateIsValid(date)) return date;
  const int64_t sum = int64_t{ZqFxDateToDays(date)} + days;
  return ZqFxDaysToDate(static_cast<int32_t>(std::clamp<int64_t>(sum, 1, kLastDay)));
}

Date ZqFxDateAddMonths(Date date, int months) {
  if (!ZqFxDateIsValid(date)) return date;
  const int64_t sum = int64_t{date.year()} * kMonthsInYear + date.month() - 1 + months;
  const auto count = static_cast<int>(std::clamp<int64_t>(
      sum, int64_t{kFirstYear} * kMonthsInYear, (int64_t{kLastYear} + 1) * kMonthsInYear - 1));
  return DayOfMonth(count / kMonthsInYear, count % kMonthsInYear + 1, date.day());
}

Date ZqFxDateAddYears(Date date, int years) {
  return ZqFxDateAddMonths(date, std::clamp(years, -kLastYear, kLastYear) * kMonthsInYear);
}

Date ZqFxDateSetDay(Date date, int day) {
  return ZqFxDateIsValid(date) ? DayOfMonth(date.year(), date.month(), day) : date;
}

bool ZqFxDateSameMonth(Date first, Date last) {
  return ZqFxDateIsValid(first) && ZqFxDateAddDays(last, 1) == ZqFxDateAddYears(first, 1);
}

Date ZqFxDateYearStart() { return Date(ZqFxDateCurrent().year(), 1, 1); }

Date ZqFxDateToday() { return Now().date; }

TimeOfDay CurrentTime() { return Now().time; }

void FixClock(Date today, TimeOfDay time) { fixedClock = {today, time}; }

Date ZqFxDateCurrent() { return programDate.none() ? ZqFxDateToday() : programDate; }

void ZqFxDateSetCurrent(Date date) { programDate = date; }
