#include "base/include/periods.h"
#include "base/include/settings.h"
#include "tests/base/business/fiscal_years.h"
#include "tests/base/core/files/files_test.h"

namespace {

class PeriodChecksTest : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    Create(FileNo::kGeneral);
    TagPeriods periods = FiscalYears(Date(2026, 1, 1), 12);
    periods.entries[0].status = PeriodStatus::kClosed;
    periods.entries[2].status = PeriodStatus::kCurrent;
    periods.currentPeriod = 3;
    Save(periods);
    ZqFxDateSetCurrent(Date(2026, 3, 5));
  }
};

TEST_F(PeriodChecksTest, DescribesADateWithoutAWordUnlessAskedToCheck) {
  const TagPeriodBlock today = PeriodOfDate(kCheckForEntry);
  EXPECT_TRUE(today);
  EXPECT_EQ(today.period.lastDay, Date(2026, 3, 31));
  EXPECT_EQ(today.nextYearStart, Date(2027, 1, 1));
  EXPECT_EQ(today.activeInvoicing.number, 0);

  const TagPeriodBlock closed = PeriodOfDate(kCheckInFiscalYears, Date(2026, 1, 31));
  EXPECT_TRUE(closed);
  EXPECT_EQ(closed.status, PeriodStatus::kClosed);

  const TagPeriodBlock outside = PeriodOfDate(kCheckNothing, Date(2028, 1, 1));
  EXPECT_EQ(outside.answer, PeriodAnswer::kOutsideYears);
  EXPECT_TRUE(outside.afterLastPeriod);
  EXPECT_EQ(outside.period.index, kNoPeriodIndex);
  EXPECT_EQ(outside.period.firstDay, Date(2026, 3, 5));
}

TEST_F(PeriodChecksTest, TheEarliestMarkedPeriodIsTheActiveOne) {
  using enum InvoicingAction;
  SettingsFile general;
  ASSERT_TRUE(general.Open());
  for (const int number : {14, 4, 6})
    ASSERT_TRUE(PeriodSetActiveInvoice(general, kMarkActive, number));
  EXPECT_EQ(PeriodSetActiveInvoice(general, kCheckActive, 4), 4);

  ASSERT_TRUE(PeriodSetActiveInvoice(general, kMarkInactive, 4));
  EXPECT_EQ(PeriodOfDate(kCheckNothing).activeInvoicing.lastDay, Date(2026, 6, 30));

  ASSERT_TRUE(PeriodSetActiveInvoice(general, kClearFrom, 6));
  EXPECT_EQ(PeriodSetActiveInvoice(general, kFindActive, 0), kNoActivePeriod);
  for (const int number : {0, 26})
    EXPECT_FALSE(PeriodSetActiveInvoice(general, kMarkActive, number));
}

}  // namespace
