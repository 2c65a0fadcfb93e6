// The chart of accounts as it would stand if everything entered were posted. It lives in memory and
// changes no file. Failures are shown.
//
//   AcctTable table;
//   if (includeUnposted && !AcctTableBuild(table, accounts, periods, period, interface)) return;
//   for (TagAccount& account : accounts.All()) {
//     if (!AcctTableRead(table, account)) break;
//     ...
//   }
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/include/accounts.h"
#include "base/include/records/interface_accounts.h"

// Absent until it is created; accounts then read as they are on file.
struct AcctTable {
  bool exists = false;
  std::vector<TagAccount> entries;  // in the order of their numbers
};

// Loads the posted amounts. The file keeps its key.
[[nodiscard]] bool AcctTableCreate(AcctTable& table, AccountFile& accounts);
// Adds the unposted transactions of all ledgers, from the first open period through the one with
// that number. False after a failure or when the user stopped it: the table is then of no use.
[[nodiscard]] bool AcctTablePostLedgers(AcctTable& table, const TagPeriods& periods, int lastPeriod,
                                        const TagInterface& interface);
// Both of these.
[[nodiscard]] bool AcctTableBuild(AcctTable& table, AccountFile& accounts,
                                  const TagPeriods& periods, int lastPeriod,
                                  const TagInterface& interface);

// Gives an account that was read from the file the table's amounts. False for one that was added
// since the table was created.
[[nodiscard]] bool AcctTableRead(const AcctTable& table, TagAccount& account);
// AcctSumByType with the table's amounts.
Result<AccountSums> AcctTableGroupTotal(const AcctTable& table, AccountGroup group,
                                        AccountFile& accounts, int lastIndex, int periodsPerYear);

// The account's name, one blank further in for each level below the top.
std::string AcctFormatDesc(bool indent, const TagAccount& account);
// Nets `line` into `summary`, whose amount is never negative afterwards.
void AcctTableSummGLDetail(TagGLTranLine& summary, const TagGLTranLine& line);
