#pragma once

#include "base/include/records/cust_vend.h"
#include "base/include/records/product.h"
#include "platform/values/text.h"

// What a new customer, vendor or product starts from.
struct TagDefaults {
  static constexpr std::string_view kKey = "0Defaults";

  Text<16> key{kKey};
  TagCustVend customer;
  TagCustVend vendor;
  TagProduct product;
};
static_assert(sizeof(TagDefaults) == 2223);
static_assert(offsetof(TagDefaults, product) == 1556);
