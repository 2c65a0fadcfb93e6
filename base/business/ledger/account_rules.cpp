#include <algorithm>
#include <cmath>

#include "base/include/accounts.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

bool AnyAmount(std::span<const Stored<double>> amounts) {
  return std::ranges::any_of(amounts, [](double amount) { return !ZqFxNumIsZero(amount); });
}

}  // namespace

TagAccount AcctRecordInit() {
  TagAccount account;
  account.group = AccountGroup::kAsset;
  account.kind = AccountKind::kGeneral;
  account.bank = false;
  account.nextCheckNumber = 1;
  account.nextDepositNumber = 1;
  return account;
}

std::string_view AcctTypeName(AccountGroup group) {
  constexpr std::string_view kNames[] = {"Asset",   "Liability", "Capital", "Revenue",
                                         "Expense", "Other Cr",  "Other Dr"};
  if (group < AccountGroup::kAsset || group > AccountGroup::kOtherDebit) return {};
  return kNames[static_cast<int>(group) - static_cast<int>(AccountGroup::kAsset)];
}

bool AcctIsDifference(std::string_view number) { return TrimView(number) == kDifferenceAccount; }

void AcctApplyAmount(TagAccount& account, Side side, PeriodSlot slot, double amount) {
  AccountTurnover& turnover = slot.nextYear ? account.nextYear : account.thisYear;
  const Side effective = amount < 0 ? Opposite(side) : side;
  (effective == Side::kDebit ? turnover.debits : turnover.credits) += std::abs(amount);

  const double change = side == AcctNormalSide(account.group) ? amount : -amount;
  account.currentBalance += change;
  account.periodAmounts[slot.index] += change;
}

AccountBalance AcctHasBalance(const TagAccount& account) {
  if (!ZqFxNumIsZero(account.currentBalance)) return AccountBalance::kBalance;
  return AnyAmount(account.periodAmounts) ? AccountBalance::kPeriodAmountsOnly
                                          : AccountBalance::kNone;
}

bool AcctHasHistory(const TagAccount& account) {
  return !ZqFxNumIsZero(account.lastYearBeginningBalance) || AnyAmount(account.lastYearAmounts) ||
         AnyAmount(account.budgetAmounts);
}

bool AcctCompare(int periodsPerYear, const TagAccount& left, const TagAccount& right) {
  for (int i = 0; i < std::min(periodsPerYear, kMaxPeriods); ++i) {
    if (!ZqFxNumEqual(left.lastYearAmounts[i], right.lastYearAmounts[i])) return true;
  }
  return left.number != right.number || left.parent != right.parent || left.name != right.name ||
         left.consolidationAccount != right.consolidationAccount || left.group != right.group ||
         left.level != right.level || left.kind != right.kind ||
         left.bank.letter != right.bank.letter;
}

AccountSums AcctSumPeriods(int lastIndex, int periodsPerYear, SumFrom from,
                           const TagAccount& account) {
  AccountSums sums;
  const auto add = [&](double& total, double amount) {
    total += amount;
    if (!ZqFxNumIsZero(amount)) sums.anyAmount = true;
  };
  const bool startsAfresh =
      account.group == AccountGroup::kRevenue || account.group == AccountGroup::kExpense;
  if (from == SumFrom::kBeginningBalance && !startsAfresh) {
    add(sums.thisYear, account.beginningBalance);
  }
  for (int i = 0; i <= std::min(lastIndex, kPeriodSlots - 1); ++i) {
    if (i >= kMaxPeriods) {
      add(sums.nextYear, account.periodAmounts[i]);
    } else if (i < periodsPerYear) {
      add(sums.thisYear, account.periodAmounts[i]);
    }
  }
  return sums;
}
