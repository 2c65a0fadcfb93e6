#pragma once

#include "platform/values/text.h"

// The labels of the user-defined fields. There is one such record for each of the four keys.
struct TagUDFSettings {
  static constexpr std::string_view kCustomerKey = "0UDFCustomer";
  static constexpr std::string_view kVendorKey = "0UDFVendor";
  static constexpr std::string_view kProductKey = "0UDFProduct";
  static constexpr std::string_view kServiceKey = "0UDFService";

  Text<16> key;
  Text<31> textLabels[6];
  Text<31> amountLabels[4];
  Text<31> dateLabels[2];
};
static_assert(sizeof(TagUDFSettings) == 388);
static_assert(offsetof(TagUDFSettings, amountLabels) == 202);
static_assert(offsetof(TagUDFSettings, dateLabels) == 326);
