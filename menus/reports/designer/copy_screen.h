// Copies a statement format, with everything of it, under a new name: within the company or into
// another company's folder.
#pragma once

#include "base/include/records/statement_format.h"
#include "menus/reports/designer/format_files.h"

void FinFormatCopyScreen(DataFile<TagFinFormatHeader>& headers, RawFile& lines,
                         const TagFinFormatHeader& format);
// Every record of the lines file under `oldName` into `target` under the header's name; `target`
// may be `source` itself.
Outcome FinFormatCopyLines(RawFile& target, RawFile& source, std::string_view oldName,
                           std::string_view newName);
