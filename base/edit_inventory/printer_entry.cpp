#include "base/include/printer_entry.h"

#include <algorithm>

TagPrinterEntry PrinterRecordUpgrade(const TagOldPrinterEntry& old) {
  TagPrinterEntry entry;
  entry.name = old.name;
  std::ranges::copy(old.flags, entry.flags);
  std::ranges::copy(old.settings, entry.settings);
  std::ranges::copy(old.codeBlocks, entry.codeBlocks);
  return entry;
}
