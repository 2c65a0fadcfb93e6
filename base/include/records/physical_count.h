#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

// A product's counted stock, waiting to be posted.
struct TagPhysicalCount {
  Text<15> product;
  YesNo printed;            // on the physical inventory journal
  Stored<double> quantity;  // in parts of a measure
};
static_assert(sizeof(TagPhysicalCount) == 24);
static_assert(offsetof(TagPhysicalCount, quantity) == 16);
