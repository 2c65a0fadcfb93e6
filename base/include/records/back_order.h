#pragma once

#include "base/include/records/document_line.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// What a posted invoice line left unshipped.
struct TagBackOrder {
  Text<11> invoice;
  Text<15> product;
  Text<41> description;
  Text<11> customer;
  Text<6> salesperson;
  Stored<int16_t> salesFraction;
  Stored<int16_t> purchaseFraction;
  Stored<Date> date;  // of the invoice
  TagLineDiscount discount;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;  // falls with each fill; at 0 the record only awaits the purge
  Stored<double> price;
  Reserved<8> reserved;
};
static_assert(sizeof(TagBackOrder) == 145);
static_assert(offsetof(TagBackOrder, customer) == 67);
static_assert(offsetof(TagBackOrder, backOrdered) == 121);
