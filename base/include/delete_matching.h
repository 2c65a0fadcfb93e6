#pragma once

#include "platform/recmgr/record_file.h"

// Deletes the records whose current key begins with these segments, and shows nothing. It stops at
// a failure, so it belongs in a RecMgrTransaction.
template <class Record>
Outcome DeleteMatching(RecordFile<Record>& file, const KeyValue& leading) {
  auto walk = file.Matching(leading);
  for ([[maybe_unused]] const Record& record : walk) {
    if (Outcome deleted = file.Delete(); !deleted) return deleted;
  }
  return walk.outcome();
}
