// The companies of 5.0 kept their files under the earlier names (ZA43...). Each file of this
// version is created beside them and filled from its predecessor; the general file comes first,
// since the customers and vendors take their accounts from its interface accounts. The previous
// files are deleted, when the user asks for that, only once everything has succeeded; after a
// failure every file that the conversion created is gone again.
#pragma once

#include <string_view>

#include "base/include/records/carried_records.h"
#include "platform/recmgr/record_file.h"

// In the catalogue's data folder. The first failure is shown and returned.
Status ConvertVersion5(std::string_view folder, bool deletePrevious);

// The graphs' references to lines of the standard statements, renumbered. Shows its failure.
Status ConvertReportLineRefs(RecordFile<TagGraphReference>& current,
                             RecordFile<TagGraphReference>& old);
TagGraphReference ConvReportLineRef(const TagGraphReference& old);

// The level passwords of 5.0 made users USER_1 to USER_5, each with the rights of its level; the
// company's security is then off, and counts its users by name from now on.
Status ConvertLevelUsers();
// The purchase-order lines that were partly received get their open quantities and amounts again,
// and their orders the totals.
Status ConvertOrderLines();
