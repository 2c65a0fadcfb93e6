// Carrying a changed header into the stored lines.
#pragma once

#include "menus/transactions/documents/rules/entry_state.h"

// The lines take the party, period and tax code of `header`, whose totals stay in step. Serial
// numbers take its date, and purchases move to its fiscal year. Call it inside a transaction; a
// failure is shown.
bool DocLinesRedate(DocBooks& books, const TagDocHdr& stored, TagDocHdr& header);
