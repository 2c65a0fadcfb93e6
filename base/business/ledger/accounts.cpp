#include "base/include/accounts.h"

#include "base/business/ledger/account_chain.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "keys/ledger.h"
#include "messages/ledger.h"
#include "platform/values/strings.h"

namespace {

// The error box explains it as another station's transaction, which is what holds the lock.
constexpr Status kTransactionActive{37};

TagAccount DifferenceAccount() {
  TagAccount account;
  account.number = kDifferenceAccount;
  account.name = "Difference";
  account.level = TagAccount::kTopLevel;
  account.group = AccountGroup::kOtherDebit;
  account.groupName = AcctTypeName(account.group);
  account.kind = AccountKind::kDetail;
  account.bank = false;
  return account;
}

}  // namespace

Result<TagAccount> AcctRead(AccountFile& accounts, std::string_view number) {
  if (ZqFxStrIsBlank(number)) return accounts.ErrorOf(Status::kKeyNotFound, Operation::kGetEqual);
  auto account = accounts.Find(number);
  if (account.failed()) MsgFileError(account.error());
  return account;
}

bool AcctHasSubAccounts(AccountFile& accounts, std::string_view number) {
  const LookState state(accounts, AccountKey::kParent);
  return !AcctRead(accounts, number).missing();
}

bool AcctIsDescendantOf(AccountFile& accounts, std::string_view number, std::string_view ancestor) {
  const LookState state(accounts, AccountKey::kNumber);
  bool found = false;
  const auto walked = ForAccountAndParents(accounts, number, Lock::kNone, [&](TagAccount& account) {
    found = found || account.parent == ancestor;
    return Outcome();
  });
  if (walked.failed()) MsgFileError(walked.error());
  return found;
}

Result<AccountSums> AcctSumByType(AccountGroup group, AccountFile& accounts, int lastIndex,
                                  int periodsPerYear) {
  const LookState state(accounts, AccountKey::kGroup);
  AccountSums total;
  auto walk = accounts.Matching(group);
  for (const TagAccount& account : walk) {
    if (account.kind != AccountKind::kDetail) continue;
    const auto sums = AcctSumPeriods(lastIndex, periodsPerYear, SumFrom::kFirstPeriod, account);
    total.thisYear += sums.thisYear;
    total.nextYear += sums.nextYear;
    total.anyAmount = total.anyAmount || sums.anyAmount;
  }
  if (!Succeeded(walk.outcome())) return walk.error();
  return total;
}

TagPostError PostToAccountAndParents(AccountFile& accounts, std::string_view number, Lock lock,
                                     Side side, PeriodSlot slot, double amount) {
  if (slot.index < 0 || slot.index >= kPeriodSlots) {
    return {accounts.ErrorOf(Status::kInvalidOperation, Operation::kUpdate), number};
  }
  RecMgrTransaction transaction;
  auto posted = ForAccountAndParents(accounts, number, lock, [&](TagAccount& account) {
    AcctApplyAmount(account, side, slot, amount);
    return accounts.Update(account);
  });
  if (posted) transaction.Commit();
  return posted;
}

Status AcctPostAmount(AccountFile& accounts, std::string_view number, Side side, PeriodSlot slot,
                      double amount) {
  const auto posted = PostToAccountAndParents(accounts, number, Lock::kNone, side, slot, amount);
  if (!posted.missing()) return Reported(posted);
  MsgShow(Msg::kAccountNotFound);
  return posted.status();
}

bool AcctEnsureDifference(AccountFile& accounts) {
  const LookState state(accounts, AccountKey::kNumber);
  return static_cast<bool>(AcctEnsureDifference(accounts, Lock::kNone));
}

Result<TagAccount> AcctEnsureDifference(AccountFile& accounts, Lock lock) {
  auto account = accounts.Find(kDifferenceAccount, lock);
  if (account.missing()) {
    if (auto added = accounts.Insert(DifferenceAccount()); !Succeeded(added)) return added.error();
    account = accounts.Find(kDifferenceAccount, lock);
  }
  if (!account) {
    FileError shown = account.error();
    if (IsLocked(shown.status)) shown.status = kTransactionActive;
    MsgFileError(shown);
  }
  return account;
}

bool AcctLockParentChain(AccountFile& accounts, std::string_view number) {
  return Succeeded(ForAccountAndParents(accounts, number, Lock::kMultiple,
                                        [](TagAccount&) { return Outcome(); }));
}

Status AcctRemoveBudgetFromParents(AccountFile& accounts, const TagAccount& deleted) {
  if (deleted.level == TagAccount::kTopLevel) return Status::kOk;
  RecMgrTransaction transaction;
  const auto removed =
      ForAccountAndParents(accounts, deleted.parent, Lock::kNone, [&](TagAccount& parent) {
        for (int i = 0; i < kMaxPeriods; ++i) parent.budgetAmounts[i] -= deleted.budgetAmounts[i];
        return accounts.Update(parent);
      });
  if (removed) transaction.Commit();
  return Reported(removed);
}
