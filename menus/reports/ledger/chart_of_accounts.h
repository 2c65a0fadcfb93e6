#pragma once

// Reports > Chart of Accounts: the accounts of a range, down to a chosen level.
void ChartOfAccountsReport();
