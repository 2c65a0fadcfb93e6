#pragma once

#include "base/include/records/pick_mark.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

inline constexpr int kSecurityFunctionCount = 200;

struct TagUserRecord {
  Text<15> userId;
  Text<15> password;                      // a salted digest; empty for none
  char rights[kSecurityFunctionCount]{};  // an encoded 'Y' or 'N' at each function's index
  YesNo limitWarehouses;
};
static_assert(sizeof(TagUserRecord) == 231);
static_assert(offsetof(TagUserRecord, rights) == 30);

// Grants one warehouse to a user whose warehouses are limited.
struct TagWarehouseRight {
  Text<15> userId;
  Text<4> warehouse;
};
static_assert(sizeof(TagWarehouseRight) == 19);

// Something a user can be given the right to do.
struct TagSecurityFunction {
  Stored<int16_t> id;  // from 1
  Text<31> name;
  Text<15> editedUser;  // with the mark, the work area of the pick list of rights
  PickMark mark{};
  Stored<int16_t> index;  // id - 1
  Stored<int16_t> command;
  Stored<int16_t> levelHasRight[5];  // for each access level of earlier versions
  Reserved<2> reserved;
};
static_assert(sizeof(TagSecurityFunction) == 65);
static_assert(offsetof(TagSecurityFunction, command) == 51);
