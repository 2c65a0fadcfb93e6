#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class PriceRounding : char {
  kNone = 'O',
  kPenny = 'P',
  kNickel = 'N',
  kDime = 'D',
  kDollar = '$',
};

enum class PriceBreakKind : char {
  kQuantity = 'Q',
  kPercentage = 'P',
  kDollar = 'D',
  kFlatPrice = 'F',
};

struct TagPriceBreak {
  struct Step {
    Stored<int32_t> minimum;  // 0 in a step that is not used
    Stored<float> discountPercent;
  };

  Text<6> code;
  Text<31> description;
  PriceRounding rounding{};
  Step steps[5];  // of a quantity table: the used ones first, minimums rising
  PriceBreakKind kind{};
  Stored<double> amount;  // the percentage, amount or price of the other kinds
};
static_assert(sizeof(TagPriceBreak) == 87);
static_assert(offsetof(TagPriceBreak, kind) == 78);
