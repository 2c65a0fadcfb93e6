#pragma once

// The cash journal: the unposted receipts, payments and adjustments of a period with what they
// pay or are distributed to, marked as printed, and a summary of what posting will do to each
// account; or, as a listing, the transactions within two ranges.
void CashJournal();
