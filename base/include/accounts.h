// The chart of accounts: a tree in which every general account holds the total of those below it.
// A file that is passed in is read by its current key, normally the number, unless a comment says
// that it keeps its place. Failures are shown.
#pragma once

#include <string_view>

#include "base/include/periods.h"
#include "base/include/records/account.h"
#include "base/include/records/gl_transaction.h"
#include "platform/recmgr/record_file.h"

using AccountFile = RecordFile<TagAccount>;

// Takes the other side of set-up balances.
inline constexpr std::string_view kDifferenceAccount = "D";

// These only compute.

TagAccount AcctRecordInit();
// Empty for a group that does not exist.
std::string_view AcctTypeName(AccountGroup group);
bool AcctIsDifference(std::string_view number);
// The side that raises the group's accounts.
constexpr Side AcctNormalSide(AccountGroup group) {
  return IsDebitNormal(group) ? Side::kDebit : Side::kCredit;
}
// Adds an amount to the record's balance, period amount and turnover.
void AcctApplyAmount(TagAccount& account, Side side, PeriodSlot slot, double amount);

enum class AccountBalance { kNone, kBalance, kPeriodAmountsOnly };
AccountBalance AcctHasBalance(const TagAccount& account);
// Whether it has a historical beginning balance, an amount for last year, or a budget.
bool AcctHasHistory(const TagAccount& account);
// Whether the two differ in what the account screen shows, or in last year's first amounts.
bool AcctCompare(int periodsPerYear, const TagAccount& left, const TagAccount& right);

struct AccountSums {
  double thisYear = 0;
  double nextYear = 0;
  bool anyAmount = false;  // true also when the amounts cancel
};
// Revenue and expense accounts never start from their beginning balance.
enum class SumFrom { kFirstPeriod, kBeginningBalance };
// Up to and including the period with that index.
AccountSums AcctSumPeriods(int lastIndex, int periodsPerYear, SumFrom from,
                           const TagAccount& account);

// These use the files.

// A blank or unknown number is `missing()`, and nothing is shown for it.
Result<TagAccount> AcctRead(AccountFile& accounts, std::string_view number);
// Both keep the file's place. The first guards deletion, so it is also true after a failure.
bool AcctHasSubAccounts(AccountFile& accounts, std::string_view number);
bool AcctIsDescendantOf(AccountFile& accounts, std::string_view number, std::string_view ancestor);
// The period amounts of the group's detail accounts. The file keeps its place.
Result<AccountSums> AcctSumByType(AccountGroup group, AccountFile& accounts, int lastIndex,
                                  int periodsPerYear);

// Posts to the account and all its parents, or to none of them.
Status AcctPostAmount(AccountFile& accounts, std::string_view number, Side side, PeriodSlot slot,
                      double amount);

// Creates the difference account when there is none. The first form keeps the file's place; the
// second leaves the file on that account.
bool AcctEnsureDifference(AccountFile& accounts);
Result<TagAccount> AcctEnsureDifference(AccountFile& accounts, Lock lock);

// Whether the interface, a tax code, or a billing or purchasing code keeps the account from being
// deleted. If so, the user has been told why.
bool AcctCheckInUse(std::string_view number);
// Whether work that would need the account later names it: a ledger, cash, receivables or payables
// entry not yet posted, a recurring entry or payment, a fixed asset, a customer's or vendor's
// default account, the bank account of an unposted or recurring invoice, or a department in use. If
// so, or when that cannot be read, the user has been told why.
bool AcctKeptByWork(std::string_view number);
// Whether a ledger, cash, receivables or payables entry not yet posted names the account, which
// then has amounts to come.
// A failure has been shown, and counts as one.
bool AcctHasEntriesWaiting(std::string_view number);
// Locks the account and its parents until the caller unlocks the file.
bool AcctLockParentChain(AccountFile& accounts, std::string_view number);
Status AcctRemoveBudgetFromParents(AccountFile& accounts, const TagAccount& deleted);
