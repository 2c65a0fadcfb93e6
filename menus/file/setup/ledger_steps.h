// The steps of Easy Setup that prepare the general ledger.
#pragma once

// The first day of the fiscal year, and from it the periods of this year and the next.
void SetupPeriods();
// The opening balances of the detail accounts, posted as one entry of the set-up journal.
void SetupAccountBalances();
