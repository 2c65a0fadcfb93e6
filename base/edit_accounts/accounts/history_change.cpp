#include "base/edit_accounts/accounts/history_change.h"

#include "base/business/ledger/account_chain.h"
#include "base/include/messages.h"
#include "platform/values/numbers.h"

namespace {

struct HistoryChange {
  double beginning = 0;
  double amounts[kMaxPeriods]{};
  double budgets[kMaxPeriods]{};
};

// Measured from what is stored, which is what the parents hold.
double ChangeOf(double stored, double shown, double edited) {
  return ZqFxNumEqual(shown, edited) ? 0 : edited - stored;
}

HistoryChange ChangeOf(const TagAccount& stored, const TagAccount& shown,
                       const TagAccount& edited) {
  HistoryChange change;
  change.beginning = ChangeOf(stored.lastYearBeginningBalance, shown.lastYearBeginningBalance,
                              edited.lastYearBeginningBalance);
  for (int i = 0; i < kMaxPeriods; ++i) {
    change.amounts[i] =
        ChangeOf(stored.lastYearAmounts[i], shown.lastYearAmounts[i], edited.lastYearAmounts[i]);
    change.budgets[i] =
        ChangeOf(stored.budgetAmounts[i], shown.budgetAmounts[i], edited.budgetAmounts[i]);
  }
  return change;
}

void Add(Stored<double>& amount, double change) { amount = ZqFxNumRound(amount + change); }

void AddHistory(TagAccount& account, const HistoryChange& change, double sign) {
  Add(account.lastYearBeginningBalance, sign * change.beginning);
  Add(account.lastYearBalance, sign * change.beginning);
  for (int i = 0; i < kMaxPeriods; ++i) {
    Add(account.lastYearAmounts[i], sign * change.amounts[i]);
    Add(account.lastYearBalance, sign * change.amounts[i]);
  }
}

}  // namespace

bool SaveHistoryChange(AccountFile& accounts, TagAccount stored, const TagAccount& shown,
                       const TagAccount& edited) {
  const HistoryChange change = ChangeOf(stored, shown, edited);
  const auto apply = [&](TagAccount& account) {
    AddHistory(account, change, 1);
    for (int i = 0; i < kMaxPeriods; ++i) Add(account.budgetAmounts[i], change.budgets[i]);
    return accounts.Update(account);
  };

  RecMgrTransaction transaction;
  if (!Succeeded(apply(stored))) return false;
  if (stored.level != TagAccount::kTopLevel &&
      !Succeeded(ForAccountAndParents(accounts, stored.parent, Lock::kNone, apply))) {
    return false;
  }

  auto difference = AcctEnsureDifference(accounts, Lock::kNone);
  if (!difference) return false;
  AddHistory(*difference, change, IsDebitNormal(stored.group) ? -1 : 1);
  if (!Succeeded(accounts.Update(*difference))) return false;
  transaction.Commit();
  return true;
}
