// The ranges that a report's selection screen takes: which column, and from where to where.
#pragma once

#include "base/include/range.h"

// Whether the start does not lie after the end, as the screen that takes a range checks it:
// texts compare by their bytes, so that "x" lies after "Y"; other kinds as RangeIsValid.
bool RangeInByteOrder(const TagRange& range);
