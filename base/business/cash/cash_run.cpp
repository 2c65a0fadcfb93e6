#include <algorithm>
#include <vector>

#include "base/business/cash/cash_dialogs.h"
#include "base/include/cash_posting.h"
#include "base/include/messages.h"
#include "base/include/open_item_posting.h"
#include "base/include/posting_reads.h"
#include "base/include/settings.h"
#include "base/include/status_window.h"
#include "keys/cash.h"
#include "messages/posting_errors.h"
#include "messages/reports.h"
#include "platform/framework/progress.h"

namespace {

constexpr auto kRunAccounts = {InterfaceAccount::kBanking, InterfaceAccount::kReceivables,
                               InterfaceAccount::kPayables, InterfaceAccount::kSalesDiscount,
                               InterfaceAccount::kPurchaseDiscount};

bool IsUnpostedVoid(const TagCashTranHdr& header) {
  return PostTranStatusFields(header).deleted && !header.posted;
}

// The steps that reach the accounts, for a receipt or payment.
PostOutcome PostToLedger(CashPostWork& work) {
  if (!work.started() && CashPostStartTransaction(work) == PostOutcome::kAbort) {
    return PostOutcome::kAbort;
  }
  if (const Outcome written = CashPostCheckRegister(false, work.files->checks, work.cash);
      !written) {
    return CashDbError(written.error(), PostOutcome::kAbort);
  }
  const bool general = work.cash.application == CashApplication::kGeneralLedger;
  if (general && CashPostDistribution(work) == PostOutcome::kAbort) return PostOutcome::kAbort;
  if (!general && (CashPostApplyOpenInvoices(work) == PostOutcome::kAbort ||
                   CashPostPartyLines(work) == PostOutcome::kAbort)) {
    return PostOutcome::kAbort;
  }
  if (CashPostBankLines(work) == PostOutcome::kAbort) return PostOutcome::kAbort;
  return CashPostUpdateCustVend(work);
}

// What may keep a transaction from being posted, asked before anything is written.
PostOutcome CheckReady(CashPostWork& work, const CashRunOptions& options) {
  const TagCashTranHdr& cash = work.cash;
  const std::string_view type = CashTypeName(cash.type);
  if (options.requireJournal && *cash.journalDate == kNoDate) {
    return CashDialog(Msg::kPostCashJournalNotPrinted, {type, cash.number.view()});
  }
  if (cash.method == CashMethod::kComputerCheck && *cash.checkDate == kNoDate) {
    return CashDialog(Msg::kPostCheckNotPrinted, {type, cash.number.view()});
  }
  return options.validate ? CashPostValidate(work) : PostOutcome::kContinue;
}

class CashRun {
 public:
  CashRun(CashFiles& files, const CashRunOptions& options)
      : files_(files), options_(options), openItems_(files) {
    work_.files = &files;
    work_.openItems = &openItems_;
    work_.detail = options.detail;
    work_.reference = options.reference;
    work_.date = options.date;
  }

  CashRunResult Run() {
    if (!Prepare()) {
      result_.aborted = true;
      return result_;
    }
    const DeletedTrans deleted = options_.purge ? DeletedTrans::kPurge : DeletedTrans::kMarkPosted;
    RecMgrTransaction run;
    files_.headers.UseKey(CashTranHdrKey::kDate);
    ProgressWindow walk(kCashWalkProgress);
    auto header = PostNextUnpostedCash(deleted, WalkStep::kFirst, files_.headers, Period(), &walk);
    if (header.failed()) return Aborted();
    if (header.missing()) return NothingToPost(run);
    if (PostCheckInterfaceAccounts(ParentCheck::kYes, files_.ledger.accounts, work_.interface,
                                   kRunAccounts) != Status::kOk) {
      return Aborted();
    }

    {
      StatusWindow status(StatusTemplate::kPostCash);
      while (header) {
        status.SetLine(0, header->number.view());
        if (PostOne(*header) == PostOutcome::kAbort) {
          result_.aborted = true;
          break;
        }
        header = PostNextUnpostedCash(deleted, WalkStep::kNext, files_.headers, Period(), &walk);
      }
      if (header.failed()) result_.aborted = true;
    }
    if (result_.seen == 0 && !result_.aborted) return NothingToPost(run);
    if (work_.started() && !PostTransaction()) {
      result_.aborted = true;
      result_.posted = 0;
      return result_;
    }
    run.Commit();
    result_.transaction = work_.transaction;
    if (options_.onPosted) std::ranges::for_each(posted_, options_.onPosted);
    return result_;
  }

 private:
  const ::Period& Period() const { return work_.period.period; }

  bool Prepare() {
    if (!openItems_.Init()) return false;
    work_.period = PeriodOfDate(kCheckInFiscalYears, options_.date);
    if (!work_.period) return false;
    work_.slot = Period().nextYear ? HistorySlot::kNextYear : HistorySlot::kThisYear;
    const auto interface = SettingsRead<TagInterface>();
    if (!interface) return false;
    work_.interface = *interface;
    return true;
  }

  CashRunResult NothingToPost(RecMgrTransaction& run) {
    run.Commit();
    result_.nothingToPost = true;
    return result_;
  }

  CashRunResult Aborted() {
    result_.aborted = true;
    return result_;
  }

  // Whole or not at all; a skipped transaction stays as it was, for a later run.
  PostOutcome PostOne(const TagCashTranHdr& header) {
    const CashPostWork before = work_;
    work_.cash = header;
    RecMgrTransaction one;
    PostOutcome outcome = PostOutcome::kContinue;
    bool counted = false;
    if (IsUnpostedVoid(header)) {
      if (const Outcome written = CashPostCheckRegister(true, files_.checks, header); !written) {
        outcome = CashDbError(written.error(), PostOutcome::kAbort);
      }
    } else {
      ++result_.seen;
      outcome = CheckReady(work_, options_);
      if (outcome != PostOutcome::kContinue) return Undo(before, outcome);
      outcome = header.type == CashType::kAdjustment ? CashPostApplyOpenInvoices(work_)
                                                     : PostToLedger(work_);
      counted = true;
    }
    if (outcome == PostOutcome::kContinue) outcome = MarkPosted();
    if (outcome != PostOutcome::kContinue) return Undo(before, outcome);
    one.Commit();
    if (!counted) return outcome;
    ++result_.posted;
    posted_.push_back(header);
    return outcome;
  }

  PostOutcome Undo(const CashPostWork& before, PostOutcome outcome) {
    work_ = before;
    return outcome;
  }

  PostOutcome MarkPosted() {
    TagCashTranHdr header = work_.cash;
    header.posted = true;
    TagPostError written;
    if (options_.purge) {
      written = TranCashRemove(
          Removal::kDelete, files_.headers, files_.lines,
          {&files_.receivables, &openItems_.header(CashApplication::kReceivables)},
          {&files_.payables, &openItems_.header(CashApplication::kPayables)}, header);
    } else {
      written = files_.headers.Update(header);
    }
    return written ? PostOutcome::kContinue : CashDbError(written.error(), PostOutcome::kAbort);
  }

  bool PostTransaction() {
    auto posted = PostGLTranToAccounts(files_.ledger, Period(), work_.transaction);
    if (!posted) {
      (void)PostReportGLTranError(*posted, work_.transaction, posted);
      return false;
    }
    result_.totals = *posted;
    return true;
  }

  CashFiles& files_;
  const CashRunOptions& options_;
  CashOpenItems openItems_;
  CashPostWork work_;
  CashRunResult result_;
  std::vector<TagCashTranHdr> posted_;  // told of once the run stands
};

}  // namespace

CashRunResult CashPostRun(CashFiles& files, const CashRunOptions& options) {
  MsgLogOpen();
  const CashRunResult result = CashRun(files, options).Run();
  MsgLogClose();
  return result;
}

void CashPostShowResult(const CashRunResult& result) {
  if (result.nothingToPost) {
    MsgShow(Msg::kNothingToReport);
  } else if (!result.aborted && !result.transaction.journal.blank()) {
    StatusShowResult(StatusTemplate::kPosted, result.posted, result.totals.debits,
                     result.totals.credits);
  }
}
