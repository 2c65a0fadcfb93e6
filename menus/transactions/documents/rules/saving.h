// Saving and deleting a document. Each is all or nothing, and a failure is shown.
#pragma once

#include "menus/transactions/documents/rules/entry_state.h"

enum class SaveResult {
  kSaved,
  kFailed,          // it can be tried again
  kOpenInvoiceLost  // it cannot: the open invoice that the header names is not on file
};

// Brings the open invoices, their history and the salesperson's totals in step with the open
// document, and writes its header. The lines are on file already.
SaveResult DocSave(TagDocEntryState& state);

// Undoes the lines and removes them, with the open invoices. The header stays, marked as deleted,
// except that of a recurring invoice.
bool DocDelete(DocBooks& books, const TagDocKey& key);
inline bool DocDelete(TagDocEntryState& state) {
  return DocDelete(state, state.document.header.key);
}

// For a header written over `stored` between saves: the salesperson of the open invoice then holds
// the new subtotal, as saving and deleting expect.
bool DocKeepSalesInStep(TagDocEntryState& state, const TagDocHdr& stored, const TagDocHdr& header);
