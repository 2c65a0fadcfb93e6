// Recover: a file is built again from every record that can be read of it, and the new file takes
// the old one's place only when the whole copy succeeded. Failures are shown, except those of
// opening the file (kPermissionDenied, kFileLocked, kFileNotFound, kIncompatibleMode), which the
// caller names.
#pragma once

#include "menus/file/utilities/file_status.h"
#include "menus/file/utilities/utility_run.h"

enum class BreakTest { kOn, kOff };
// kOk also for a file that may be missing and is.
Status RecoverFile(const FileStatusRow& row, UtilityRun& run, BreakTest breakTest = BreakTest::kOn);

// Drop Indexes: the indexes that reports add to a file are dropped. kKeyNotFound when it had none,
// kOk also for a file that may be missing and is.
Status DropIndexes(const FileStatusRow& row, UtilityRun& run);
