// The page heading of a designed statement and of its format listing: the standard one, or the
// format's own of up to five centred titles beside the date, time and page number.
#pragma once

#include <optional>

#include "base/include/records/statement_format.h"
#include "base/include/report.h"
#include "platform/recmgr/record_file.h"
#include "platform/values/date.h"

// What prints: the stored header, or one with the date, time and page number and no titles. The
// first "^" of a title marks where the date goes.
TagFinCustomHeader FinCustomHeaderForPrint(const std::optional<TagFinCustomHeader>& stored,
                                           Date date);
// Reads the format's header when it asks for its own. Failures count as no header.
TagFinCustomHeader FinCustomHeaderRead(RawFile& lines, const TagFinFormatHeader& format);

// With `newPage`, starts a page first, unless the current one is still empty. False when nothing
// was printed.
bool FinPageHeading(TagRepInfo& report, const TagFinFormatHeader& format,
                    const TagFinCustomHeader& header, bool newPage);
