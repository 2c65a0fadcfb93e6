#pragma once

#include "base/include/records/periods.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class AccountGroup : char {
  kAsset = 1,
  kLiability,
  kCapital,
  kRevenue,
  kExpense,
  kOtherCredit,
  kOtherDebit,
};

// Whether a debit raises the amounts of the group's accounts.
constexpr bool IsDebitNormal(AccountGroup group) {
  return group == AccountGroup::kAsset || group == AccountGroup::kExpense ||
         group == AccountGroup::kOtherDebit;
}

// A stored 0 stands for kNone.
enum class CashFlowGroup : char { kOperating = 1, kInvesting, kFinancial, kCash, kNone };

// A general account has sub-accounts and takes no postings of its own.
enum class AccountKind : char { kGeneral = 'G', kDetail = 'D' };

// What was posted to an account in one fiscal year, as absolute values.
struct AccountTurnover {
  Stored<double> debits;
  Stored<double> credits;
};

// An account of the chart. Balances and period amounts are in the account's normal-balance sign
// and include those of its sub-accounts.
struct TagAccount {
  static constexpr char kTopLevel = '1';
  static constexpr char kDeepestLevel = '9';

  Text<11> number;
  Text<11> parent;  // blank at the top level
  Text<26> name;
  Text<16> groupName;
  Text<11> consolidationAccount;
  char level = 0;
  CashFlowGroup cashFlowGroup{};
  AccountGroup group{};
  AccountKind kind{};
  YesNo bank;  // a reconcilable bank account
  Stored<int32_t> nextCheckNumber;
  Stored<int32_t> nextDepositNumber;
  Stored<double> beginningBalance;
  Stored<double> currentBalance;
  Stored<double> lastYearBeginningBalance;
  Stored<double> lastYearBalance;
  AccountTurnover thisYear;
  AccountTurnover nextYear;
  Stored<double> periodAmounts[kPeriodSlots];
  Stored<double> lastYearAmounts[kMaxPeriods];
  Stored<double> budgetAmounts[kMaxPeriods];
};
static_assert(sizeof(TagAccount) == 568);
static_assert(offsetof(TagAccount, level) == 75);
static_assert(offsetof(TagAccount, thisYear) == 120);
static_assert(offsetof(TagAccount, periodAmounts) == 152);
static_assert(offsetof(TagAccount, budgetAmounts) == 464);
