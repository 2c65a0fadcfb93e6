#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// Earlier versions gave access by level; kUsers says that the levels were turned into users.
enum class AccessScheme : char { kLevels = 'L', kUsers = 'A' };

struct TagPasswords {
  static constexpr std::string_view kKey = "0Passwords";

  Text<16> key{kKey};
  AccessScheme scheme{};
  Text<15> levelPasswords[5];
  Text<15> controllerPassword;
  Reserved<60> reserved;
};
static_assert(sizeof(TagPasswords) == 167);
static_assert(offsetof(TagPasswords, controllerPassword) == 92);
