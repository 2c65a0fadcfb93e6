// Making a document on file the open one.
#pragma once

#include "menus/transactions/documents/rules/entry_state.h"

enum class DocOpening { kOpened, kNotOnFile, kRefused };

// Locks it, unless it is posted. A document whose entry was cut off gets its totals from its lines.
// A refusal has been explained: the document is deleted, open at another station, or has a product
// from a warehouse that the user may not use.
DocOpening DocOpen(TagDocEntryState& state, const TagDocKey& key);
// Writes the order's next receipt, with nothing received yet, and opens it.
bool DocOpenNewReceipt(TagDocEntryState& state, TagDocHdr order);
// Forgets the open document and gives up its lock.
void DocClose(TagDocEntryState& state);
