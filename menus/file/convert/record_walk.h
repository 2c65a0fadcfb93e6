// The walk that every record converter makes: each old record is named on the status line, built
// into a current record and inserted. The first failed read or insert ends it with its status;
// reaching the end of the old file is success.
#pragma once

#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

#include "base/include/records/gl_transaction.h"
#include "base/include/status_window.h"
#include "platform/recmgr/record_file.h"

// What a converter gives back: its status, and after a failed read the old record that could not
// be read, by its position in the old file. It stands in for a status wherever one is expected.
class [[nodiscard]] ConvOutcome {
 public:
  ConvOutcome(Status status = Status::kOk, Position record = Position::kNone)
      : status_(status), record_(record) {}
  operator Status() const { return status_; }
  Status status() const { return status_; }
  Position record() const { return record_; }

 private:
  Status status_;
  Position record_;
};

// A failed read of `old`: the record it met, which the read names when it is damaged, or else the
// one it made current (a record longer than the buffer).
inline ConvOutcome ConvReadFailure(const RawFile& old, const FileError& error) {
  const Position record = error.record != 0 ? Position(error.record) : old.position();
  return {error.status, record};
}

// How the old files wrote "no": anything else is yes.
constexpr bool ConvIsNo(char letter) { return letter == 'N' || letter == 'n' || letter == 0; }

// The old files marked a deleted transaction by its reference or name alone.
constexpr bool ConvIsDeleted(std::string_view reference) { return reference == kDeletedReference; }

// The number of a transaction, for the status line.
template <class Old>
std::string_view ConvNumberOf(const Old& from) {
  return from.number.view();
}

// `build` makes the current record of an old one, or fills it and gives a status: a status other
// than kOk ends the walk before the insert.
template <class Record, class Old, class Shown, class Build>
ConvOutcome ConvWalk(RecordFile<Record>& current, RecordFile<Old>& old, Shown shown, Build build) {
  auto walk = old.All();
  for (const Old& record : walk) {
    StatusSetLine(1, std::string_view(shown(record)));
    Record built{};
    if constexpr (std::invocable<Build, const Old&, Record&>) {
      if (const Status status = build(record, built); status != Status::kOk) return status;
    } else {
      built = build(record);
    }
    if (const Outcome inserted = current.Insert(built); !inserted) return inserted.status();
  }
  return walk.failed() ? ConvReadFailure(old, walk.error()) : ConvOutcome();
}

// The same, with nothing shown.
template <class Record, class Old, class Build>
ConvOutcome ConvWalkQuietly(RecordFile<Record>& current, RecordFile<Old>& old, Build build) {
  auto walk = old.All();
  for (const Old& record : walk) {
    if (const Outcome inserted = current.Insert(build(record)); !inserted) {
      return inserted.status();
    }
  }
  return walk.failed() ? ConvReadFailure(old, walk.error()) : ConvOutcome();
}

// The leading bytes of a record of the current layout, the rest zero.
template <class Record, class Old>
Record ConvLeadingBytes(const Old& old) {
  static_assert(sizeof(Old) <= sizeof(Record));
  Record record{};
  std::memcpy(BytesOf(record).data(), BytesOf(old).data(), sizeof(Old));
  return record;
}

// The code of such a record, for the status line.
template <class Record, class Old>
std::string CodeOfLeading(const Old& old) {
  return ConvLeadingBytes<Record>(old).code.str();
}
