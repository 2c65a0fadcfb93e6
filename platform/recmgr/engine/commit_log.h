// The log that makes a save of several files all or nothing.
//
// A folder's log is a small database with the changes to that folder's files. It is built under
// another name and renamed, so it is whole or absent, and it is emptied by removing it. When a save
// spans folders each gets its own log, and the one stored last decides: the others count only if
// that one was stored.
//
// Everything here but HasLog needs the writer locks of the folders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/recmgr/status.h"

namespace recmgr {

struct LoggedChanges {
  std::string path;
  int64_t commitNumber = 0;  // of the file, once it has the changes
  int64_t identity = 0;      // of the file, which one that replaced it does not share
  std::string changes;
};

bool HasLog(const std::string& folder);

// With kOk the save stands, whatever happens next; otherwise no trace of it is left.
Status StoreLogs(const std::vector<LoggedChanges>& save);
// Once every file has committed.
void EmptyLogs(const std::vector<LoggedChanges>& save);

// Brings the folder's files up to the save in its log, if there is one, and empties it. This
// process must not be reading any of them. A log that is damaged, or that a file cannot take, is
// left as it is, with the files, and gives kUnfinishedSave, noted with the log's path (see
// failure_note.h); a failure that the user can mend keeps its own status. Damaged is also a log
// that cannot be checked (one of an earlier build, without header) and one that names anything
// but a file of its own folder.
Status FinishLog(const std::string& folder);

}  // namespace recmgr
