#pragma once

#include <string_view>

// Journals > General Ledger: the unposted transactions of a period, which are checked and marked as
// printed, or a listing of any transactions. `arguments` has the keys of CJournalArgs.
void GeneralLedgerJournal(std::string_view arguments);
