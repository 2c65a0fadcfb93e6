// Prints the lines and variables of a statement format, as they stand on the lines screen.
#pragma once

#include <span>

#include "base/include/records/statement_format.h"
#include "platform/recmgr/record_file.h"

void FinFormatListing(RawFile& lines, const TagFinFormatHeader& format,
                      std::span<const TagFinFormatLine> statementLines);
