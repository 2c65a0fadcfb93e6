#include "menus/journals/documents/document_journal.h"

#include "base/include/document_queries.h"
#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "menus/journals/documents/journal_run.h"
#include "messages/document_journals.h"
#include "messages/reports.h"

namespace {

// Says why not.
bool PeriodIsReady(DocJournalRun& run) {
  const Period& period = run.context.period;
  const DocPrintCheck check = DocCheckPrintedInRange(
      run.headers, run.billing ? PostingLedger::kBilling : PostingLedger::kPurchasing,
      period.firstDay, period.lastDay);
  if (!check.foundUnposted) MsgShow(Msg::kNothingToReport);
  return check.foundUnposted && check.mayGoOn;
}

void RunJournal(CommandId command, DocKind kind) {
  DocJournalRun run(command, kind);
  if (!run.Open() || !JournalSelectScreen(run.context)) return;
  if (!run.context.listing && !PeriodIsReady(run)) return;
  if (!ReportOpen(run.report, "Billing/Purchasing Journal")) return;
  if (PrintJournalDocuments(run)) PrintItemDistribution(run);
  ReportClose(run.report);
  MsgLogClose();
}

}  // namespace

DocJournalRun::DocJournalRun(CommandId command, DocKind kind)
    : billing(IsBilling(kind)),
      headers(DocKindOf(kind).headers),
      lines(DocKindOf(kind).lines),
      codes(DocSideOf(kind).codes),
      context(command, headers) {}

bool DocJournalRun::Open() {
  texts = ZqFxMsgLoadLines(Lines::kDocumentJournalTexts);
  return texts.size() >= static_cast<size_t>(JournalText::kCount) &&
         FileOpenList(headers, lines, codes, products, services) == Status::kOk &&
         JournalSetup(context);
}

void DocJournalRun::PrintTitle() {
  using enum JournalText;
  const JournalText title = context.listing ? (billing ? kBillingListing : kPurchasingListing)
                                            : (billing ? kBillingJournal : kPurchasingJournal);
  const ReportBlock block(report, TagRepFont::kTitle);
  ReportWriteText(report, text(title), kCentred);
}

void BillingJournal() { RunJournal(CommandId::kBillingJournal, DocKind::kInvoice); }

void PurchasingJournal() {
  RunJournal(CommandId::kPurchasingJournal, DocKind::kMerchandiseReceived);
}
