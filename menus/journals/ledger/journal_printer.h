// The pages of the general ledger journal and listing.
#pragma once

#include <string>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/periods.h"
#include "base/include/records/account.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/report_args.h"

struct LedgerJournalSources {
  // A failure is shown.
  bool Open();

  std::vector<std::string> texts;
  DataFile<TagGLTranHdr> headers{FileNo::kGLTranHeaders};
  DataFile<TagGLTranLine> lines{FileNo::kGLTranLines};
  DataFile<TagAccount> accounts{FileNo::kAccounts};
};

// The range that ends before it begins. The user has been told, and nothing was printed.
enum class ReversedRange { kNone, kJournals, kDates };

// The journal covers `period`; a listing covers the ranges of the selection.
ReversedRange PrintLedgerJournal(LedgerJournalSources& sources,
                                 const TagGLJournalSelection& selection, const Period& period);
