// What the account screen opens on an account that it has just saved. Each gives false when the
// user left with Esc or it could not be opened; the account may have changed either way.
#pragma once

#include "base/include/accounts.h"

// The amounts by period, of which last year's and the budget can be entered.
bool EditAcctHist(AccountFile& accounts, std::string_view number);
// The next check and deposit numbers. `account` must be the file's current record.
bool EditAcctBank(AccountFile& accounts, TagAccount account);
// Posts an opening balance against the difference account. True only when one was posted.
bool EditAcctBal(AccountFile& accounts, const TagAccount& account);
