#pragma once

#include "base/include/numbering.h"

// JournalNextNumber, for a caller that reports a failure in its own way.
Result<std::string> UseJournalCounter(Numbering numbering, RecordFile<TagJournalCode>& journals,
                                      std::string_view code);
