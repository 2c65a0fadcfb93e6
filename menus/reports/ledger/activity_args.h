// What the account activity report covers, and the argument text by which links ask for it.
//
//   CAcctActivityArgs arguments;
//   arguments.Add(ArgKey::kInput, "default");
//   arguments.AddAccountRange(account).AddDate(ArgKey::kDateFrom, from).AddDate(ArgKey::kDateTo,
//   to);
#pragma once

#include "base/include/arg_string.h"
#include "base/include/records/account.h"
#include "platform/values/date.h"

enum class ActivityRanking { kDate = 1, kJournal };

struct TagAcctActivitySel : ReportArgs {
  Text<11> parent;       // ArgKey::kAccountParent: when given, only the lines of accounts below it
  Text<11> fromAccount;  // ArgKey::kAccountFrom; a blank end is open
  Text<11> toAccount;    // ArgKey::kAccountTo
  Date fromDate;         // ArgKey::kDateFrom
  Date toDate;           // ArgKey::kDateTo
  int firstPage = 1;
  bool pagePerAccount = false;
  ActivityRanking ranking = ActivityRanking::kDate;
  bool includeInactive = false;  // also the detail accounts without a line between the dates
  bool accountTotals = true;
};

class CAcctActivityArgs : public CArgRecord<TagAcctActivitySel> {
 public:
  using CArgRecord::CArgRecord;

  // The account itself, or all that lies below a general account.
  CAcctActivityArgs& AddAccountRange(std::string_view number, AccountKind kind);
  CAcctActivityArgs& AddAccountRange(const TagAccount& account) {
    return AddAccountRange(account.number, account.kind);
  }
  CAcctActivityArgs& AddDate(std::string_view name, Date date);

 private:
  bool Store(TagAcctActivitySel& selection, std::string_view name, std::string_view value) override;
};
