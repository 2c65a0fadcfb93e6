// The rows of the lists in which the user picks what gets labels, and how many.
#pragma once

#include "base/include/records/document.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// One shipping label's document.
struct TagShipLabelWork {
  TagDocHdr header;
  YesNo print;
  Stored<int16_t> count;
};
static_assert(sizeof(TagShipLabelWork) == 1295);
static_assert(offsetof(TagShipLabelWork, print) == 1292);

// One product, or one product line of a document.
struct TagProdLabelWork {
  Reserved<1> reserved1;
  Text<11> number;  // of the document; blank for products
  Text<15> product;
  Text<31> description;
  Reserved<10> reserved2;
  YesNo print;
  Stored<int16_t> count;
};
static_assert(sizeof(TagProdLabelWork) == 71);
static_assert(offsetof(TagProdLabelWork, print) == 68);
