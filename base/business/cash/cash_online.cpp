#include "base/business/cash/cash_dialogs.h"
#include "base/include/cash_posting.h"
#include "base/include/interface_accounts.h"
#include "base/include/messages.h"
#include "base/include/posting_reads.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "keys/cash.h"
#include "messages/reports.h"

namespace {

bool Posted(PostOutcome outcome) { return outcome != PostOutcome::kAbort; }

PostOutcome PostReceiptOrPayment(CashPostWork& work) {
  if (CashPostStartTransaction(work) == PostOutcome::kAbort) return PostOutcome::kAbort;
  if (const Outcome written = CashPostCheckRegister(false, work.files->checks, work.cash);
      !written) {
    return CashDbError(written.error(), PostOutcome::kAbort);
  }
  if (work.cash.application == CashApplication::kGeneralLedger) {
    if (CashPostDistribution(work) == PostOutcome::kAbort) return PostOutcome::kAbort;
  } else if (CashPostApplyOpenInvoices(work) == PostOutcome::kAbort ||
             CashPostPartyLines(work) == PostOutcome::kAbort) {
    return PostOutcome::kAbort;
  }
  if (CashPostBankLines(work) == PostOutcome::kAbort) return PostOutcome::kAbort;
  return CashPostUpdateCustVend(work);
}

// Rewrites the header as posted, under a lock of its own.
PostOutcome MarkPosted(CashPostWork& work) {
  auto& headers = work.files->headers;
  headers.UseKey(CashTranHdrKey::kJournalNumber);
  const auto stored = headers.Find({work.cash.journal, work.cash.number}, Lock::kSingle);
  if (!stored) {
    MsgFileError(stored.error());
    headers.Unlock();
    return PostOutcome::kAbort;
  }
  work.cash.posted = true;
  const Outcome updated = headers.Update(work.cash);
  headers.Unlock();
  if (!updated) MsgFileError(updated.error());
  return updated ? PostOutcome::kContinue : PostOutcome::kAbort;
}

}  // namespace

bool PostCashTranOnlineInit(CashOnlinePost& post, CashFiles& files, CashOpenItems& openItems,
                            Date date, std::string_view reference, std::string_view number) {
  post = {};
  CashPostWork& work = post.work;
  work.files = &files;
  work.openItems = &openItems;
  work.reference = reference;
  work.date = date;
  work.period = PeriodOfDate(kCheckInFiscalYears, date);
  if (!work.period) return false;
  work.slot = work.period.period.nextYear ? HistorySlot::kNextYear : HistorySlot::kThisYear;
  if (!InterfaceCheckKinds({InterfaceAccount::kBanking, InterfaceAccount::kReceivables,
                            InterfaceAccount::kPayables, InterfaceAccount::kSalesDiscount,
                            InterfaceAccount::kPurchaseDiscount})) {
    return false;
  }
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return false;
  work.interface = *interface;
  work.detail = PostOptionDetail(PostingLedger::kCash);

  constexpr std::string_view kNoJournal;
  files.headers.UseKey(CashTranHdrKey::kJournalNumber);
  const auto cash = PostNextUnpostedCash(DeletedTrans::kMarkPosted, KeyValue{kNoJournal, number},
                                         files.headers, work.period.period);
  // The walk would go on to the next transaction; only this one is meant.
  const bool found = cash && cash->number == number;
  if (cash.missing() || (cash && !found)) MsgShow(Msg::kNothingToReport);
  if (!found) return false;
  work.cash = *cash;
  return true;
}

bool PostCashTranOnline(CashOnlinePost& post) {
  CashPostWork& work = post.work;
  if (work.cash.posted) return true;
  if (work.cash.type == CashType::kAdjustment) {
    post.outcome = CashPostApplyOpenInvoices(work);
    if (Posted(post.outcome)) post.outcome = MarkPosted(work);
  } else {
    post.outcome = PostReceiptOrPayment(work);
  }
  return Posted(post.outcome);
}

bool PostCashTranOnlineEnd(CashOnlinePost& post) {
  CashPostWork& work = post.work;
  if (!Posted(post.outcome)) return false;
  if (work.cash.type == CashType::kAdjustment) return true;
  if (!work.cash.posted) post.outcome = MarkPosted(work);
  if (!Posted(post.outcome) || !work.started()) return Posted(post.outcome);
  auto posted = PostGLTranToAccounts(work.files->ledger, work.period.period, work.transaction,
                                     HeaderLock::kLock);
  if (!posted) {
    (void)PostReportGLTranError(*posted, work.transaction, posted);
    post.outcome = PostOutcome::kAbort;
  }
  work.totals = *posted;
  return Posted(post.outcome);
}

bool PostCashTranNow(CashFiles& files, Date date, std::string_view reference,
                     std::string_view number) {
  CashOpenItems openItems(files);
  if (!openItems.Init()) return false;
  CashOnlinePost post;
  if (!PostCashTranOnlineInit(post, files, openItems, date, reference, number)) return false;
  RecMgrTransaction transaction;
  if (!PostCashTranOnline(post) || !PostCashTranOnlineEnd(post)) return false;
  transaction.Commit();
  return true;
}
