#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class ItemCodeOrder : char { kMasterFirst = 1, kWarehouseFirst = 2 };

// How a product's code is formed from its master item and its warehouse.
struct TagProductMask {
  static constexpr std::string_view kKey = "0ProdMask";

  Text<16> key{kKey};
  ItemCodeOrder order{};
  uint8_t spareNumber = 0;  // 2 by default
  Reserved<1> reserved;
  char separator = 0;  // a blank or zero means none
};
static_assert(sizeof(TagProductMask) == 20);
