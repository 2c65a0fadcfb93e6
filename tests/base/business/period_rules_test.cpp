#include <gtest/gtest.h>

#include "base/include/periods.h"
#include "base/include/records/terms.h"
#include "tests/base/business/fiscal_years.h"

namespace {

TEST(Periods, NextYearIsNumberedOnButIndexedApart) {
  TagPeriods periods = FiscalYears(Date(2026, 1, 1), 4);
  periods.entries[1].lastDay = Date(2026, 6, 20);
  const struct {
    Date date;
    int number;
    int index;
  } cases[] = {{Date(2025, 12, 31), kBeforeFirstPeriod, kNoPeriodIndex},
               {Date(2026, 1, 1), 1, 0},
               {Date(2026, 6, 25), kBetweenPeriods, kNoPeriodIndex},
               {Date(2026, 12, 31), 4, 3},
               {Date(2027, 1, 1), 5, 13},
               {Date(2027, 12, 31), 8, 16},
               {Date(2028, 1, 1), kAfterLastPeriod, kNoPeriodIndex}};
  for (const auto& [date, number, index] : cases) {
    SCOPED_TRACE(date.number());
    const Period period = PeriodLookupDate(date, periods);
    EXPECT_EQ(period.number, number);
    EXPECT_EQ(period.index, index);
    EXPECT_EQ(period.nextYear, number > 4);
    EXPECT_EQ(PeriodNumberOfDate(date, periods), std::max(number, 0));
    EXPECT_EQ(PeriodIndexOfDate(date, periods).value_or(PeriodSlot{}).index, index);
  }
  periods.periodsPerYear = 13;
  EXPECT_EQ(PeriodIndexOfNumber(13, periods).index, 12);
  EXPECT_EQ(PeriodIndexOfNumber(14, periods).index, 13);
  EXPECT_EQ(PeriodIndexOfNumber(0, periods).index, kNoPeriodIndex);
}

TEST(Periods, ADamagedCountNeverLeadsOutsideTheEntries) {
  TagPeriods periods;
  for (const auto& [stored, count] : {std::pair{40, 13}, {-2, 0}, {4, 4}}) {
    periods.periodsPerYear = static_cast<int16_t>(stored);
    EXPECT_EQ(PeriodsPerYear(periods), count);
    for (int number = 1; number <= 2 * PeriodsPerYear(periods); ++number) {
      EXPECT_LT(PeriodIndexOfNumber(number, periods).index, kPeriodSlots) << number;
    }
  }
}

TEST(Periods, AStampHoldsAcrossNewYearAndTheYearEnd) {
  const TagPeriods periods = FiscalYears(Date(2026, 6, 1), 4);
  EXPECT_EQ(PeriodStampOfDate(Date(2026, 12, 1), periods), 202603);
  EXPECT_EQ(PeriodStampOfDate(Date(2027, 2, 28), periods), 202603);
  EXPECT_EQ(PeriodStampOfDate(Date(2027, 7, 1), periods), 202701);
  EXPECT_EQ(PeriodStampOfDate(Date(2027, 7, 1), FiscalYears(Date(2027, 6, 1), 4)), 202701);
  EXPECT_EQ(PeriodStampOfDate(Date(2026, 5, 31), periods), 0);
}

TEST(Terms, GiveTheDueAndDiscountDates) {
  const struct {
    char type;
    int16_t discountDay, dueDay, closingDay;
    bool nextMonth;
    int date, discountUntil, due;
  } cases[] = {
      {'N', 10, 30, 0, false, 20260125, 20260204, 20260224},
      {'D', 10, 30, 25, false, 20260125, 20260210, 20260228},
      {'D', 10, 30, 25, false, 20260126, 20260310, 20260330},
      {'D', 20, 30, 15, false, 20260115, 20260120, 20260130},
      {'D', 20, 10, 15, false, 20261216, 20270120, 20270210},  // due after the discount day
      {'D', 0, 10, 25, false, 20260120, 20260120, 20260210},
      {'D', 0, 99, 99, false, 20260210, 20260210, 20260228},
      {'D', 0, 99, 99, true, 20260210, 20260210, 20260331},
      {'D', 10, 99, 25, false, 20260126, 20260310, 20260331},  // the end of March, not February's
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(&row - cases);
    TagTerms terms{.type = TermsType{row.type},
                   .discountPercent = 2.1F,
                   .discountDays = row.discountDay,
                   .dueDays = row.dueDay,
                   .closingDay = row.closingDay};
    terms.nextMonth = row.nextMonth;
    const DueDates dates = TermsDueDates(terms, Date(row.date), 1000);
    EXPECT_EQ(dates.discountUntil.number(), row.discountUntil);
    EXPECT_EQ(dates.due.number(), row.due);
    EXPECT_DOUBLE_EQ(dates.discount, 21);
  }
}

}  // namespace
