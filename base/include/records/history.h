#pragma once

#include "platform/values/stored.h"

enum class HistorySlot { kYearBeforeLast, kLastYear, kThisYear, kBudget, kNextYear };

// The yearly figures of a customer, vendor, product or service.
template <class T>
struct History {
  constexpr Stored<T>& operator[](HistorySlot slot) { return slots[static_cast<size_t>(slot)]; }
  constexpr const Stored<T>& operator[](HistorySlot slot) const {
    return slots[static_cast<size_t>(slot)];
  }

  Stored<T> slots[5];
};
static_assert(sizeof(History<double>) == 40);
