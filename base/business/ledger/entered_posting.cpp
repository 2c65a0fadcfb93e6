// Posting one stored transaction at a time.
#include <cmath>
#include <tuple>

#include "base/business/ledger/gl_lines.h"
#include "base/include/error_dialogs.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/posting_reads.h"
#include "base/include/transactions.h"
#include "messages/ledger.h"
#include "messages/posting_errors.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

PostOutcome Skip(MessageId problem, std::initializer_list<StatusValue> values) {
  const ErrorAnswer answer = MsgErrorDialog(problem, kButtonContinue, Logged::kYes, values);
  return answer == ErrorAnswer::kContinue ? PostOutcome::kSkip : PostOutcome::kAbort;
}

PostOutcome Abort(const FileError& error) {
  MsgDbErrorDialog(kButtonContinue | kButtonHelp, Logged::kYes, error);
  return PostOutcome::kAbort;
}

PostOutcome ValidateLine(AccountFile& accounts, const TagGLTranLine& line) {
  const auto account = PostReadAccount(ParentCheck::kYes, accounts, line.account);
  if (account.failed()) return Abort(account.error());
  if (!account) {
    return Skip(Msg::kPostLedgerAccountMissing, {account.text(), line.journal, line.entry});
  }
  if (MisusesDifferenceAccount(line)) {
    return Skip(Msg::kPostLedgerDifferenceAccount, {line.journal, line.entry});
  }
  return PostOutcome::kContinue;
}

Result<TagGLTranHdr> StoreReversingEntry(LedgerFiles& files, Date periodEnd,
                                         const TagGLTranHdr& source) {
  RecMgrTransaction transaction;
  auto reversing = TranGLCopyReversingHeader(files, periodEnd, source);
  if (!reversing) return reversing;
  if (TranGLCopyReversedLines(files.lines, *reversing, source) != PostOutcome::kContinue) {
    return files.lines.ErrorOf(Status::kInvalidOperation, Operation::kInsert);
  }
  transaction.Commit();
  return reversing;
}

// A reversing entry that cannot be posted yet stays in the journal.
bool PostWithReversal(LedgerFiles& files, TagGLTranHdr& header) {
  if (TranGLValidate(files, header) != PostOutcome::kContinue) return false;
  const TagPeriodBlock when = PeriodOfDate(kCheckNothing, header.date);
  if (!when || !PostGLTranToAccounts(files, when.period, header, HeaderLock::kLock)) return false;
  if (!header.reverse) return true;

  const LookState state(files.headers);
  auto reversing = StoreReversingEntry(files, when.period.lastDay, header);
  return reversing && PostWithReversal(files, *reversing);
}

}  // namespace

PostOutcome TranGLValidate(LedgerFiles& files, const TagGLTranHdr& header) {
  const auto lines = ReadGLLines(files.lines, header);
  if (!lines) return Abort(lines.error());

  PostOutcome outcome = lines->empty() ? PostOutcome::kSkip : PostOutcome::kContinue;
  for (const TagGLTranLine& line : *lines) {
    const PostOutcome ofLine = ValidateLine(files.accounts, line);
    if (ofLine == PostOutcome::kAbort) return ofLine;
    if (ofLine == PostOutcome::kSkip) outcome = ofLine;
  }
  const GLTotals totals = TotalsOf(*lines);
  if (totals.balanced()) return outcome;
  return Skip(Msg::kPostLedgerOutOfBalance,
              {totals.debits, totals.credits, header.journal, header.entry});
}

Result<TagGLTranHdr> TranGLCopyReversingHeader(LedgerFiles& files, Date periodEnd,
                                               const TagGLTranHdr& source) {
  const auto entry =
      JournalNextNumber(Numbering::kTake, files.journals, files.headers, source.journal);
  if (!entry) return entry.error();

  TagGLTranHdr reversing = source;
  reversing.entry = *entry;
  reversing.date = ZqFxDateAddDays(periodEnd, 1);
  reversing.journalDate = kNoDate;
  reversing.posted = false;
  reversing.reverse = false;

  const LookState state(files.headers);
  const Outcome inserted = files.headers.Insert(reversing);
  if (inserted) return reversing;
  std::ignore = Abort(inserted.error());
  return inserted.error();
}

PostOutcome TranGLCopyReversedLines(RecordFile<TagGLTranLine>& lines, const TagGLTranHdr& reversing,
                                    const TagGLTranHdr& source) {
  const LookState state(lines);
  auto copies = ReadGLLines(lines, source);
  if (!copies) return Abort(copies.error());

  int16_t number = 0;
  for (TagGLTranLine& line : *copies) {
    line.journal = reversing.journal;
    line.entry = reversing.entry;
    line.line = number++;
    line.side = Opposite(line.side);
    line.date = reversing.date;
    if (const Outcome inserted = lines.Insert(line); !inserted) return Abort(inserted.error());
  }
  return PostOutcome::kContinue;
}

bool PostGLTranOnline(LedgerFiles& files, TagGLTranHdr& header) {
  if (header.posted || PostWithReversal(files, header)) return true;
  MsgShow(Msg::kOnlinePostingFailed);
  return false;
}

TagPostError PostGLTranNoLock(LedgerFiles& files, PeriodSlot slot, TagGLTranHdr& header) {
  auto stored = TranGLReadHeader(files.headers, header.journal, header.entry);
  if (!Succeeded(stored)) return stored;
  const auto lines = ReadGLLines(files.lines, header);
  if (!Succeeded(lines)) return lines;
  const GLTotals totals = TotalsOf(*lines);
  if (!totals.balanced()) {
    MsgShow(Msg::kTransactionOutOfBalance);
    return PostingCode::kOutOfBalance;
  }

  RecMgrTransaction transaction;
  ProgressWindow progress(kPostingProgress, std::ssize(*lines));
  for (const TagGLTranLine& line : *lines) {
    const Status status =
        AcctPostAmount(files.accounts, line.account, line.side, slot, line.amount);
    if (status != Status::kOk) {
      return {files.accounts.ErrorOf(status, Operation::kUpdate), line.account};
    }
    progress.Step();
  }
  stored->total = totals.debits;
  stored->posted = true;
  if (ZqFxNumIsZero(totals.debits)) stored->reference = kDeletedReference;
  if (const Outcome updated = files.headers.Update(*stored); !Succeeded(updated)) return updated;
  transaction.Commit();
  header = *stored;
  return {};
}

bool PostSetupBalanceTran(RecordFile<TagGLTranHdr>& headers, RecordFile<TagGLTranLine>& lines,
                          const SetupBalance& balance, const TagAccount& account) {
  TagGLTranHdr header;
  header.journal = balance.journal;
  header.entry = balance.entry;
  header.date = header.journalDate = balance.date;
  header.reference =
      balance.reference.empty() ? ZqFxDateToText(balance.date) : std::string(balance.reference);
  header.posted = true;
  header.deleted = false;
  header.reverse = false;
  header.total = std::abs(balance.amount);

  const Side normal = AcctNormalSide(account.group);
  TagGLTranLine line;
  line.journal = header.journal;
  line.entry = header.entry;
  line.account = account.number;
  line.description = balance.lineDescription;
  line.side = balance.amount < 0 ? Opposite(normal) : normal;
  line.amount = header.total;
  line.date = header.date;

  TagGLTranLine difference = line;
  difference.line = 1;
  difference.account = kDifferenceAccount;
  difference.side = Opposite(line.side);

  RecMgrTransaction transaction;
  const bool written = Succeeded(headers.Insert(header)) && Succeeded(lines.Insert(line)) &&
                       Succeeded(lines.Insert(difference));
  if (written) transaction.Commit();
  return written;
}
