// The F5 lists of the Chronotab allocation: the transactions that wait in the link, the clients,
// activities, users and fund accounts of the current Chronotab company, and the lines of the
// payables or cash transaction being allocated.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/include/records/arap_transaction.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/chronotab.h"
#include "platform/recmgr/record_file.h"

// On the link's transaction file. With `keepPosition` the file ends on the chosen transaction, or
// on its former one after a cancel.
std::optional<TagLinkChit> CTLookupTransactions(std::string_view start, bool keepPosition);

// Each opens at the top of its list, whatever the cell holds, and puts the chosen nickname into
// its member of the line: client, user or account.
bool CTLookupClients(TagChitDetail& line);
bool CTLookupUsers(TagChitDetail& line);
bool CTLookupActivities(TagChitDetail& line);
// Only the accounts of that client.
bool CTLookupFundAccounts(int32_t client, TagChitDetail& line);

// The lines of the transaction of that number.
std::optional<TagARAPTranLine> CTLookupPayablesDetails(RecordFile<TagARAPTranLine>& file,
                                                       std::string_view number);
std::optional<TagCashTranLine> CTLookupCashDetails(RecordFile<TagCashTranLine>& file,
                                                   std::string_view number);
