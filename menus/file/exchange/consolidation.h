// A company's balances as a comma file, which the consolidating company imports as one transaction.
#pragma once

#include <optional>
#include <string>

#include "base/include/accounts.h"

struct Consolidation {
  enum class Accounts { kAll, kSelect };  // those selected have a consolidation account
  struct PeriodRange {
    int from = 0;
    int to = 0;
  };

  std::string path;
  std::string journal;
  std::string reference;
  Date date;
  double percentage = 100;
  Accounts accounts = Accounts::kAll;
  std::optional<PeriodRange> periods;  // without them, the current balances
};

enum class ConsolidationEnd { kDone, kTryAgain };
// Tells the user how it went. Only a file that balances is kept; any other is listed as a report.
ConsolidationEnd ConsolidationWrite(AccountFile& accounts, const Consolidation& consolidation);

// The screen.
void ConsolidationExport();
