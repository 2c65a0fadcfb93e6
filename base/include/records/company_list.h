#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// The default company sorts first.
enum class CompanyListState : char { kDefault = 'D', kOther = 'N' };

struct TagCompanyListEntry {
  CompanyListState state{};
  Text<19> name;
  Text<144> folder;        // unpadded
  Stored<int32_t> number;  // the id that outside programs know it by
};
static_assert(sizeof(TagCompanyListEntry) == 168);
static_assert(offsetof(TagCompanyListEntry, folder) == 20);
