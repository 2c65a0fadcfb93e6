#pragma once

#include "base/include/records/enum_array.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class SetupStep {
  kCompany,
  kPeriods,
  kAccountBalances,
  kCustomers,
  kVendors,
  kProducts,
  kServices,
};

// How far the setting up of a new company has come.
struct TagSetupChecklist {
  static constexpr std::string_view kKey = "0Setup";

  Text<16> key{kKey};
  EnumArray<SetupStep, Stored<int16_t>, 7> done;  // written as 1 or 0; anything but 0 is done
  Reserved<4> reserved;
};
static_assert(sizeof(TagSetupChecklist) == 34);
