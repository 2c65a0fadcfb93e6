// The ledger entry that brings accounts to the balances they are to start with.
#pragma once

#include <span>
#include <string>

#include "base/include/ledger_posting.h"

struct OpeningBalance {
  std::string account;
  double balance = 0;  // in the account's normal sign
};

// Posts what each account lacks as one entry of the set-up journal, balanced by the difference
// account, or no entry when nothing is lacking. All or nothing; a failure is shown.
bool PostOpeningBalances(LedgerFiles& files, std::span<const OpeningBalance> balances, Date date);
