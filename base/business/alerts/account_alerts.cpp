// The conditions on accounts, and on the ledgers as wholes.
#include <cmath>

#include "base/business/alerts/alerts_session.h"
#include "base/include/periods.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/periods.h"
#include "base/include/settings.h"
#include "keys/cust_vend.h"
#include "keys/inventory.h"
#include "keys/ledger.h"
#include "platform/values/numbers.h"

namespace {

enum AccountCondition : uint32_t {
  kBalanceAbove = 0x10101,
  kBalanceBelow = 0x10102,
  kPeriodAboveBudget = 0x10103,
  kPeriodBelowBudget = 0x10104,
  kBalanceAboveBudgetToDate = 0x10105,
  kBalanceBelowBudgetToDate = 0x10106,
  kReceivablesControl = 0x10107,
  kPayablesControl = 0x10108,
  kInventoryControl = 0x10109,
  kTrialBalance = 0x1010A,
};

constexpr int32_t kByNumber = 257;
constexpr int kLastBudgetPeriod = kMaxPeriods;

constexpr AlertRange<TagAccount> kAccountRanges[] = {
    {kByNumber, AccountKey::kNumber,
     [](const TagAccount& account) { return account.number.view(); }},
    {258, AccountKey::kName, [](const TagAccount& account) { return account.name.view(); }},
};

// Afterwards the group tells on which side the balance stands, and the balance is positive.
void NormaliseAccount(TagAccount& account) {
  if (ZqFxNumIsNegative(account.currentBalance)) {
    account.group =
        IsDebitNormal(account.group) ? AccountGroup::kOtherCredit : AccountGroup::kOtherDebit;
  }
  account.currentBalance = std::fabs(account.currentBalance);
}

TagAlertAccountDetail DetailOf(const TagAccount& account, double first, double second = 0) {
  TagAlertAccountDetail detail;
  detail.number = account.number;
  detail.name = account.name;
  detail.firstAmount = first;
  detail.secondAmount = second;
  return detail;
}

TagAlertAccountDetail Totals(double first, double second) {
  TagAlertAccountDetail detail;
  detail.firstTotal = first;
  detail.secondTotal = second;
  return detail;
}

}  // namespace

bool BooksAlertsSession::EvaluateAccounts(TagAlertRule& rule) {
  if (!PrepareAccounts()) return false;
  switch (static_cast<uint32_t>(*rule.code)) {
    case kBalanceAbove:
    case kBalanceBelow:
    case kPeriodAboveBudget:
    case kPeriodBelowBudget:
    case kBalanceAboveBudgetToDate:
    case kBalanceBelowBudgetToDate: CheckAccounts(rule); return true;
    case kReceivablesControl: CheckControl(rule, customers_, true); return true;
    case kPayablesControl: CheckControl(rule, vendors_, false); return true;
    case kInventoryControl: return CheckInventory(rule);
    case kTrialBalance: CheckTrialBalance(rule); return true;
    default: return false;
  }
}

bool BooksAlertsSession::PrepareAccounts() {
  if (!Open(accounts_, customers_, vendors_, products_)) return false;
  const auto periods = SettingsRead<TagPeriods>();
  if (!periods) return false;
  period_ = PeriodNumberOfDate(checkDate_, *periods);
  return true;
}

// Its amounts include all that is entered and not yet posted, through the current period. A table
// that cannot be built leaves the accounts as they are on file.
void BooksAlertsSession::BuildAccountTable() {
  if (std::exchange(tableBuilt_, true)) return;
  const auto periods = SettingsRead<TagPeriods>();
  const auto interface = SettingsRead<TagInterface>();
  if (!periods || !interface || !AcctTableBuild(table_, accounts_, *periods, period_, *interface)) {
    table_ = {};
  }
}

std::optional<TagAccount> BooksAlertsSession::ReadAlertAccount(std::string_view number,
                                                               bool throughTable) {
  accounts_.UseKey(AccountKey::kNumber);
  auto account = accounts_.Find({number});
  if (!account) return std::nullopt;
  if (throughTable) {
    BuildAccountTable();
    (void)AcctTableRead(table_, *account);
  }
  return *account;
}

void BooksAlertsSession::CheckAccounts(const TagAlertRule& rule) {
  const auto code = static_cast<uint32_t>(*rule.code);
  const double value = AlertAmount(rule);
  // A check date outside both fiscal years has no period, and so no budget to compare with.
  const bool inBudgetYear = period_ >= 1 && period_ <= kLastBudgetPeriod;
  BuildAccountTable();
  ForEachInRange<TagAccount>(accounts_, kAccountRanges, rule, [&](TagAccount account) {
    if (account.kind != AccountKind::kDetail) return;
    (void)AcctTableRead(table_, account);
    switch (code) {
      case kBalanceAbove:
      case kBalanceBelow: {
        NormaliseAccount(account);
        const double balance = account.currentBalance;
        const double over = code == kBalanceAbove ? balance - value : value - balance;
        if (ZqFxNumIsPositive(over)) {
          Found(rule, AlertKeyOf(account.number.view()), DetailOf(account, balance));
        }
        return;
      }
      case kPeriodAboveBudget:
      case kPeriodBelowBudget: {
        if (!inBudgetYear) return;
        const double amount = account.periodAmounts[period_ - 1];
        const double budget = account.budgetAmounts[period_ - 1];
        if (ZqFxNumIsZero(budget)) return;
        const double over = code == kPeriodAboveBudget ? amount - budget : budget - amount;
        if (ZqFxNumIsPositive(over)) {
          Found(rule, AlertKeyOf(account.number.view()), DetailOf(account, amount, budget));
        }
        return;
      }
      default: {
        if (!inBudgetYear) return;
        double budget = 0;
        bool budgeted = false;
        for (int p = 0; p < period_; ++p) {
          budget += account.budgetAmounts[p];
          budgeted = budgeted || !ZqFxNumIsZero(account.budgetAmounts[p]);
        }
        if (!budgeted) return;
        const double balance = account.currentBalance;
        const double over = code == kBalanceAboveBudgetToDate ? balance - budget : budget - balance;
        if (ZqFxNumIsPositive(over)) {
          Found(rule, AlertKeyOf(account.number.view()), DetailOf(account, balance, budget));
        }
      }
    }
  });
}

void BooksAlertsSession::CheckControl(const TagAlertRule& rule, RecordFile<TagCustVend>& parties,
                                      bool receivables) {
  AlertAccountSum accounts;
  double balances = 0;
  parties.UseKey(CustomerKey::kCode);
  for (auto party = parties.First(); party; party = parties.Next()) {
    const auto account = ReadAlertAccount(party->controlAccount.view(), false);
    if (!account) continue;
    accounts.Add(*account);
    balances += party->currentBalance;
  }
  if (ZqFxNumEqual(accounts.Total(), balances)) return;
  Found(rule, AlertItemKey{},
        receivables ? Totals(balances, accounts.Total()) : Totals(accounts.Total(), balances));
}

bool BooksAlertsSession::CheckInventory(const TagAlertRule& rule) {
  double products = 0;
  products_.UseKey(ProductKey::kCode);
  for (auto product = products_.First(); product; product = products_.Next()) {
    products += product->valueOnHand;
  }
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return false;
  AlertAccountSum account;
  const auto inventory =
      ReadAlertAccount(interface->accounts[InterfaceAccount::kInventory].view(), true);
  if (inventory) account.Add(*inventory);
  if (!ZqFxNumEqual(account.Total(), products)) {
    Found(rule, AlertItemKey{}, Totals(account.Total(), products));
  }
  return true;
}

void BooksAlertsSession::CheckTrialBalance(TagAlertRule& rule) {
  rule.rangeSelector = kByNumber;
  double debits = 0;
  double credits = 0;
  ForEachInRange<TagAccount>(accounts_, kAccountRanges, rule, [&](TagAccount account) {
    if (account.kind != AccountKind::kDetail) return;
    NormaliseAccount(account);
    (IsDebitNormal(account.group) ? debits : credits) += account.currentBalance;
  });
  if (!ZqFxNumEqual(debits, credits)) Found(rule, AlertItemKey{}, Totals(credits, debits));
}
