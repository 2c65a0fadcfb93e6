#pragma once

#include "base/include/records/product.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// The pattern from which one product per warehouse is generated. Members mean what they mean in
// TagProduct.
struct TagMasterItem {
  Text<11> code;
  Text<27> description;
  Text<6> extraCode;
  Text<6> taxCode;
  Text<9> bin;
  Text<9> purchaseMeasure;
  Text<9> salesMeasure;
  Text<6> department;
  Text<11> leadTime;
  Text<11> vendor;
  Text<11> alternativeVendors[2];
  Text<15> vendorProduct;
  Text<15> alternativeVendorProducts[2];
  Text<15> alternativeProducts[2];
  Text<6> priceBreaks[6];
  Reserved<16> reserved1;
  YesNo hasComponents;
  YesNo taxable;
  YesNo commissionable;
  YesNo spareFlag;
  YesNo serialNumbers;
  Reserved<1> reserved2;
  InventoryTracking tracking{};
  RecallBy recallBy{};
  Stored<int16_t> purchaseFraction;
  Stored<int16_t> salesFraction;
  Stored<int32_t> minimumQuantity;
  Stored<int32_t> reorderQuantity;
  Stored<double> salesPrice;
  Reserved<8> reserved3;
};
static_assert(sizeof(TagMasterItem) == 290);
static_assert(offsetof(TagMasterItem, priceBreaks) == 202);
static_assert(offsetof(TagMasterItem, tracking) == 260);
