#pragma once

#include "base/include/records/enum_array.h"
#include "platform/values/stored.h"

enum class HistorySlot { kYearBeforeLast, kLastYear, kThisYear, kBudget, kNextYear };

// The yearly figures of a customer, vendor, product or service.
template <class T>
using History = EnumArray<HistorySlot, Stored<T>, 5>;
static_assert(sizeof(History<double>) == 40);
