// The window in which the serial numbers of a document line are entered.
#pragma once

#include "base/include/doc_kind.h"

struct TagDocHdr;
struct TagDocLine;
struct TagProdTran;

// Writes the details row by row, and leaves their link id in the line. False when the window could
// not be opened. Esc takes back the rows of a line that had none before. A posted document's line
// is only shown: nothing is written and its link id is left as it is.
bool SerialNumberEntry(DocKind kind, const TagDocHdr& header, TagDocLine& line);
// For an inventory adjustment. Each detail gets a link id of its own.
bool SerialNumberEntry(const TagProdTran& adjustment);
