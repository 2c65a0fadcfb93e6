#include "base/include/ledger_posting.h"

#include <algorithm>
#include <cmath>

#include "base/business/ledger/account_chain.h"
#include "base/business/ledger/gl_lines.h"
#include "base/core/files/journal_counter.h"
#include "base/include/error_dialogs.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/transactions.h"
#include "keys/ledger.h"
#include "messages/posting_errors.h"
#include "platform/framework/progress.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

int16_t TakeLineNumber(LineCounters& counters, Side side) {
  return side == Side::kDebit ? counters.debit++ : counters.credit++;
}

void Merge(TagGLTranLine& into, const TagGLTranLine& line, LineCounters& counters) {
  const double net = into.amount + (into.side == line.side ? *line.amount : -*line.amount);
  if (ZqFxNumIsNegative(net)) {
    into.side = Opposite(into.side);
    into.line = TakeLineNumber(counters, into.side);
  }
  into.amount = std::abs(net);
}

TagPostError PostLines(AccountFile& accounts, std::span<const TagGLTranLine> lines,
                       const Period& period) {
  ProgressWindow progress(kPostingProgress, std::ssize(lines));
  for (const TagGLTranLine& line : lines) {
    auto posted = PostAccountAmount(accounts, line.account, line.side,
                                    {period.index, period.nextYear}, line.amount);
    if (!posted) return posted;
    progress.Step();
  }
  return {};
}

TagGLTranHdr AsPosted(TagGLTranHdr header, std::span<const TagGLTranLine> lines) {
  header.total = TotalsOf(lines).debits;
  header.posted = true;
  const bool empty = ZqFxNumIsZero(header.total) && std::ranges::all_of(lines, [](auto& line) {
                       return ZqFxNumIsZero(line.amount);
                     });
  if (empty && TrimView(header.journal) != kInventoryAdjustmentJournal) {
    header.deleted = true;
    header.reference = kDeletedReference;
  }
  return header;
}

Outcome LockHeader(RecordFile<TagGLTranHdr>& headers, const TagGLTranHdr& header) {
  LookState state(headers, GLTranHdrKey::kEntry);
  state.ForgetRecord();
  const auto stored = headers.Find({header.journal, header.entry}, Lock::kMultiple);
  const bool postedMeanwhile = stored && stored->posted && !header.posted;
  if (!postedMeanwhile) return stored;
  return headers.ErrorOf(Status::kChangedByOtherStation, Operation::kUpdate);
}

}  // namespace

bool GLTotals::balanced() const { return ZqFxNumEqual(debits, credits); }

Result<std::vector<TagGLTranLine>> ReadGLLines(RecordFile<TagGLTranLine>& lines,
                                               const TagGLTranHdr& header) {
  const LookState state(lines, GLTranLineKey::kLine);
  std::vector<TagGLTranLine> all;
  auto walk = lines.Matching({header.journal, header.entry});
  for (const TagGLTranLine& line : walk) all.push_back(line);
  if (walk.failed()) return walk.error();
  return all;
}

GLTotals TotalsOf(std::span<const TagGLTranLine> lines) {
  GLTotals totals;
  for (const TagGLTranLine& line : lines) totals.Add(line.side, line.amount);
  return totals;
}

bool MisusesDifferenceAccount(const TagGLTranLine& line) {
  return AcctIsDifference(line.account) && line.journal != kSetupJournal;
}

std::string GLTranName(std::string_view journal, std::string_view entry) {
  return std::string(journal) + ' ' + std::string(entry);
}

TagPostError PostAccountAmount(AccountFile& accounts, std::string_view number, Side side,
                               PeriodSlot slot, double amount) {
  auto posted = PostToAccountAndParents(accounts, number, Lock::kMultipleWait, side, slot, amount);
  accounts.Unlock();
  return posted;
}

TagGLTranHdr PostGLHeader(std::string_view journal, std::string_view reference, Date date) {
  TagGLTranHdr header;
  header.journal = journal;
  header.reference = reference;
  header.date = date;
  header.journalDate = date;
  header.posted = false;
  header.deleted = false;
  header.reverse = false;
  return header;
}

PostResult<std::string> PostNextJournalNumber(RecordFile<TagJournalCode>& journals,
                                              RecordFile<TagGLTranHdr>& headers,
                                              std::string_view code) {
  const auto number = UseJournalCounter(Numbering::kTake, journals, headers, code);
  return {{number, code}, *number};
}

TagPostError PostInsertGLHeader(RecordFile<TagGLTranHdr>& headers, const TagGLTranHdr& header) {
  Outcome outcome = headers.Insert(header);
  if (outcome) outcome = TranGLReadHeader(headers, header.journal, header.entry);
  return {outcome, GLTranName(header.journal, header.entry)};
}

TagPostError PostAddGLLine(LineMode mode, RecordFile<TagGLTranLine>& lines, LineCounters& counters,
                           TagGLTranLine line) {
  LookState state(lines, GLTranLineKey::kEntryAccount);
  state.ForgetRecord();
  if (line.amount < 0) {
    line.amount = -line.amount;
    line.side = Opposite(line.side);
  }
  if (mode == LineMode::kSummary) {
    if (auto existing = lines.Find({line.journal, line.entry, line.account})) {
      Merge(*existing, line, counters);
      return {lines.Update(*existing), line.account};
    }
  }
  line.line = TakeLineNumber(counters, line.side);
  return {lines.Insert(line), line.account};
}

PostResult<GLTotals> PostGLTranToAccounts(LedgerFiles& files, const Period& period,
                                          TagGLTranHdr& header, HeaderLock lock) {
  const std::string name = GLTranName(header.journal, header.entry);
  files.lines.UseKey(GLTranLineKey::kLine);
  const auto lines = ReadGLLines(files.lines, header);
  const GLTotals totals = TotalsOf(*lines);
  if (!lines) return {{lines, name}, totals};
  if (std::ranges::any_of(*lines, MisusesDifferenceAccount)) {
    return {{PostingCode::kDifferenceAccount, name}, totals};
  }
  if (!totals.balanced()) return {{PostingCode::kOutOfBalance, name}, totals};

  RecMgrTransaction transaction;
  if (auto posted = PostLines(files.accounts, *lines, period); !posted) return {posted, totals};

  const TagGLTranHdr marked = AsPosted(header, *lines);
  const Outcome locked = lock == HeaderLock::kLock ? LockHeader(files.headers, header) : Outcome();
  const Outcome stored = locked ? files.headers.Update(marked) : locked;
  if (lock == HeaderLock::kLock) files.headers.Unlock();
  if (stored) {
    transaction.Commit();
    header = marked;
  } else {
    transaction.Rollback();
    if (!locked) MsgFileError(locked.error());
  }
  return {{stored, name}, totals};
}

PostOutcome PostReportGLTranError(const GLTotals& totals, const TagGLTranHdr& header,
                                  const TagPostError& error) {
  if (error) return PostOutcome::kContinue;
  if (error.code() == PostingCode::kDifferenceAccount) {
    MsgErrorDialog(Msg::kPostLedgerDifferenceAccount, kButtonContinue, Logged::kYes,
                   {header.journal, header.entry});
  } else if (error.code() == PostingCode::kOutOfBalance) {
    MsgErrorDialog(Msg::kPostLedgerOutOfBalance, kButtonCancel, Logged::kYes,
                   {totals.debits, totals.credits, header.journal, header.entry});
  } else if (error.status() == Status::kKeyNotFound) {
    MsgErrorDialog(Msg::kPostLedgerAccountMissing, kButtonCancel, Logged::kYes,
                   {error.text(), header.journal, header.entry});
  } else if (error.code() == PostingCode::kNone) {
    MsgDbErrorDialog(kButtonContinue | kButtonHelp, Logged::kYes, error.error());
  }
  return PostOutcome::kAbort;
}
