#include "platform/values/calendar.h"

#include <gtest/gtest.h>

namespace {

TEST(Calendar, ReadsWhatABookkeeperTypes) {
  const std::pair<const char*, int> cases[] = {{"03/05/26", 20260305},
                                               {"3/5/2026", 20260305},
                                               {"3-5-26", 20260305},
                                               {"03.05.26  ", 20260305},
                                               {" 3/ 5/26", 20260305},
                                               {"030526", 20260305},
                                               {"03052026", 20260305},
                                               {"12/31/69", 20691231},
                                               {"01/01/70", 19700101},
                                               {"02/29/00", 20000229},
                                               {"", 0},
                                               {"  /  /  ", 0}};
  for (const auto& [text, date] : cases) EXPECT_EQ(ZqFxDateFromText(text).number(), date) << text;
}

TEST(Calendar, ABadDateIsNeitherBlankNorValid) {
  for (const char* text : {"02/29/26", "02/29/1900", "13/01/26", "00/00/00", "00/00/0000", "3/5",
                           "03/05/  ", "3/5/202", "3/5/0026", "3/5/26/1", "30526", "FIRST"}) {
    const Date date = ZqFxDateFromText(text);
    EXPECT_FALSE(date.none() || ZqFxDateIsValid(date)) << text;
  }
}

TEST(Calendar, EveryDayComesBackFromItsTextAndItsCount) {
  Date previous(1959, 12, 31);
  for (Date date(1960, 1, 1); date.year() < 2102; date = ZqFxDateAddDays(date, 1)) {
    ASSERT_TRUE(ZqFxDateIsValid(date) && date > previous);
    ASSERT_EQ(ZqFxDateFromText(ZqFxDateToText(date)), date);
    previous = date;
  }
  EXPECT_EQ(DaysBetween(Date(2000, 1, 1), Date(2101, 1, 1)), 101 * 365 + 25);
  EXPECT_EQ(ZqFxDaysToDate(ZqFxDateToDays(kNoDate)), kNoDate);
}

TEST(Calendar, MonthsClampToTheirEnd) {
  EXPECT_EQ(ZqFxDateAddMonths(Date(2024, 1, 31), 1), Date(2024, 2, 29));
  EXPECT_EQ(ZqFxDateAddMonths(Date(2026, 1, 31), -2), Date(2025, 11, 30));
  EXPECT_EQ(ZqFxDateAddYears(Date(2024, 2, 29), 1), Date(2025, 2, 28));
  EXPECT_EQ(ZqFxDateSetDay(Date(2026, 4, 2), 31), Date(2026, 4, 30));
  EXPECT_EQ(ZqFxDateAddMonths(kNoDate, 1), kNoDate);
}

TEST(Calendar, KnowsAFullFiscalYear) {
  EXPECT_TRUE(ZqFxDateSameMonth(Date(2026, 1, 1), Date(2026, 12, 31)));
  EXPECT_TRUE(ZqFxDateSameMonth(Date(2023, 3, 1), Date(2024, 2, 29)));
  EXPECT_TRUE(ZqFxDateSameMonth(Date(2026, 4, 6), Date(2027, 4, 5)));
  EXPECT_FALSE(ZqFxDateSameMonth(Date(2026, 1, 1), Date(2026, 11, 30)));
}

TEST(Calendar, WritesEveryStyle) {
  const char* const texts[] = {"01/31/93",   "01/31/93",      "01/31/1993",    "Jan. 31, 1993",
                               "31/01/93",   "31/01/1993",    "31 Jan., 1993", "93/01/31",
                               "1993/01/31", "1993 Jan., 31", "01/31/93"};
  int16_t style = 0;
  for (const char* text : texts) EXPECT_EQ(FormatDate(Date(1993, 1, 31), DateStyle{style++}), text);
  EXPECT_EQ(ZqFxDateToText(kNoDate), "");
  EXPECT_EQ(TimeToText({0, 5, 9}), "12:05:09 AM");
  EXPECT_EQ(TimeToText({12, 0, 0}), "12:00:00 PM");
}

TEST(Calendar, TheProgramDateFollowsTheClockUntilItIsSet) {
  FixClock(Date(2026, 3, 5));
  EXPECT_EQ(ZqFxDateCurrent(), Date(2026, 3, 5));
  ZqFxDateSetCurrent(Date(2025, 12, 30));
  EXPECT_EQ(ZqFxDateYearStart(), Date(2025, 1, 1));
  EXPECT_EQ(ZqFxDateToday(), Date(2026, 3, 5));
}

}  // namespace
