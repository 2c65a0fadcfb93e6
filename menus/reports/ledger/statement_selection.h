// What the balance sheet and the income statement ask before they print.
#pragma once

#include <string_view>

#include "base/include/arg_string.h"
#include "menus/reports/ledger/statement.h"

struct StatementSelection : ReportArgs {
  static constexpr int kDeepestLevel = TagAccount::kDeepestLevel - '0';

  // The level only hides lines: totals take every detail account.
  bool Lists(const TagAccount& account, bool anyAmount) const {
    return (IsDetail(account) || includeGeneral) && account.level - '0' <= level &&
           (anyAmount || includeInactive);
  }

  int period = 0;  // ArgKey::kPeriod
  int level = kDeepestLevel;
  bool includeFirstYear = false;  // next year's year to date starts with this year
  bool includeGeneral = false;
  bool includeInactive = false;
  bool includeUnposted = false;
};

struct PeriodStatement {
  std::string_view layout;
  bool needsCurrentPeriod;  // without its screen, it prints only on a date in the fiscal years
  void (*print)(StatementBooks& books, const StatementSelection& selection);
};

// Shows the screen, or prints at once, as the arguments say. `print` gets a period that exists.
void RunPeriodStatement(const PeriodStatement& statement, std::string_view arguments);
