// The window in which two figures are edited for every period of both fiscal years.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "base/include/records/periods.h"
#include "platform/recmgr/status.h"

struct PeriodHistory {
  using Figures = std::span<Stored<double>, kPeriodSlots>;

  std::string_view layout;
  std::string_view code;
  std::string_view name;
  Figures left;
  Figures right;
  std::function<Outcome()> save;  // once the figures hold what was typed
};

// Whether the figures were saved.
bool EditPeriodHistory(const PeriodHistory& history, const TagPeriods& periods);
