// Writing the header of the open document before its lines are entered. Failures are shown.
#pragma once

#include "menus/transactions/documents/rules/entry_state.h"

struct Period;

enum class HeaderWrite { kWritten, kRefused, kNumberTaken };

// All or nothing. A new document takes its number from the counter, unless numbers are typed, and
// is locked. One on file hands a new party, date or tax code on to its lines and its history.
HeaderWrite DocHdrWrite(TagDocEntryState& state);
// Replaces the stored header, which stays locked.
bool DocHdrRewrite(DocBooks& books, const TagDocHdr& header);

// Takes the period's mark away once neither billing nor purchasing has unposted documents in it.
void DocPeriodMarkCheck(DocBooks& books, const Period& period);
