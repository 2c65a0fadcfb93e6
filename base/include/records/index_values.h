#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// The last line id given in each file of open invoices and of history.
struct TagIndexValues {
  static constexpr std::string_view kKey = "0IndexValues";

  Text<16> key{kKey};
  Stored<int32_t> receivables;
  Stored<int32_t> payables;
  Stored<int32_t> customerHistory;
  Stored<int32_t> vendorHistory;
  Reserved<8> reserved;
};
static_assert(sizeof(TagIndexValues) == 40);
