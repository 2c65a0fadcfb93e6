#pragma once

#include "base/include/numbering.h"

// JournalNextNumber, for a caller that reports a failure in its own way. Only a journal whose
// every number is taken is told here, and then given as the duplicate key that the insert of its
// next entry would meet.
Result<std::string> UseJournalCounter(Numbering numbering, RecordFile<TagJournalCode>& journals,
                                      RecordFile<TagGLTranHdr>& headers, std::string_view code);
