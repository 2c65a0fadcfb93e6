// The figures that the columns of a designed statement give for one account. Fields 73 to 114 are
// computed from the account's balances, periods, last year and budget as of the program date;
// lower numbers read the account record through the column dictionary; 115 to 133 are percentages
// of other columns.
#pragma once

#include <span>
#include <vector>

#include "base/include/account_table.h"
#include "base/include/periods.h"
#include "base/include/records/account.h"
#include "menus/reports/designer/formula.h"

namespace fin_field {
inline constexpr int kLastRecordField = 72;
inline constexpr int kCurrentBalance = 73;
inline constexpr int kThisYearBalance = 74;
inline constexpr int kNextYearBalance = 75;
inline constexpr int kLastYearBalance = 76;
inline constexpr int kBudgetToDate = 77;
inline constexpr int kNextOverThisYear = 78;
inline constexpr int kThisOverNextYear = 79;
inline constexpr int kCurrentOverLastYear = 80;
inline constexpr int kCurrentOverBudget = 81;
inline constexpr int kCurrentOverYearEnd = 82;
inline constexpr int kCurrentOverLastYearEnd = 83;
inline constexpr int kCurrentOverAnnualBudget = 84;
inline constexpr int kPeriodAmount = 85;
inline constexpr int kThisYearPeriod = 86;
inline constexpr int kNextYearPeriod = 87;
inline constexpr int kLastYearPeriod = 88;
inline constexpr int kBudgetPeriod = 89;
inline constexpr int kPeriodOverThisYear = 90;
inline constexpr int kPeriodOverLastYear = 91;
inline constexpr int kPeriodOverBudget = 92;
inline constexpr int kOpeningBalance = 93;
inline constexpr int kYearEndBalanceOnly = 94;
inline constexpr int kYearEndBalance = 95;
inline constexpr int kNextYearEndBalance = 96;
inline constexpr int kLastYearEndBalance = 97;
inline constexpr int kAnnualBudget = 98;
inline constexpr int kThisYearQuarter = 99;  // to 102
inline constexpr int kNextYearQuarter = 103;
inline constexpr int kBudgetQuarter = 107;
inline constexpr int kLastYearQuarter = 111;
inline constexpr int kLastComputed = 114;
inline constexpr int kFirstPercentage = 115;
// Changes against a base column.
inline constexpr int kThisYearOverAnnualBudgetPercent = 115;
inline constexpr int kNextYearOverAnnualBudgetPercent = 116;
inline constexpr int kCurrentOverAnnualBudgetPercent = 117;
inline constexpr int kCurrentOverLastYearEndPercent = 120;
// Shares of the variable "%".
inline constexpr int kBudgetToDatePercent = 118;
inline constexpr int kRecordBalancePercent = 119;
inline constexpr int kThisYearPeriodPercent = 121;
inline constexpr int kNextYearPeriodPercent = 122;
inline constexpr int kBudgetPeriodPercent = 123;
inline constexpr int kLastYearPeriodPercent = 124;
inline constexpr int kPeriodAmountPercent = 125;
inline constexpr int kYearEndBalancePercent = 126;
inline constexpr int kYearEndBalanceOnlyPercent = 127;
inline constexpr int kAnnualBudgetPercent = 128;
inline constexpr int kLastYearEndBalancePercent = 129;
inline constexpr int kCurrentBalancePercent = 130;
inline constexpr int kThisYearBalancePercent = 131;
inline constexpr int kNextYearBalancePercent = 132;
inline constexpr int kLastYearBalancePercent = 133;
inline constexpr int kLastPercentage = 133;
}  // namespace fin_field

// Where the program date lies, as the columns need it.
struct FinDatePlace {
  int index = -1;  // of the period; -1 outside both years
  bool afterThisYear = false;
  int periodsPerYear = 12;
};
FinDatePlace FinDatePlaceOf(const TagPeriodBlock& block, int periodsPerYear);

struct FinFieldValue {
  double value = 0;
  bool computed = false;
};
FinFieldValue FinColumnValue(int field, const TagAccount& account, const FinDatePlace& place,
                             std::span<const TagDictField> fields);

// Fills the value slots of the formula and computed columns.
void FinAccountColumns(std::span<const TagFinColumnDef, kFinColumns> columns,
                       const TagAccount& account, const FinDatePlace& place,
                       std::span<const TagDictField> fields, FinValues& values);

// The columns of the two fields that a percentage field is taken of; the second is absent for
// those taken of "%".
struct FinPercentBase {
  int amount = 0;
  int base = 0;  // 0: the variable "%"
};
std::optional<FinPercentBase> FinPercentBaseFields(int percentageField);
// Whether the format has the columns that the percentage field needs.
bool FinPercentBaseExists(std::span<const TagFinColumnDef, kFinColumns> columns,
                          int percentageField);
// Percentage columns whose base columns are missing keep their values.
void FinPercentColumns(std::span<const TagFinColumnDef, kFinColumns> columns,
                       const TagFinVarRow& percentBase, FinValues& values);

// This year's net income into "$", for the columns that compare with a later balance, once the
// date lies after this year. With the unposted transactions in the table when it has them.
[[nodiscard]] bool FinNetIncomeVariable(std::span<const TagFinColumnDef, kFinColumns> columns,
                                        const FinDatePlace& place, const AcctTable& table,
                                        AccountFile& accounts, TagFinVarRow& netIncome);
