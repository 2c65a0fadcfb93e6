// An account's amounts on any day, from its record and its general-ledger lines.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/ledger_posting.h"
#include "base/include/settings.h"

struct ActivityFiles {
  // All or none; a failure is shown.
  Status Open() { return FileOpenList(accounts, general, headers, lines); }

  DataFile<TagAccount> accounts{FileNo::kAccounts};
  SettingsFile general;
  DataFile<TagGLTranHdr> headers{FileNo::kGLTranHeaders};
  DataFile<TagGLTranLine> lines{FileNo::kGLTranLines};
};

// Reads a transaction's header once for consecutive lines.
class LineHeaders {
 public:
  enum class Missing { kShown, kSilent };
  LineHeaders(RecordFile<TagGLTranHdr>& headers, Missing missing)
      : headers_(headers), missing_(missing) {}

  // Null when it cannot be read; a failure is shown. It lasts until the next call.
  const TagGLTranHdr* Of(const TagGLTranLine& line);

 private:
  RecordFile<TagGLTranHdr>& headers_;
  Missing missing_;
  std::optional<TagGLTranLine> lastLine_;
  Result<TagGLTranHdr> header_{TagGLTranHdr{}};
};

enum class PostedFilter { kAll, kUnposted, kPosted };

// Of the account's lines from one date to another, both included. A line without a header is shown
// as an error and left out. The lines file keeps its key and its place; a failure is shown.
Result<GLTotals> AcctDetailTotals(std::string_view account, PostedFilter filter,
                                  RecordFile<TagGLTranHdr>& headers,
                                  RecordFile<TagGLTranLine>& lines, Date from, Date to);

// Where a day stands in the fiscal calendar.
struct ActivityStart {
  ActivityStart(Date firstDay, const TagPeriods& periods);
  bool beforeFiscalYear() const { return yearStart.none() || day < yearStart; }

  Date day;
  Date yearStart;
  int periodsPerYear;
  // The last period that ends before the day, if there is one.
  int previousIndex = kNoPeriodIndex;
  Date previousEnd;
};

// The balance before the day's lines, in the account's normal sign and with unposted lines; 0
// before the fiscal year. A failure is shown.
Result<double> AcctBalanceAt(const ActivityStart& start, const TagAccount& account,
                             ActivityFiles& files);

// What the debits and credits add to a balance of that group.
inline double NetChange(AccountGroup group, const GLTotals& totals) {
  return IsDebitNormal(group) ? totals.debits - totals.credits : totals.credits - totals.debits;
}
