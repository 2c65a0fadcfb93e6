// Journal entries from a file, and the exchange with Chronotab.
#pragma once

#include <string_view>

#include "platform/recmgr/status.h"

// An automatic import takes only a transfer file, asks first, and is silent when nothing waits.
enum class ImportStart { kByUser, kAutomatic };

// Makes one unposted transaction of the file, or nothing. False when the file or the ledger cannot
// be opened, or an automatic import finds the header refused or used up.
bool GLJournalImport(std::string_view path, ImportStart start);
// After the log-in: offers the transfer file of the company folder to a user with that right.
bool GLTransferAutoImport();

// Writes the detail accounts to the company folder, for Chronotab.
Status ChronotabChartExport();
