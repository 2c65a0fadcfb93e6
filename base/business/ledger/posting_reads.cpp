#include "base/include/posting_reads.h"

#include "base/business/ledger/account_chain.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "base/include/records/service.h"
#include "messages/posting.h"
#include "messages/posting_errors.h"
#include "platform/framework/progress.h"

namespace {

// A mark that is neither yes nor no must not get a transaction posted twice.
bool CountsAsPosted(YesNo flag) {
  return flag.letter != 'N' && flag.letter != 'n' && flag.letter != 0;
}

template <class Header>
TranStatus StatusByReference(const Header& header) {
  return {header.date, header.reference == kDeletedReference, CountsAsPosted(header.posted)};
}

template <class Header>
bool AwaitsPosting(const Header& header) {
  const TranStatus status = PostTranStatusFields(header);
  if constexpr (std::is_same_v<Header, TagCashTranHdr>) {
    if (header.type == CashType::kPayment && header.method == CashMethod::kManualCheck) {
      return !status.posted;
    }
  }
  return !status.posted && !status.deleted;
}

template <class Header>
Outcome Dispose(DeletedTrans deleted, RecordFile<Header>& headers, Header header) {
  if (deleted == DeletedTrans::kPurge) return headers.Delete();
  header.posted = true;
  return headers.Update(header);
}

template <class Header>
Result<Header> Step(WalkStep step, RecordFile<Header>& headers, const Period& period) {
  return step == WalkStep::kFirst ? headers.AtOrAfter(period.firstDay) : headers.Next();
}

template <class Header>
Result<Header> SkipToUnposted(Result<Header> header, DeletedTrans deleted,
                              RecordFile<Header>& headers, const Period& period,
                              ProgressWindow* progress = nullptr) {
  while (header) {
    if (progress) progress->Step();
    const TranStatus status = PostTranStatusFields(*header);
    if (status.date < period.firstDay || status.date > period.lastDay) {
      return headers.ErrorOf(Status::kEndOfFile, Operation::kGetNext);
    }
    if (AwaitsPosting(*header)) return header;
    const Outcome passed = status.deleted ? Dispose(deleted, headers, *header) : Outcome();
    header = passed ? headers.Next() : passed.error();
  }
  if (header.failed())
    MsgDbErrorDialog(kButtonContinue | kButtonHelp, Logged::kYes, header.error());
  return header;
}

std::string InterfaceAccountName(InterfaceAccount kind) {
  const auto names = ZqFxMsgLoadLines(Lines::kInterfaceAccountNames);
  const auto index = static_cast<size_t>(kind);
  return index < names.size() ? names[index] : std::string();
}

}  // namespace

TranStatus PostTranStatusFields(const TagGLTranHdr& header) { return StatusByReference(header); }
TranStatus PostTranStatusFields(const TagARAPTranHdr& header) { return StatusByReference(header); }
TranStatus PostTranStatusFields(const TagAsmTranHdr& header) { return StatusByReference(header); }
TranStatus PostTranStatusFields(const TagCashTranHdr& header) { return StatusByReference(header); }
TranStatus PostTranStatusFields(const TagDocHdr& header) {
  return {header.date, static_cast<bool>(header.deleted), CountsAsPosted(header.posted)};
}

template <class Header>
Result<Header> PostNextUnposted(DeletedTrans deleted, WalkStep step, RecordFile<Header>& headers,
                                const Period& period) {
  return SkipToUnposted(Step(step, headers, period), deleted, headers, period);
}
template Result<TagGLTranHdr> PostNextUnposted(DeletedTrans, WalkStep, RecordFile<TagGLTranHdr>&,
                                               const Period&);
template Result<TagARAPTranHdr> PostNextUnposted(DeletedTrans, WalkStep,
                                                 RecordFile<TagARAPTranHdr>&, const Period&);
template Result<TagAsmTranHdr> PostNextUnposted(DeletedTrans, WalkStep, RecordFile<TagAsmTranHdr>&,
                                                const Period&);
template Result<TagDocHdr> PostNextUnposted(DeletedTrans, WalkStep, RecordFile<TagDocHdr>&,
                                            const Period&);

Result<TagCashTranHdr> PostNextUnpostedCash(DeletedTrans deleted, WalkStep step,
                                            RecordFile<TagCashTranHdr>& headers,
                                            const Period& period, ProgressWindow* progress) {
  return SkipToUnposted(Step(step, headers, period), deleted, headers, period, progress);
}

Result<TagCashTranHdr> PostNextUnpostedCash(DeletedTrans deleted, const KeyValue& key,
                                            RecordFile<TagCashTranHdr>& headers,
                                            const Period& period, ProgressWindow* progress) {
  return SkipToUnposted(headers.Find(key), deleted, headers, period, progress);
}

PostResult<TagAccount> PostReadAccount(ParentCheck check, AccountFile& accounts,
                                       std::string_view number) {
  if (check == ParentCheck::kNo) return PostReadMaster(accounts, number);
  TagAccount last;
  const auto read = ForAccountAndParents(accounts, number, Lock::kNone, [&](TagAccount& account) {
    last = account;
    return Outcome();
  });
  return {read, last};
}

Status PostCheckInterfaceAccounts(ParentCheck check, AccountFile& accounts,
                                  const TagInterface& interface,
                                  std::initializer_list<InterfaceAccount> kinds) {
  for (const InterfaceAccount kind : kinds) {
    const auto account = PostReadAccount(check, accounts, interface.accounts[kind]);
    if (account) continue;
    if (account.missing()) {
      MsgErrorDialog(Msg::kPostInterfaceAccountMissing, kButtonCancel, Logged::kYes,
                     {account.text(), InterfaceAccountName(kind)});
    } else {
      MsgDbErrorDialog(kButtonCancel, Logged::kYes, account.error());
    }
    return account.status();
  }
  return Status::kOk;
}

bool PostAsmHasServiceLine(RecordFile<TagAsmTranLine>& lines, RecordFile<TagService>& services,
                           std::string_view number) {
  for (const TagAsmTranLine& line : lines.Matching(number)) {
    if (services.Peek(line.component)) return true;
  }
  return false;
}
