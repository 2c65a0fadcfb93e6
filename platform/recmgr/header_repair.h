// Mending a record file whose first page is damaged, so that the records behind it can be read.
#pragma once

#include <string_view>

#include "platform/recmgr/status.h"

// Writes the first page of `sound`, an empty record file just made with the same specification,
// over that of `damaged`, with the number of pages that `damaged` holds; a cut last page is
// dropped. `damaged` must be a copy that nobody has open. Its records then read as far as their
// own pages are sound. kNotRecordFile when `sound` is no record file or `damaged` has no page.
Status RecMgrRepairHeader(std::string_view damaged, std::string_view sound);
