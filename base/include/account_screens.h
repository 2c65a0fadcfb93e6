// The screens of the chart of accounts and of what the general ledger is set up with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/edit_caller.h"

template <class Record>
class RecordFile;
struct TagAccount;
struct TagJournalCode;

// With a caller it only adds or changes the account: no deleting, history or set-up balance.
EditResult EditAccount();
EditResult EditAccount(EditCaller<TagAccount>& caller);
// Without arguments, the screen as the menu opens it; with cdno='1110', on that one account.
void EditAccountFromArgs(std::string_view arguments);
// Whether nothing keeps the account from being deleted. If something does, the user has been told.
bool AcctMayBeDeleted(RecordFile<TagAccount>& accounts, const TagAccount& account);

// Starts over after every save, so a caller's record comes back empty.
EditResult EditJournalCodes();
EditResult EditJournalCodes(EditCaller<TagJournalCode>& caller);
// The departmentalization method and the interface accounts.
void EditInterface();
// Asks for a cost-of-goods-sold account. Nothing for Esc.
std::optional<std::string> CGSEntryPrompt();
