#include "base/include/periods.h"
#include "base/include/records/terms.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

Date DayInMonthOf(Date month, int day) {
  return ZqFxDateSetDay(month, TermsDayOfMonth(day, month));
}

Date NextMonth(Date date) { return ZqFxDateAddMonths(date, 1); }

// A document belongs to the first closing day not before it, and its first deadline (the discount
// day, or else the due day) is the first one not before that closing day.
Date MonthOfFirstDeadline(const TagTerms& terms, Date date) {
  const Date month = date.day() <= TermsDayOfMonth(terms.closingDay, date) ? date : NextMonth(date);
  const int deadline = terms.discountDays != 0 ? terms.discountDays : terms.dueDays;
  const bool passed = TermsDayOfMonth(terms.closingDay, month) > TermsDayOfMonth(deadline, month);
  return passed ? NextMonth(month) : month;
}

DueDates ByDayOfMonth(const TagTerms& terms, Date date) {
  const Date month = MonthOfFirstDeadline(terms, date);
  DueDates dates{
      .due = DayInMonthOf(month, terms.dueDays),
      .discountUntil = terms.discountDays != 0 ? DayInMonthOf(month, terms.discountDays) : date};
  if (dates.discountUntil > dates.due) dates.due = NextMonth(dates.due);
  if (terms.nextMonth) dates.due = DayInMonthOf(NextMonth(dates.due), terms.dueDays);
  return dates;
}

DueDates ByNumberOfDays(const TagTerms& terms, Date date) {
  return {.due = ZqFxDateAddDays(date, terms.dueDays),
          .discountUntil = ZqFxDateAddDays(date, terms.discountDays)};
}

}  // namespace

int TermsDayOfMonth(int day, Date date) {
  if (date.none()) date = ZqFxDateCurrent();
  if (day == TagTerms::kLastDayOfMonth) return ZqFxMonthDays(date.year(), date.month());
  return day == 0 ? 1 : day;
}

DueDates TermsDueDates(const TagTerms& terms, Date date, double amount) {
  if (date.none()) date = ZqFxDateCurrent();
  DueDates dates = terms.type == TermsType::kNumberOfDays ? ByNumberOfDays(terms, date)
                                                          : ByDayOfMonth(terms, date);
  if (date <= dates.discountUntil)
    dates.discount = WidenFloat(terms.discountPercent) / 100 * amount;
  return dates;
}
