#include "menus/reports/designer/column_values.h"

#include <algorithm>
#include <cstring>

#include "dictionary/ledger.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

using namespace fin_field;

constexpr int kQuarterLength = 3;
constexpr int kQuarters = 4;
constexpr double kPercent = 100;

// An index outside the array, as a date outside both years gives, counts as 0.
template <size_t N>
double At(const Stored<double> (&amounts)[N], int index) {
  return index >= 0 && index < static_cast<int>(N) ? *amounts[index] : 0.0;
}
template <size_t N>
double Sum(const Stored<double> (&amounts)[N], int first, int last) {
  double total = 0;
  for (int index = first; index <= last; ++index) total += At(amounts, index);
  return total;
}

bool CarriesNoBalance(const TagAccount& account) {
  return account.group == AccountGroup::kRevenue || account.group == AccountGroup::kExpense;
}

// The sums of one account as of the date.
class AccountFigures {
 public:
  AccountFigures(const TagAccount& account, const FinDatePlace& place)
      : account_(account), n_(place.periodsPerYear), x_(place.index) {
    const bool thisYear = x_ < n_;
    a_ = thisYear ? x_ : x_ - kMaxPeriods;
    b_ = thisYear ? x_ + kMaxPeriods : x_;
  }

  double Cum(int first, int last) const {
    double start = 0;
    if (!CarriesNoBalance(account_))
      start = first < n_ ? *account_.beginningBalance : Cum(0, n_ - 1);
    return start + Sum(account_.periodAmounts, first, last);
  }
  double ThisYear() const { return Cum(0, a_); }
  double NextYear() const { return Cum(kMaxPeriods, b_); }
  bool InNextYear() const { return x_ >= n_; }
  double Current() const { return InNextYear() ? NextYear() : ThisYear(); }
  double YearEnd() const { return Cum(0, n_ - 1); }
  double BudgetToDate() const { return Sum(account_.budgetAmounts, 0, a_); }
  double AnnualBudget() const { return Sum(account_.budgetAmounts, 0, n_ - 1); }
  double LastYear(int last) const {
    return *account_.lastYearBeginningBalance + Sum(account_.lastYearAmounts, 0, last);
  }
  double Period() const { return At(account_.periodAmounts, x_); }

  std::optional<double> Value(int field) const {
    const auto& p = account_.periodAmounts;
    switch (field) {
      case kCurrentBalance: return Current();
      case kThisYearBalance: return ThisYear();
      case kNextYearBalance: return NextYear();
      case kLastYearBalance: return LastYear(a_);
      case kBudgetToDate: return BudgetToDate();
      case kNextOverThisYear: return InNextYear() ? NextYear() - ThisYear() : 0;
      case kThisOverNextYear: return InNextYear() ? 0 : ThisYear() - NextYear();
      case kCurrentOverLastYear: return Current() - LastYear(a_);
      case kCurrentOverBudget: return Current() - BudgetToDate();
      case kCurrentOverYearEnd: return Current() - YearEnd();
      case kCurrentOverLastYearEnd: return Current() - LastYear(n_ - 1);
      case kCurrentOverAnnualBudget: return Current() - AnnualBudget();
      case kPeriodAmount: return Period();
      case kThisYearPeriod: return At(p, a_);
      case kNextYearPeriod: return At(p, b_);
      case kLastYearPeriod: return At(account_.lastYearAmounts, a_);
      case kBudgetPeriod: return At(account_.budgetAmounts, a_);
      case kPeriodOverThisYear: return Period() - At(p, a_);
      case kPeriodOverLastYear: return Period() - At(account_.lastYearAmounts, a_);
      case kPeriodOverBudget: return Period() - At(account_.budgetAmounts, a_);
      case kOpeningBalance: return *account_.beginningBalance;
      case kYearEndBalanceOnly: return CarriesNoBalance(account_) ? 0 : YearEnd();
      case kYearEndBalance: return YearEnd();
      case kNextYearEndBalance: return Cum(kMaxPeriods, n_ + kMaxPeriods - 1);
      case kLastYearEndBalance: return LastYear(n_ - 1);
      case kAnnualBudget: return AnnualBudget();
      default: return Quarter(field);
    }
  }

 private:
  std::optional<double> Quarter(int field) const {
    struct Quarters {
      int first;
      const Stored<double>* amounts;
      size_t size;
      int offset;
    };
    const Quarters kinds[] = {
        {kThisYearQuarter, account_.periodAmounts, kPeriodSlots, 0},
        {kNextYearQuarter, account_.periodAmounts, kPeriodSlots, kMaxPeriods},
        {kBudgetQuarter, account_.budgetAmounts, kMaxPeriods, 0},
        {kLastYearQuarter, account_.lastYearAmounts, kMaxPeriods, 0},
    };
    for (const Quarters& kind : kinds) {
      const int quarter = field - kind.first;
      if (quarter < 0 || quarter >= kQuarters) continue;
      const int first = kind.offset + quarter * kQuarterLength;
      double total = 0;
      for (int index = first; index < first + kQuarterLength; ++index)
        total += *kind.amounts[index];
      return total;
    }
    return std::nullopt;
  }

  const TagAccount& account_;
  int n_;
  int x_;
  int a_ = 0;
  int b_ = 0;
};

double RecordDouble(const TagAccount& account, const TagDictField& field) {
  double value = 0;
  if (field.offset < 0 || field.offset + sizeof value > sizeof account) return 0;
  std::memcpy(&value, reinterpret_cast<const std::byte*>(&account) + field.offset, sizeof value);
  return value;
}

// The first column that shows the field, of any kind.
int ColumnOf(std::span<const TagFinColumnDef, kFinColumns> columns, int field) {
  for (int column = 0; column < kFinColumns; ++column) {
    if (columns[column].fieldNumber == field) return column;
  }
  return -1;
}

bool IsNetIncomeColumn(int field) {
  constexpr int kFields[] = {kCurrentBalance,     kNextYearBalance,        kNextOverThisYear,
                             kThisOverNextYear,   kCurrentOverLastYear,    kCurrentOverBudget,
                             kCurrentOverYearEnd, kCurrentOverLastYearEnd, kCurrentOverAnnualBudget,
                             kNextYearEndBalance};
  return std::ranges::find(kFields, field) != std::end(kFields);
}

struct PercentField {
  int field;
  FinPercentBase base;
};

// What each percentage field is taken of: the amount and the column it is compared with, or for a
// share, the amount alone.
constexpr PercentField kPercentFields[] = {
    {kThisYearOverAnnualBudgetPercent, {kThisYearBalance, kAnnualBudget}},
    {kNextYearOverAnnualBudgetPercent, {kNextYearBalance, kAnnualBudget}},
    {kCurrentOverAnnualBudgetPercent, {kCurrentBalance, kAnnualBudget}},
    {kCurrentOverLastYearEndPercent, {kCurrentBalance, kLastYearEndBalance}},
    {kBudgetToDatePercent, {kBudgetToDate}},
    {kRecordBalancePercent, {AccountField::kCurrentBalance}},
    {kThisYearPeriodPercent, {kThisYearPeriod}},
    {kNextYearPeriodPercent, {kNextYearPeriod}},
    {kBudgetPeriodPercent, {kBudgetPeriod}},
    {kLastYearPeriodPercent, {kLastYearPeriod}},
    {kPeriodAmountPercent, {kPeriodAmount}},
    {kYearEndBalancePercent, {kYearEndBalance}},
    {kYearEndBalanceOnlyPercent, {kYearEndBalanceOnly}},
    {kAnnualBudgetPercent, {kAnnualBudget}},
    {kLastYearEndBalancePercent, {kLastYearEndBalance}},
    {kCurrentBalancePercent, {kCurrentBalance}},
    {kThisYearBalancePercent, {kThisYearBalance}},
    {kNextYearBalancePercent, {kNextYearBalance}},
    {kLastYearBalancePercent, {kLastYearBalance}},
};
static_assert(std::size(kPercentFields) == kLastPercentage - kFirstPercentage + 1);

}  // namespace

FinDatePlace FinDatePlaceOf(const TagPeriodBlock& block, int periodsPerYear) {
  return {.index = block.period.index,
          .afterThisYear = block.period.nextYear || block.afterLastPeriod,
          .periodsPerYear = periodsPerYear};
}

FinFieldValue FinColumnValue(int field, const TagAccount& account, const FinDatePlace& place,
                             std::span<const TagDictField> fields) {
  if (field > kLastRecordField && field <= kLastComputed) {
    if (const auto value = AccountFigures(account, place).Value(field)) return {*value, true};
  }
  const auto entry = std::ranges::find(fields, field, &TagDictField::fieldNumber);
  if (entry == fields.end() || entry->kind != ValueType::kDouble || field > kLastRecordField)
    return {};
  return {RecordDouble(account, *entry), true};
}

void FinAccountColumns(std::span<const TagFinColumnDef, kFinColumns> columns,
                       const TagAccount& account, const FinDatePlace& place,
                       std::span<const TagDictField> fields, FinValues& values) {
  for (int column = 0; column < kFinColumns; ++column) {
    const TagFinColumnDef& definition = columns[column];
    if (definition.kind == FinColumnKind::kFormula) {
      auto [tokens, fault] = FinFormulaTokenizeColumn(TrimView(definition.formula.view()));
      for (TagFinToken& token : tokens) {
        if (token.kind == FinTokenKind::kName)
          token.value = FinColumnValue(token.fieldNumber, account, place, fields).value;
      }
      values[column] = fault ? 0 : FinFormulaEvaluate(tokens);
    } else if (definition.kind == FinColumnKind::kComputedField) {
      values[column] = FinColumnValue(definition.fieldNumber, account, place, fields).value;
    }
  }
}

std::optional<FinPercentBase> FinPercentBaseFields(int percentageField) {
  const auto found = std::ranges::find(kPercentFields, percentageField, &PercentField::field);
  if (found == std::end(kPercentFields)) return std::nullopt;
  return found->base;
}

bool FinPercentBaseExists(std::span<const TagFinColumnDef, kFinColumns> columns,
                          int percentageField) {
  const auto base = FinPercentBaseFields(percentageField);
  if (!base || ColumnOf(columns, base->amount) < 0) return false;
  return base->base == 0 || ColumnOf(columns, base->base) >= 0;
}

void FinPercentColumns(std::span<const TagFinColumnDef, kFinColumns> columns,
                       const TagFinVarRow& percentBase, FinValues& values) {
  for (int column = 0; column < kFinColumns; ++column) {
    if (columns[column].kind != FinColumnKind::kPercentageField) continue;
    if (!FinPercentBaseExists(columns, columns[column].fieldNumber)) continue;
    const auto base = *FinPercentBaseFields(columns[column].fieldNumber);
    const int amountColumn = ColumnOf(columns, base.amount);
    const double amount = values[amountColumn];
    if (base.base == 0) {
      values[column] = ZqFxNumDivide(amount, percentBase.values[amountColumn]) * kPercent;
    } else {
      const double of = values[ColumnOf(columns, base.base)];
      values[column] = ZqFxNumDivide(amount - of, of) * kPercent;
    }
  }
}

bool FinNetIncomeVariable(std::span<const TagFinColumnDef, kFinColumns> columns,
                          const FinDatePlace& place, const AcctTable& table, AccountFile& accounts,
                          TagFinVarRow& netIncome) {
  if (!place.afterThisYear) return true;
  const int lastIndex = place.periodsPerYear - 1;
  const auto revenue =
      AcctTableGroupTotal(table, AccountGroup::kRevenue, accounts, lastIndex, place.periodsPerYear);
  if (!revenue) return false;
  const auto expense =
      AcctTableGroupTotal(table, AccountGroup::kExpense, accounts, lastIndex, place.periodsPerYear);
  if (!expense) return false;
  const double income = revenue->thisYear - expense->thisYear;
  for (int column = 0; column < kFinColumns; ++column) {
    if (IsNetIncomeColumn(columns[column].fieldNumber)) netIncome.values[column] = income;
  }
  return true;
}
