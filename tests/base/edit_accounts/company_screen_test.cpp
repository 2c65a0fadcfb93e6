#include "base/include/company_screens.h"
#include "base/include/fiscal_year_rules.h"
#include "base/include/periods.h"
#include "base/include/records/account.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/company.h"
#include "base/include/settings_defaults.h"
#include "messages/company.h"
#include "messages/periods.h"
#include "tests/support/company_test.h"
#include "tests/support/ledger_entry.h"

namespace {

TEST(FiscalYearRules, AFaultPointsAtTheDateToMend) {
  using enum PeriodDay;
  const struct {
    int index;
    PeriodDay day;
    Date date;
    PeriodFault fault;
  } kCases[] = {
      {0, kFirst, kNoDate, {Msg::kPeriodDatesMissing, 0, kFirst}},
      {3, kFirst, kNoDate, {Msg::kNextPeriodStartMissing, 3, kFirst}},
      {2, kLast, {2026, 3, 30}, {Msg::kPeriodsOutOfSequence, 2, kLast}},
      {3, kFirst, {2026, 4, 2}, {Msg::kPeriodsOutOfSequence, 3, kFirst}},
      {2, kLast, {2025, 3, 31}, {Msg::kPeriodBeforeYearStart, 2, kLast}},
      {2, kLast, {2026, 2, 1}, {Msg::kPeriodsOutOfSequence, 2, kFirst}},
      {11, kLast, {2026, 12, 30}, {Msg::kPeriodsOutOfSequence, kNextYear, kFirst}},
      {kNextYear + 11, kLast, kNoDate, {Msg::kPeriodDatesMissing, kNextYear + 11, kFirst}},
  };
  const TagPeriods sound = MonthlyPeriods({2026, 1, 1});
  EXPECT_FALSE(PeriodsTableCheck(sound));

  for (const auto& [index, day, date, expected] : kCases) {
    SCOPED_TRACE(testing::Message() << index << ' ' << date.number());
    TagPeriods periods = sound;
    (day == kFirst ? periods.entries[index].firstDay : periods.entries[index].lastDay) = date;
    const auto fault = PeriodsTableCheck(periods);
    ASSERT_TRUE(fault);
    EXPECT_EQ(std::tie(fault->message, fault->index, fault->day),
              std::tie(expected.message, expected.index, expected.day));
  }
}

class CompanyScreenTest : public CompanyTest {
 protected:
  TagPeriods Periods() { return books.Settings<TagPeriods>(); }
  void OpenAtPeriods() {
    user.Start(EditCompanyId);
    user.Click("Periods");
  }
  void ToggleCurrent(std::string_view nameField, std::string_view year) {
    user.Fill(nameField, user.Read(nameField));
    user.Press(Key::kF3);
    user.Answer(Msg::kAskWhichYear, year);
  }
};

TEST_F(CompanyScreenTest, ANewCompanyGetsItsNameAndTwelveMonths) {
  books.ChangeSettings<TagPeriods>([](auto& periods) { periods = PeriodsDefaults(); });
  user.Start(EditCompanyId);
  EXPECT_FALSE(user.CanPress(Key::kF3));
  user.Fill("Company name:", "");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kCompanyNameIsBlank);
  user.Fill("Company name:", "Birch & Daughters");
  user.Fill("Federal id:", "12-3456789");
  user.Press(Key::kF10);

  EXPECT_EQ(books.Settings<TagCompany>().address.name, "Birch & Daughters");
  EXPECT_EQ(books.Settings<TagCompany>().federalId, "12-3456789");
  EXPECT_EQ(Periods().periodsPerYear, 12);
  EXPECT_EQ(*Periods().entries[kNextYear + 1].lastDay, Date(2027, 2, 28));
}

// Amounts still to be posted, and those kept by this year's periods, hold the periods as posted
// amounts do: an entry would fall into another period, a budget of twelve months into one.
TEST_F(CompanyScreenTest, AYearWithAmountsKeepsItsDates) {
  const std::string number(books.All<TagAccount>(FileNo::kAccounts).back().number.view());
  const auto change = [&](auto edit) {
    return [=, this] { books.Change<TagAccount>(FileNo::kAccounts, number, edit); };
  };
  const struct {
    const char* what;
    std::function<void()> arrange;
    bool thisYear;
    bool nextYear = false;
  } kCases[] = {
      {"posted", change([](auto& account) { account.periodAmounts[11] = 0.01; }), true},
      {"posted next year", change([](auto& account) { account.periodAmounts[kNextYear] = 1; }),
       false, true},
      {"budget", change([](auto& account) { account.budgetAmounts[0] = 100; }), true},
      {"last year", change([](auto& account) { account.lastYearAmounts[3] = 1; }), true},
      {"waiting next year",
       [] {
         EnterEntry({2027, 12, 15}, {Debit("6220", 80), Credit("1110", 80)});
       },
       false, true},
      {"waiting this year",
       [] {
         EnterEntry({2026, 1, 2}, {Debit("6220", 80), Credit("1110", 80)});
       },
       true},
  };
  const TagAccount kept = books.Get<TagAccount>(FileNo::kAccounts, number);
  for (const auto& [what, arrange, thisYear, nextYear] : kCases) {
    SCOPED_TRACE(what);
    arrange();
    OpenAtPeriods();
    EXPECT_FALSE(user.CanChange("Number of periods:"));
    EXPECT_EQ(user.CanChange("First day 1"), !thisYear);
    EXPECT_EQ(user.CanChange("Next first day 2"), !nextYear);
    EXPECT_FALSE(user.CanChange("Next first day 13"));
    user.Press(Key::kEsc);
    if (user.SeesBox()) user.Answer("Yes");
    ASSERT_TRUE(user.Finished());

    books.Change<TagAccount>(FileNo::kAccounts, number, [&](auto& account) { account = kept; });
    for (const auto& header : books.All<TagGLTranHdr>(FileNo::kGLTranHeaders)) {
      books.Change<TagGLTranHdr>(FileNo::kGLTranHeaders, {header.journal, header.entry},
                                 [](auto& entry) { entry.posted = true; });
    }
  }
}

TEST_F(CompanyScreenTest, AShorterYearIsCheckedAndConfirmed) {
  OpenAtPeriods();
  ToggleCurrent("Name 1", "Next Year");
  user.Enter("Number of periods:", "14");
  user.Dismiss(Msg::kPeriodNumberOutOfRange);
  user.Enter("Number of periods:", "1");
  EXPECT_EQ(user.Read("Name 2"), "N\\A");
  user.Press(Key::kF10);
  user.Dismiss(Msg::kPeriodsOutOfSequence);
  EXPECT_EQ(user.CursorField(), "Next first day 1");

  user.Fill("Last day 1", "123126");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskOddNextYearLength, "Cancel");
  EXPECT_EQ(Periods().periodsPerYear, 12);
  user.Press(Key::kF10);
  user.Answer(Msg::kAskOddNextYearLength, "Continue");

  EXPECT_EQ(Periods().periodsPerYear, 1);
  EXPECT_EQ(Periods().currentPeriod, 2);
  EXPECT_EQ(*Periods().entries[kNextYear + 1].firstDay, kNoDate);
}

TEST_F(CompanyScreenTest, NewPeriodsStampTheTransactionsOnFileAgain) {
  const Date date(2026, 3, 10);
  const int32_t before = PeriodStampOfDate(date, Periods());
  books.Add(FileNo::kCashTranHeaders, TagCashTranHdr{.date = date, .periodStamp = before});
  OpenAtPeriods();
  user.Enter("Number of periods:", "1");
  user.Fill("Last day 1", "123126");
  user.Press(Key::kF10);
  user.Answer(Msg::kAskOddNextYearLength, "Continue");

  const int32_t after = PeriodStampOfDate(date, Periods());
  ASSERT_NE(after, before);
  EXPECT_EQ(books.All<TagCashTranHdr>(FileNo::kCashTranHeaders).at(0).periodStamp, after);
}

TEST_F(CompanyScreenTest, OnlyOneOpenPeriodIsCurrent) {
  books.ChangeSettings<TagPeriods>(
      [](auto& periods) { periods.entries[0].status = PeriodStatus::kClosed; });
  OpenAtPeriods();
  ToggleCurrent("Name 2", "This Year");
  ToggleCurrent("Name 3", "This Year");
  ToggleCurrent("Name 1", "This Year");
  user.Press(Key::kF10);
  EXPECT_EQ(Periods().currentPeriod, 3);
  EXPECT_EQ(Periods().entries[0].status, PeriodStatus::kClosed);
  EXPECT_EQ(Periods().entries[1].status, PeriodStatus::kOpen);
  EXPECT_EQ(Periods().entries[2].status, PeriodStatus::kCurrent);

  OpenAtPeriods();
  ToggleCurrent("Name 3", "This Year");
  user.Press(Key::kF10);
  EXPECT_EQ(Periods().currentPeriod, TagPeriods::kNoCurrentPeriod);
  EXPECT_EQ(Periods().entries[2].status, PeriodStatus::kOpen);
}

}  // namespace
