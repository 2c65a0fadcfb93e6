#include "menus/reports/designer/column_values.h"

#include <gtest/gtest.h>

#include "base/include/data_file.h"

namespace {

using namespace fin_field;

constexpr int kYear = 12;

// Opening 1000; this year's periods 1 to 12 bring 10, 20, ... 120; next year's 1, 2, 3, ...; last
// year opened at 500 with 5 a period; the budget is 15 a period.
TagAccount Account(AccountGroup group = AccountGroup::kAsset) {
  TagAccount account{};
  account.group = group;
  account.kind = AccountKind::kDetail;
  account.beginningBalance = 1000;
  account.lastYearBeginningBalance = 500;
  for (int index = 0; index < kYear; ++index) {
    account.periodAmounts[index] = 10.0 * (index + 1);
    account.periodAmounts[kMaxPeriods + index] = index + 1;
    account.lastYearAmounts[index] = 5;
    account.budgetAmounts[index] = 15;
  }
  account.periodAmounts[kYear] = 7000;  // a thirteenth period, outside this twelve-period year
  return account;
}

FinDatePlace ThisYear(int index) { return {.index = index, .periodsPerYear = kYear}; }
FinDatePlace NextYear(int index) {
  return {.index = kMaxPeriods + index, .afterThisYear = true, .periodsPerYear = kYear};
}

double Value(int field, const FinDatePlace& place, const TagAccount& account = Account()) {
  const FinFieldValue value = FinColumnValue(field, account, place, {});
  EXPECT_TRUE(value.computed) << field;
  return value.value;
}

// Through the third period: this year 1060, next year 1780 + 1 + 2 + 3 = 1786.
TEST(FinColumnValue, BalancesInThisYear) {
  const auto place = ThisYear(2);
  const std::pair<int, double> cases[] = {
      {kCurrentBalance, 1060},
      {kThisYearBalance, 1060},
      {kNextYearBalance, 1786},
      {kLastYearBalance, 515},
      {kBudgetToDate, 45},
      {kNextOverThisYear, 0},
      {kThisOverNextYear, -726},
      {kCurrentOverLastYear, 545},
      {kCurrentOverBudget, 1015},
      {kCurrentOverYearEnd, 1060 - 1780},
      {kCurrentOverLastYearEnd, 500},
      {kCurrentOverAnnualBudget, 880},
      {kPeriodAmount, 30},
      {kThisYearPeriod, 30},
      {kNextYearPeriod, 3},
      {kLastYearPeriod, 5},
      {kBudgetPeriod, 15},
      {kPeriodOverThisYear, 0},
      {kPeriodOverLastYear, 25},
      {kPeriodOverBudget, 15},
      {kOpeningBalance, 1000},
      {kYearEndBalanceOnly, 1780},
      {kYearEndBalance, 1780},
      {kNextYearEndBalance, 1780 + 78},
      {kLastYearEndBalance, 560},
      {kAnnualBudget, 180},
      {kThisYearQuarter, 60},
      {kThisYearQuarter + 3, 330},
      {kNextYearQuarter, 6},
      {kNextYearQuarter + 3, 33},
      {kBudgetQuarter + 1, 45},
      {kLastYearQuarter + 2, 15},
  };
  for (const auto& [field, value] : cases) EXPECT_DOUBLE_EQ(Value(field, place), value) << field;
}

TEST(FinColumnValue, BalancesInNextYear) {
  const auto place = NextYear(1);
  EXPECT_EQ(Value(kCurrentBalance, place), 1780 + 3);
  EXPECT_EQ(Value(kCurrentBalance, place), Value(kNextYearBalance, place));
  EXPECT_EQ(Value(kThisYearBalance, place), 1030);
  EXPECT_EQ(Value(kNextOverThisYear, place), 1783 - 1030);
  EXPECT_EQ(Value(kThisOverNextYear, place), 0);
  EXPECT_EQ(Value(kPeriodAmount, place), 2);
  EXPECT_EQ(Value(kPeriodOverThisYear, place), 2 - 20);
}

TEST(FinColumnValue, RevenueCarriesNoBalance) {
  const TagAccount revenue = Account(AccountGroup::kRevenue);
  EXPECT_EQ(Value(kYearEndBalanceOnly, ThisYear(0), revenue), 0);
  EXPECT_EQ(Value(kYearEndBalance, ThisYear(0), revenue), 780);
  EXPECT_EQ(Value(kThisYearBalance, ThisYear(1), revenue), 30);
  EXPECT_EQ(Value(kNextYearBalance, ThisYear(1), revenue), 3);
}

// The date lies outside both years.
TEST(FinColumnValue, NoPeriodReadsOnlyTheOpeningBalance) {
  const FinDatePlace outside{.index = -1, .periodsPerYear = kYear};
  EXPECT_EQ(Value(kThisYearBalance, outside), 1000);
  for (const int field : {kPeriodAmount, kThisYearPeriod, kLastYearPeriod, kBudgetPeriod,
                          kPeriodOverThisYear, kPeriodOverLastYear, kPeriodOverBudget})
    EXPECT_EQ(Value(field, outside), 0) << field;
  EXPECT_EQ(Value(kNextYearPeriod, outside), 7000);  // index 12, the thirteenth period
}

TEST(FinColumnValue, RecordFieldsOnlyWhenTheyHoldAnAmount) {
  const std::vector<TagDictField> fields = {{.fieldNumber = 14,
                                             .offset = offsetof(TagAccount, beginningBalance),
                                             .kind = ValueType::kDouble},
                                            {.fieldNumber = 15,
                                             .offset = offsetof(TagAccount, nextCheckNumber),
                                             .kind = ValueType::kInt32}};
  const TagAccount account = Account();
  EXPECT_EQ(FinColumnValue(14, account, ThisYear(0), fields).value, 1000);
  EXPECT_FALSE(FinColumnValue(15, account, ThisYear(0), fields).computed);
  EXPECT_FALSE(FinColumnValue(16, account, ThisYear(0), fields).computed);
}

struct Format {
  TagFinColumnDef columns[kFinColumns]{};

  Format& Column(int at, FinColumnKind kind, int field, std::string_view formula = "") {
    columns[at].kind = kind;
    columns[at].fieldNumber = field;
    columns[at].formula = formula;
    return *this;
  }
  std::span<const TagFinColumnDef, kFinColumns> span() const { return columns; }
};

TEST(FinAccountColumns, FormulasComputedFieldsAndPercentages) {
  Format format;
  format.Column(0, FinColumnKind::kComputedField, kThisYearBalance)
      .Column(1, FinColumnKind::kComputedField, kAnnualBudget)
      .Column(2, FinColumnKind::kFormula, 0, "(F74-F98)*2")
      .Column(3, FinColumnKind::kPercentageField, 115)
      .Column(4, FinColumnKind::kComputedField, kBudgetToDate)
      .Column(5, FinColumnKind::kPercentageField, 118)
      .Column(6, FinColumnKind::kFormula, 0, "F74F98")
      .Column(7, FinColumnKind::kPercentageField, 124);  // of field 88, which no column shows
  FinValues values{};
  values[7] = 42;
  FinAccountColumns(format.span(), Account(), ThisYear(2), {}, values);
  TagFinVarRow percentBase{.name = "%"};
  percentBase.values[4] = 90;
  FinPercentColumns(format.span(), percentBase, values);

  EXPECT_EQ(values[0], 1060);
  EXPECT_EQ(values[1], 180);
  EXPECT_EQ(values[2], 1760);
  EXPECT_DOUBLE_EQ(values[3], (1060.0 - 180) / 180 * 100);
  EXPECT_DOUBLE_EQ(values[5], 50);
  EXPECT_EQ(values[6], 0);   // a stored formula that cannot be computed
  EXPECT_EQ(values[7], 42);  // keeps its value

  percentBase.values[4] = 0;
  FinPercentColumns(format.span(), percentBase, values);
  EXPECT_EQ(values[5], 0);
}

TEST(FinPercentBaseExists, NeedsBothColumnsOrTheOneOfPercent) {
  Format format;
  format.Column(0, FinColumnKind::kComputedField, kCurrentBalance);
  EXPECT_FALSE(FinPercentBaseExists(format.span(), 117));
  EXPECT_TRUE(FinPercentBaseExists(format.span(), 130));
  format.Column(1, FinColumnKind::kComputedField, kAnnualBudget);
  EXPECT_TRUE(FinPercentBaseExists(format.span(), 117));
  EXPECT_FALSE(FinPercentBaseExists(format.span(), 120));
  EXPECT_FALSE(FinPercentBaseExists(format.span(), 114));
}

TEST(FinNetIncomeVariable, OnlyAfterThisYearAndOnlyInItsColumns) {
  AcctTable table{.exists = true};
  table.entries = {Account(AccountGroup::kRevenue), Account(AccountGroup::kExpense),
                   Account(AccountGroup::kRevenue)};
  table.entries[1].periodAmounts[0] = 1010;  // expense 1780, revenue 2 x 780
  Format format;
  format.Column(0, FinColumnKind::kComputedField, kCurrentBalance)
      .Column(1, FinColumnKind::kComputedField, kThisYearBalance)
      .Column(2, FinColumnKind::kFormula, kNextYearEndBalance);
  DataFile<TagAccount> accounts{FileNo::kAccounts};

  TagFinVarRow netIncome{.name = "$"};
  ASSERT_TRUE(FinNetIncomeVariable(format.span(), ThisYear(3), table, accounts, netIncome));
  EXPECT_EQ(netIncome.values[0], 0);

  ASSERT_TRUE(FinNetIncomeVariable(format.span(), NextYear(3), table, accounts, netIncome));
  EXPECT_EQ(netIncome.values[0], 2 * 780 - 1780);
  EXPECT_EQ(netIncome.values[1], 0);
  EXPECT_EQ(netIncome.values[2], 2 * 780 - 1780);
}

}  // namespace
