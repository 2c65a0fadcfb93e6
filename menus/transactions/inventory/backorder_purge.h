// Removing back orders by a range of codes and invoice dates, filled or not.
#pragma once

#include <optional>
#include <string>

#include "base/include/data_file.h"
#include "base/include/records/back_order.h"

enum class PurgeBy { kProduct, kCustomer };

struct PurgeRange {
  PurgeBy by = PurgeBy::kProduct;
  std::string from;  // blank: from the first
  std::string to;    // blank: to the last
  Date fromDate;     // none: open at that end
  Date toDate;
};

bool PurgeBackorderSelected(const PurgeRange& range, const TagBackOrder& backOrder);

// All or nothing; a failure is shown. How many were deleted.
std::optional<int> BackorderPurge(DataFile<TagBackOrder>& backOrders, const PurgeRange& range);
