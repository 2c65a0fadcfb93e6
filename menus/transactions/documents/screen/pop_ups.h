// The small windows for those parts of the open document's header that the screen has no room for.
// They change only the header in memory, and Esc leaves it as it was.
#pragma once

#include "menus/transactions/documents/rules/entry_state.h"

// The ship-to address or the remarks, as the shipping choice says.
void DocEditShipTo(TagDocEntryState& state);
// Whether the user accepted a bank and a deposit number.
bool DocEditBankDeposit(TagDocEntryState& state);
void DocEditFooterText(TagDocEntryState& state);
