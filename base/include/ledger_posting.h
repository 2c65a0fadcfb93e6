// Building general-ledger transactions and posting them to the chart of accounts.
//
// A run that generates a transaction calls PostNextJournalNumber and PostInsertGLHeader once,
// PostAddGLLine for each line, and then PostGLTranToAccounts, all in one RecMgrTransaction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/include/accounts.h"
#include "base/include/data_file.h"
#include "base/include/post_error.h"

// The only journal that may post to the difference account.
inline constexpr std::string_view kSetupJournal = "SU";
inline constexpr std::string_view kInventoryAdjustmentJournal = "IA";

struct LedgerFiles {
  // All or none; a failure is shown.
  Status Open() { return FileOpenList(headers, lines, accounts, journals); }

  DataFile<TagGLTranHdr> headers{FileNo::kGLTranHeaders};
  DataFile<TagGLTranLine> lines{FileNo::kGLTranLines};
  DataFile<TagAccount> accounts{FileNo::kAccounts};
  DataFile<TagJournalCode> journals{FileNo::kJournals};
};

struct GLTotals {
  void Add(Side side, double amount) { (side == Side::kDebit ? debits : credits) += amount; }
  bool balanced() const;

  double debits = 0;
  double credits = 0;
};

// Generated transactions. These show nothing.

// Posts to the account and all its parents, or to none; the text names the one that failed. It
// waits for an account that is locked, and ends all locks of the file.
TagPostError PostAccountAmount(AccountFile& accounts, std::string_view number, Side side,
                               PeriodSlot slot, double amount);
// The header of a generated transaction of the journal, unposted and without its number.
TagGLTranHdr PostGLHeader(std::string_view journal, std::string_view reference, Date date);
// Takes the journal's next entry number, as JournalNextNumber does.
PostResult<std::string> PostNextJournalNumber(RecordFile<TagJournalCode>& journals,
                                              RecordFile<TagGLTranHdr>& headers,
                                              std::string_view code);
// Leaves the file on the header.
TagPostError PostInsertGLHeader(RecordFile<TagGLTranHdr>& headers, const TagGLTranHdr& header);

// The next line number of each side, far enough apart for the debits to come first.
struct LineCounters {
  int16_t debit = 1;
  int16_t credit = 10000;
};
// In summary a transaction has one line for each account.
enum class LineMode { kDetail, kSummary };
// A negative amount goes to the other side.
TagPostError PostAddGLLine(LineMode mode, RecordFile<TagGLTranLine>& lines, LineCounters& counters,
                           TagGLTranLine line);

// Without the lock the header must be its file's current record. A lock that is refused is shown.
enum class HeaderLock { kNone, kLock };
// Posts every line and marks the header, stored and given, as posted; or changes nothing. A
// transaction without amounts is marked deleted too.
PostResult<GLTotals> PostGLTranToAccounts(LedgerFiles& files, const Period& period,
                                          TagGLTranHdr& header,
                                          HeaderLock lock = HeaderLock::kNone);
// Shows and logs a failure of any of the above, and then gives kAbort.
PostOutcome PostReportGLTranError(const GLTotals& totals, const TagGLTranHdr& header,
                                  const TagPostError& error);

// Entered transactions. These show their failures.

// Reports every reason why the transaction cannot be posted.
PostOutcome TranGLValidate(LedgerFiles& files, const TagGLTranHdr& header);
// Stores the unposted header of the entry that reverses `source` on the day after `periodEnd`.
// Both functions keep their file's place.
Result<TagGLTranHdr> TranGLCopyReversingHeader(LedgerFiles& files, Date periodEnd,
                                               const TagGLTranHdr& source);
PostOutcome TranGLCopyReversedLines(RecordFile<TagGLTranLine>& lines, const TagGLTranHdr& reversing,
                                    const TagGLTranHdr& source);
// Validates and posts a stored transaction together with its reversing entry, if it asks for one.
// True also when it was posted before. The headers file ends on the transaction.
bool PostGLTranOnline(LedgerFiles& files, TagGLTranHdr& header);
// Posts a stored transaction, all or nothing, without locks or validation.
TagPostError PostGLTranNoLock(LedgerFiles& files, PeriodSlot slot, TagGLTranHdr& header);

struct SetupBalance {
  std::string_view journal = kSetupJournal;
  std::string_view entry;
  std::string_view lineDescription;
  std::string_view reference;  // when empty, the date
  Date date;
  double amount = 0;  // in the account's normal sign
};
// Records the amount against the difference account, as a transaction that is already posted. The
// caller changes the balances.
bool PostSetupBalanceTran(RecordFile<TagGLTranHdr>& headers, RecordFile<TagGLTranLine>& lines,
                          const SetupBalance& balance, const TagAccount& account);
