#include "base/include/account_table.h"

#include <algorithm>

#include "base/include/catalogue.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "keys/ledger.h"
#include "platform/framework/progress.h"

namespace {

void CopyAmounts(const TagAccount& entry, TagAccount& account) {
  account.beginningBalance = entry.beginningBalance;
  account.currentBalance = entry.currentBalance;
  account.thisYear = entry.thisYear;
  account.nextYear = entry.nextYear;
  std::copy_n(entry.periodAmounts, kPeriodSlots, account.periodAmounts);
}

FileError NoEntry() {
  return {.status = Status::kKeyNotFound,
          .operation = Operation::kGetNext,
          .fileNumber = static_cast<int16_t>(FileNo::kAccounts)};
}

}  // namespace

bool AcctTableCreate(AcctTable& table, AccountFile& accounts) {
  table = {};
  const LookState state(accounts, AccountKey::kNumber);
  ProgressWindow progress("RSMsgLoadAccounts", *accounts.Count());
  auto walk = accounts.All();
  for (const TagAccount& account : walk) {
    table.entries.push_back(account);
    progress.Step();
  }
  table.exists = Succeeded(walk.outcome());
  return table.exists;
}

bool AcctTableBuild(AcctTable& table, AccountFile& accounts, const TagPeriods& periods,
                    int lastPeriod, const TagInterface& interface) {
  return AcctTableCreate(table, accounts) &&
         AcctTablePostLedgers(table, periods, lastPeriod, interface);
}

bool AcctTableRead(const AcctTable& table, TagAccount& account) {
  if (!table.exists) return true;
  const auto entry =
      std::partition_point(table.entries.begin(), table.entries.end(),
                           [&](const TagAccount& other) { return other.number < account.number; });
  if (entry == table.entries.end() || entry->number != account.number) return Succeeded(NoEntry());
  CopyAmounts(*entry, account);
  return true;
}

Result<AccountSums> AcctTableGroupTotal(const AcctTable& table, AccountGroup group,
                                        AccountFile& accounts, int lastIndex, int periodsPerYear) {
  if (!table.exists) return AcctSumByType(group, accounts, lastIndex, periodsPerYear);
  AccountSums total;
  for (const TagAccount& entry : table.entries) {
    if (entry.group != group || entry.kind != AccountKind::kDetail) continue;
    const auto sums = AcctSumPeriods(lastIndex, periodsPerYear, SumFrom::kFirstPeriod, entry);
    total = {total.thisYear + sums.thisYear, total.nextYear + sums.nextYear,
             total.anyAmount || sums.anyAmount};
  }
  return total;
}

std::string AcctFormatDesc(bool indent, const TagAccount& account) {
  const char level = std::clamp(account.level, TagAccount::kTopLevel, TagAccount::kDeepestLevel);
  return std::string(indent ? level - TagAccount::kTopLevel : 0, ' ') + account.name.str();
}

void AcctTableSummGLDetail(TagGLTranLine& summary, const TagGLTranLine& line) {
  summary.amount += line.side == summary.side ? *line.amount : -line.amount;
  if (summary.amount >= 0) return;
  summary.amount = -summary.amount;
  summary.side = Opposite(summary.side);
}
