// Reports > Trial Balance: each account's beginning balance, activity and current balance.
#pragma once

#include <string_view>

#include "base/include/arg_string.h"
#include "base/include/periods.h"

struct TagTrialBalanceSel : ReportArgs {
  Text<11> fromAccount;  // blank ends are open
  Text<11> toAccount;
  // The figures are those of the whole periods that hold these dates.
  Date fromDate;
  Date toDate;
  bool includeGeneral = false;
  bool includeInactive = false;
  bool includeUnposted = false;
  int firstPage = 1;
};

// Starts from the period of the program date.
void TrialBalanceReport(std::string_view arguments);
// Shows the screen, or prints at once, as `input` says.
void TrialBalanceRun(TagTrialBalanceSel selection);
