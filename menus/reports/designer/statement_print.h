// Prints a designed statement: its lines in order over the chart of accounts, as of the program
// date, with the unposted transactions when the format asks for them. Failures are shown.
#pragma once

#include <span>
#include <string_view>

#include "base/include/dictionary.h"
#include "base/include/records/statement_format.h"
#include "platform/recmgr/record_file.h"

enum class FinPrinted { kPrinted, kNothingToPrint, kFailed };

// `output` is that of an argument string; blank asks where the statement goes.
FinPrinted FinStatementPrint(RawFile& lines, std::span<const TagDictField> fields,
                             const TagFinFormatHeader& format, std::string_view output = {});

// Command 401: with ArgKey::kFormat in the arguments, prints that statement; otherwise opens the
// designer.
void FinStatementCommand(std::string_view arguments);
