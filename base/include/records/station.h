#pragma once

#include "base/include/records/colour_scheme.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// A printer's set-up. Its settings and codes are kept, not interpreted.
struct TagPrinterEntry {
  Text<15> name;
  char flags[2]{};
  Stored<int16_t> settings[2];
  Reserved<2> reserved;
  Reserved<48> codeBlocks[2];
};
static_assert(sizeof(TagPrinterEntry) == 119);
static_assert(offsetof(TagPrinterEntry, codeBlocks) == 23);

// Serves every workstation that has no id of its own.
inline constexpr std::string_view kDefaultStationId = "DEFAULT";

// What one workstation keeps for itself.
struct TagStation {
  Text<15> id;
  Reserved<4> reserved1;
  TagColourScheme colourScheme;
  TagPrinterEntry printers[3];
  Text<144> folders[2];
  Reserved<288> reserved2;
};
static_assert(sizeof(TagStation) == 1002);
static_assert(offsetof(TagStation, printers) == 69);
static_assert(offsetof(TagStation, folders) == 426);
