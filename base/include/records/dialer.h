#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// How telephone numbers are dialed.
struct TagDialer {
  static constexpr std::string_view kKey = "0dialer";

  Text<16> key{kKey};
  YesNo longDistance;
  YesNo useAreaCode;
  Reserved<2> reserved1;
  Text<4> prefix;
  Reserved<21> reserved2;
};
static_assert(sizeof(TagDialer) == 45);
static_assert(offsetof(TagDialer, prefix) == 20);
