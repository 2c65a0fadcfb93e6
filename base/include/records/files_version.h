#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// The version of a company's files, from version 11 on.
struct TagFilesVersion {
  static constexpr std::string_view kKey = "0ZQFilesVersion";

  Text<16> key{kKey};
  uint8_t majorVersion = 0;
  uint8_t minorVersion = 0;
};
static_assert(sizeof(TagFilesVersion) == 18);

// What versions 8 to 10 kept in its place.
struct TagProgVersion {
  static constexpr std::string_view kKey = "0ProgVersion";

  Text<16> key{kKey};
  Stored<int16_t> version;
};
static_assert(sizeof(TagProgVersion) == 18);
