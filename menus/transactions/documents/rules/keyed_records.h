// Reading and replacing one record by its key, with the failure shown.
#pragma once

#include <optional>

#include "base/include/messages.h"
#include "platform/recmgr/record_file.h"

template <class Record>
std::optional<Record> DocRecordFetch(RecordFile<Record>& file, const KeyValue& key,
                                     MessageId ifMissing, Lock lock = Lock::kNone) {
  const auto record = file.Find(key, lock);
  if (record.missing()) {
    MsgShow(ifMissing);
    return std::nullopt;
  }
  return Succeeded(record) ? std::optional(*record) : std::nullopt;
}

// A code that the user typed: the record it names, whatever the case earlier books stored it in.
template <class Record>
std::optional<Record> DocCodeFetch(RecordFile<Record>& file, std::string_view code,
                                   MessageId ifMissing) {
  const auto record = file.FindAnyCase(code);
  if (record.missing()) {
    MsgShow(ifMissing);
    return std::nullopt;
  }
  return Succeeded(record) ? std::optional(*record) : std::nullopt;
}

// Whatever the record holds now, so the caller must have had it, or its document, locked.
template <class Record>
bool DocRecordReplace(RecordFile<Record>& file, const KeyValue& key, const Record& record) {
  return Succeeded(file.Find(key, Lock::kMultiple)) && Succeeded(file.Update(record));
}
