// Whether documents are waiting to be posted. Orders and deleted documents never count. A failure
// is shown, and answers that there are some. A file passed in keeps its key and its place.
#pragma once

#include "base/include/data_file.h"
#include "base/include/records/document.h"

// No date means no bound.
bool DocHasUnpostedInRange(RecordFile<TagDocHdr>& headers, Date first, Date last);
// Up to the end of the date's period.
bool DocUnpostedThroughPeriod(FileNo headers, Date date);
