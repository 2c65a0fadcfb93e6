// Brings the statement formats of a ZA43 company over: the headers into this version's layout,
// with every reference to a line of a standard statement renumbered. The lines file has not
// changed and is copied before. Failures are shown.
#pragma once

#include <string>
#include <string_view>

#include "base/include/records/statement_format.h"
#include "platform/recmgr/record_file.h"

using FinHeaderFile = RecordFile<TagFinFormatHeader>;
using OldFinHeaderFile = RecordFile<TagFinFormatHeaderV5>;

// Every header of `old`, inserted into `headers`; the lines record of each is renumbered in
// `lines`. The first failed read or insert ends it.
Status ConvertReportFormats(FinHeaderFile& headers, OldFinHeaderFile& old, RawFile& lines);
// The same, with kinds and lines kept as they are.
Status ConvertReportFormatsAsNumbered(FinHeaderFile& headers, OldFinHeaderFile& old);

TagFinFormatHeader ConvReportHeader(const TagFinFormatHeaderV5& old);
// Each reference "F<digits>" of the trimmed formula, renumbered for that kind of statement.
std::string ConvReportFormulaRenumber(std::string_view formula, int16_t kind);
// The column lines of the header's statement; a statement without them is no failure of the
// conversion, and gives the status of the read.
Status ConvReportLinesRenumber(const TagFinFormatHeader& header, RawFile& lines);
