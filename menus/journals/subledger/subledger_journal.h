#pragma once

#include "base/include/commands.h"

// The receivables (kReceivablesJournal) or payables journal: the unposted invoices and memos of a
// period with their distribution, marked as printed, and a summary by account; or, as a listing,
// the transactions within two ranges.
void CustVendJournal(CommandId command);
