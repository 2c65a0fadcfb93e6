// The walk that every record converter makes: each old record is named on the status line, built
// into a current record and inserted. The first failed read or insert ends it with its status;
// reaching the end of the old file is success.
#pragma once

#include <concepts>
#include <cstring>
#include <string>
#include <string_view>

#include "base/include/status_window.h"
#include "platform/recmgr/record_file.h"

// How the old files wrote "no": anything else is yes.
constexpr bool ConvIsNo(char letter) { return letter == 'N' || letter == 'n' || letter == 0; }

// `build` makes the current record of an old one, or fills it and gives a status: a status other
// than kOk ends the walk before the insert.
template <class Record, class Old, class Shown, class Build>
Status ConvWalk(RecordFile<Record>& current, RecordFile<Old>& old, Shown shown, Build build) {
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
  return walk.failed() ? walk.error().status : Status::kOk;
}

// The same, with nothing shown.
template <class Record, class Old, class Build>
Status ConvWalkQuietly(RecordFile<Record>& current, RecordFile<Old>& old, Build build) {
  auto walk = old.All();
  for (const Old& record : walk) {
    if (const Outcome inserted = current.Insert(build(record)); !inserted) {
      return inserted.status();
    }
  }
  return walk.failed() ? walk.error().status : Status::kOk;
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
