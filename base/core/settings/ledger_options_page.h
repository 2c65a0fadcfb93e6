#pragma once

#include "base/include/records/system_preferences.h"
#include "base/include/records/trans_info.h"
#include "platform/framework/fields.h"

// The Ledgers tab of the system preferences: one set of fields that shows the posting options and
// the last used number of whichever ledger is chosen.
class LedgerOptionsPage {
 public:
  // All three must outlive the page.
  LedgerOptionsPage(Fields& fields, TagSystemPref& preferences, TagTransInfo& counters);
  LedgerOptionsPage(const LedgerOptionsPage&) = delete;

  void Show(PostingLedger ledger);
  // Moves what is on show into the records.
  void Collect();

 private:
  void FollowChoice();

  Fields& fields_;
  TagSystemPref& preferences_;
  TagTransInfo& counters_;
  PostingLedger ledger_ = PostingLedger::kGeneral;
};
