// A change of an account's historical and budget amounts, and its way through the chart.
#pragma once

#include "base/include/accounts.h"

// Gives `stored`, the file's current record, the amounts in which `edited` differs from `shown`.
// Its parents follow, and the difference account takes the other side of the historical ones. All
// or nothing; a failure is shown.
bool SaveHistoryChange(AccountFile& accounts, TagAccount stored, const TagAccount& shown,
                       const TagAccount& edited);
