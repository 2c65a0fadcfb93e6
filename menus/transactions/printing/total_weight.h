#pragma once

#include "base/include/records/document.h"
#include "base/include/weight_units.h"

// Shows the document's weight, and lets the user choose the unit that its form states it in. Only
// `header` changes, not the file. The unit that a new document starts with is GetWUnitDefault's.
void TotalWeight(WeightUnitFile& units, TagDocHdr& header);
