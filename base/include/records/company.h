#pragma once

#include "base/include/records/address.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// Who the books belong to.
struct TagCompany {
  static constexpr std::string_view kKey = "0Company";

  Text<16> key{kKey};
  TagAddress address;   // its city line is the third address line, as typed
  Text<11> spareText1;  // both kept from earlier versions
  Text<9> spareText2;
  Text<31> federalId;
  Text<31> stateId;
  Text<31> otherIds[3];
  Reserved<9> reserved;
};
static_assert(sizeof(TagCompany) == 557);
static_assert(offsetof(TagCompany, federalId) == 393);
