// Verify: the headers and lines of each ledger's transactions are brought back in step. A header
// without lines is removed, and so are lines without a header or whose header is deleted; every
// removal is written to the message log. Failures are shown, and their status is returned.
#pragma once

#include <span>

#include "base/include/catalogue.h"
#include "menus/file/utilities/utility_run.h"

// The header files that verify takes, in the order in which it takes them all.
std::span<const FileNo> VerifyFiles();

enum class Explain { kNo, kYes };
// Only the header files of transactions can be verified; the lines go with them.
bool VerifyFileAllowed(FileNo file, Explain explain = Explain::kYes);

// One header file, with its lines.
Status VerifyFile(FileNo file, UtilityRun& run);
// Every file of VerifyFiles, until one fails or the user stops.
Status VerifyAllFiles(UtilityRun& run);
