// Recover: a file is built again from every record that can be read of it, and the new file takes
// the old one's place, in one step, only when the whole copy succeeded. A file that no longer opens
// is read from a copy whose first page is made again. Failures are shown, except those of opening
// the file (kPermissionDenied, kFileLocked, kFileNotFound, kIncompatibleMode), which the caller
// names.
#pragma once

#include <vector>

#include "menus/file/utilities/file_status.h"
#include "menus/file/utilities/utility_run.h"

enum class BreakTest { kOn, kOff };
// kOk also for a file that may be missing and is.
Status RecoverFile(const FileStatusRow& row, UtilityRun& run, BreakTest breakTest = BreakTest::kOn);

// Drop Indexes: the indexes that reports add to a file are dropped. kKeyNotFound when it had none,
// kOk also for a file that may be missing and is.
Status DropIndexes(const FileStatusRow& row, UtilityRun& run);

// The failures to open a file that Recover and Drop Indexes leave for their caller to show.
bool IsOpenRefusal(Status status);

enum class FileOperation { kDropIndexes, kRecover };
struct ForEachResult {
  Status status = Status::kOk;
  const FileStatusRow* current = nullptr;  // the file that the run ended at
};
// Drop Indexes or Recover of one file, or of each file of a group in turn; the first failure or the
// user's stop ends the run. A group's Recover passes over a missing file, and a file without
// indexes to drop is no failure.
ForEachResult UtilityForEachFile(const FileStatusTable& table, const UtilityFile& file,
                                 FileOperation operation, UtilityRun& run,
                                 BreakTest breakTest = BreakTest::kOn);

// Shows the record manager's error box for the file.
void UtilityFileError(Status status, const FileStatusRow* file);

// Recovers every file of the company and of the program, at the end of a conversion. With a
// status-line callback set, the lines go to it and no window opens; otherwise the file utilities'
// window stands behind the status window. A file that cannot be opened ends the run with the
// error box; the files recovered before it stay so. `madeNew` are the files that the conversion
// has just made anew (see UtilityRun::TakeMadeNew).
void RecoverAll(std::vector<FileNo> madeNew = {});
