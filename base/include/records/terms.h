#pragma once

#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class TermsType : char { kNumberOfDays = 'N', kDayOfMonth = 'D' };

// Terms of payment. The days are counts or days of the month, as the type says.
struct TagTerms {
  static constexpr int16_t kLastDayOfMonth = 99;

  Text<6> code;
  Text<18> description;
  TermsType type{};
  YesNo nextMonth;
  Stored<float> discountPercent;
  Stored<int16_t> discountDays;
  Stored<int16_t> dueDays;
  Stored<int16_t> closingDay;
};
static_assert(sizeof(TagTerms) == 36);
static_assert(offsetof(TagTerms, discountPercent) == 26);
