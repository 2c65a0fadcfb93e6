// The window in which the serial numbers of a document line are entered.
#pragma once

#include "base/include/doc_kind.h"

struct TagDocHdr;
struct TagDocLine;

// Writes the details row by row, and leaves their link id in the line. False when the window could
// not be opened.
bool SerialNumberEntry(DocKind kind, const TagDocHdr& header, TagDocLine& line);
