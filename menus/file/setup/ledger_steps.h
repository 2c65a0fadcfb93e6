// The steps of Easy Setup that prepare the general ledger.
#pragma once

#include "platform/values/date.h"

// The first day of the fiscal year, and from it the periods of this year and the next.
void SetupPeriods();
// The opening balances of the detail accounts, posted as one entry of the set-up journal.
// `setupDate` is that of the step's last run while the program runs, none before the first (which
// stands for the program date); a run sets it.
void SetupAccountBalances(Date& setupDate);
