#pragma once

#include "base/include/records/address.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// A further address of a customer, a vendor or the company.
struct TagAltAddress {
  static constexpr std::string_view kCompanyOwner = "Company";

  Text<11> owner;  // the customer's or vendor's code, or kCompanyOwner
  YesNo isDefault;
  Text<16> shipVia;
  Text<16> shipFob;
  TagAddress address;
};
static_assert(sizeof(TagAltAddress) == 401);
static_assert(offsetof(TagAltAddress, address) == 44);
