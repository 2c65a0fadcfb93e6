// The way from an account up to its top-level parent.
#pragma once

#include "base/include/accounts.h"
#include "base/include/post_error.h"

// Reads each account in turn and calls `Outcome visit(TagAccount&)` while it is the file's current
// record. The first failure ends the way and names its account. Parents that form a circle never
// reach the top, and count as a missing one.
template <class Visit>
TagPostError ForAccountAndParents(AccountFile& accounts, std::string_view first, Lock lock,
                                  Visit visit) {
  std::string number(first);
  for (char level = TagAccount::kTopLevel; level <= TagAccount::kDeepestLevel; ++level) {
    auto account = accounts.Find(number, lock);
    if (!account) return {account, number};
    if (const Outcome visited = visit(*account); !visited) return {visited, number};
    if (account->level == TagAccount::kTopLevel) return {};
    number = account->parent;
  }
  return {accounts.ErrorOf(Status::kKeyNotFound, Operation::kGetEqual), number};
}

// All or nothing, and shows nothing.
TagPostError PostToAccountAndParents(AccountFile& accounts, std::string_view number, Lock lock,
                                     Side side, PeriodSlot slot, double amount);
