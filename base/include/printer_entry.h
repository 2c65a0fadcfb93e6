#pragma once

#include "base/include/records/station.h"

// A printer's set-up as earlier versions stored it.
struct TagOldPrinterEntry {
  Text<15> name;
  char flags[2]{};
  Stored<int16_t> settings[2];
  Reserved<48> codeBlocks[2];
};
static_assert(sizeof(TagOldPrinterEntry) == 117);

TagPrinterEntry PrinterRecordUpgrade(const TagOldPrinterEntry& old);
