// The lines of a statement format, one per account, text or total, with their formulas.
#pragma once

#include "base/include/records/statement_format.h"
#include "platform/recmgr/record_file.h"

// False when the format's variables can neither be read nor created.
bool FinFormatLinesScreen(RawFile& lines, const TagFinFormatHeader& format);
