// The steps from which every ledger's removal is made.
#pragma once

#include "base/include/transactions.h"

// Deletes the lines whose current key begins with `key`, all or none. `TagPostError undo(line)`
// first takes back what a line did elsewhere; a record that it finds missing stops nothing.
template <class Line, class Undo>
TagPostError DeleteTranLines(RecordFile<Line>& lines, const KeyValue& key, std::string_view name,
                             Undo undo) {
  RecMgrTransaction transaction;
  auto walk = lines.Matching(key);
  for (const Line& line : walk) {
    if (TagPostError undone = undo(line); undone.failed()) return undone;
    if (const Outcome deleted = lines.Delete(); !deleted) return {deleted, name};
  }
  if (!walk.failed()) transaction.Commit();
  return {walk.outcome(), name};
}

template <class Line>
TagPostError DeleteTranLines(RecordFile<Line>& lines, const KeyValue& key, std::string_view name) {
  return DeleteTranLines(lines, key, name, [](const Line&) { return TagPostError(); });
}

template <class Header>
Header MarkedDeleted(Header header) {
  header.deleted = true;
  if constexpr (std::is_same_v<Header, TagDocHdr>) {
    header.openInvoiceId = header.paymentOpenInvoiceId = 0;
  } else {
    header.reference = kDeletedReference;
  }
  if constexpr (std::is_same_v<Header, TagARAPTranHdr>) header.openInvoiceId = 0;
  return header;
}

// `TagPostError removeParts()` deletes the lines and whatever else goes with the header.
template <class Header, class RemoveParts>
TagPostError RemoveTran(Removal removal, RecordFile<Header>& headers, Header& header,
                        std::string_view name, RemoveParts removeParts) {
  RecMgrTransaction transaction;
  if (TagPostError removed = removeParts(); removed.failed()) return removed;
  const bool marks = removal == Removal::kMarkDeleted;
  const Outcome written = marks ? headers.Update(MarkedDeleted(header)) : headers.Delete();
  if (!written) return {written, name};
  transaction.Commit();
  if (marks) header = MarkedDeleted(header);
  return {};
}
