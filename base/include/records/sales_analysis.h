#pragma once

#include "base/include/records/document_line.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// A sold line as the sales analysis keeps it.
struct TagSalesAnalysisLine {
  DocClass docClass{};
  Text<11> number;
  Stored<int16_t> line;
  DocLineKind kind{};
  Text<15> item;
  Text<41> description;
  Text<6> department;
  Text<11> customer;
  Reserved<6> reserved1;
  Text<6> salesperson;
  Reserved<41> reserved2;
  Stored<int16_t> fraction;
  YesNo discountable;
  YesNo commissionable;
  Reserved<1> reserved3;
  Stored<Date> date;
  TagLineTax taxes[2];
  TagLineDiscount discount;
  Stored<double> extendedCost;
  Stored<double> extendedAmount;
  Stored<double> ordered;
  Stored<double> shipped;
  Stored<double> backOrdered;
  Stored<double> price;
  Stored<double> unitCost;
};
static_assert(sizeof(TagSalesAnalysisLine) == 259);
static_assert(offsetof(TagSalesAnalysisLine, customer) == 77);
static_assert(offsetof(TagSalesAnalysisLine, discount) == 190);
