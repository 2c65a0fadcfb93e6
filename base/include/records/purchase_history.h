#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// A line of the work file that lists what one customer has bought.
struct TagPurchaseHistoryLine {
  Stored<Date> date;
  Text<13> itemType;
  Text<15> item;
  Text<41> description;
  Stored<int16_t> fraction;  // of the quantity
  Stored<double> quantity;
  Stored<double> price;
  Stored<double> discount;
  Stored<double> extended;
};
static_assert(sizeof(TagPurchaseHistoryLine) == 107);
static_assert(offsetof(TagPurchaseHistoryLine, quantity) == 75);
