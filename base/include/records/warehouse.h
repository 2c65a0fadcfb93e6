#pragma once

#include "base/include/records/address.h"
#include "base/include/records/pick_mark.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

struct TagWarehouse {
  Text<4> code;
  TagAddress address;  // its name is the warehouse's description
  PickMark mark{};     // whether the user being edited may use it
};
static_assert(sizeof(TagWarehouse) == 362);
static_assert(offsetof(TagWarehouse, address.city) == 209);
