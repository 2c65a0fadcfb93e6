// Prints a designed statement: its lines in order over the chart of accounts, as of the program
// date, with the unposted transactions when the format asks for them. Failures are shown.
#pragma once

#include <span>

#include "base/include/dictionary.h"
#include "base/include/records/statement_format.h"
#include "platform/recmgr/record_file.h"

enum class FinPrinted { kPrinted, kNothingToPrint, kFailed };

FinPrinted FinStatementPrint(RawFile& lines, std::span<const TagDictField> fields,
                             const TagFinFormatHeader& format);
