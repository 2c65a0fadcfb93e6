#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

struct TagShippingMethod {
  Text<16> code;
  Text<41> description;
  Text<41> senderAccount;
  Text<16> phone;
};
static_assert(sizeof(TagShippingMethod) == 114);
static_assert(offsetof(TagShippingMethod, phone) == 98);
