#include "menus/transactions/documents/rules/header_write.h"

#include "base/include/document_queries.h"
#include "base/include/interface_accounts.h"
#include "base/include/numbering.h"
#include "base/include/open_invoices.h"
#include "base/include/periods.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/keyed_records.h"
#include "menus/transactions/documents/rules/redating.h"
#include "menus/transactions/documents/rules/saving.h"
#include "messages/documents.h"
#include "platform/framework/progress.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

void BuildCityLine(TagAddress& address) {
  const std::string_view zip = address.zip;
  std::string line;
  // A code of five digits still has the hyphen of its mask.
  for (const std::string_view part :
       {address.city.view(), address.state.view(), zip.substr(0, zip.find_last_not_of(" -") + 1)}) {
    if (!line.empty() && !part.empty()) line += ' ';
    line += part;
  }
  address.cityLine = line;
}

// A document that may have changed has to be printed again.
void Complete(const TagDocEntryState& state, TagDocHdr& header) {
  if (state.Is(DocKind::kRecurringInvoice)) header.date = ZqFxDateCurrent();
  header.periodStamp = PeriodStampOfDate(header.date, state.periods);
  header.printed = false;
  header.printedOnJournal = false;
  header.billTo.phone1 = state.document.party.address.phone1;
  BuildCityLine(header.billTo);
  if (header.shippingChoice == ShippingChoice::kShipTo) BuildCityLine(header.shipTo);
}

bool TakePurchasesAccount(TagDocEntryState& state, TagDocHdr& header) {
  if (!state.MovesStockAtEntry() || header.updatePayables) return true;
  const std::string_view own = state.document.party.purchasingAccount;
  const std::string_view suspense = state.interface.accounts[InterfaceAccount::kPurchasingSuspense];
  const auto account = AcctPickFirstSet(own, suspense);
  if (!account) MsgShow(Msg::kNoPurchasesAccount);
  if (account) header.purchasesAccount = *account;
  return account.has_value();
}

bool MarkPeriodActive(DocBooks& books, Date date) {
  return !books.info().isPosted ||
         PeriodSetActiveInvoice(books.general, InvoicingAction::kMarkActive,
                                PeriodNumberOfDate(date, books.periods));
}

// A failure is shown, and stops nothing.
void DocHdrReplaceHistory(TagDocEntryState& state, const TagDocHdr& stored) {
  const OpenDocument& document = state.document;
  const auto from = state.parties.Peek(stored.party);
  for (const int32_t id : {*stored.openInvoiceId, *stored.paymentOpenInvoiceId}) {
    if (id == 0) continue;
    auto line = OpenInvFind(state.openInvoices, id);
    if (!line) continue;
    const Outcome moved =
        state.history.HistReplaceOpenInvoice(*line, &*from, &document.party, document.header);
    if (moved.failed()) MsgFileError(moved.error());
  }
}

bool Update(TagDocEntryState& state, TagDocHdr& header) {
  const auto stored = state.headers.Find(DocKeyValue(header.key), Lock::kMultiple);
  if (!Succeeded(stored)) return false;
  if (stored->party != header.party) DocHdrReplaceHistory(state, *stored);
  if (!DocLinesRedate(state, *stored, header) || !DocKeepSalesInStep(state, *stored, header) ||
      !DocHdrRewrite(state, header)) {
    return false;
  }

  const Period left = PeriodLookupDate(stored->date, state.periods);
  if (left.number != PeriodNumberOfDate(header.date, state.periods)) {
    DocPeriodMarkCheck(state, left);
  }
  return true;
}

// The number is used up even when it turns out to be taken, so that the next try gets another.
HeaderWrite TakeNumber(DocBooks& books, TagDocHdr& header) {
  if (!books.typedNumbers) {
    const auto number = DocDrawNumber(books, Numbering::kTake);
    if (!number) return HeaderWrite::kRefused;
    header.key.number = *number;
  }
  const auto other = books.headers.Find(DocKeyValue(header.key), Lock::kMultiple);
  if (other.missing()) return HeaderWrite::kWritten;
  if (!other && other.status() != Status::kRecordLocked) {
    MsgFileError(other.error());
    return HeaderWrite::kRefused;
  }
  books.headers.Unlock();
  MsgFileError(books.headers.ErrorOf(Status::kRecordLocked, Operation::kInsert));
  return HeaderWrite::kNumberTaken;
}

bool DocHdrInsert(DocBooks& books, const TagDocHdr& header) {
  return Succeeded(books.headers.Insert(header)) &&
         Succeeded(books.headers.Find(DocKeyValue(header.key), Lock::kMultiple));
}

}  // namespace

HeaderWrite DocHdrWrite(TagDocEntryState& state) {
  OpenDocument& document = state.document;
  TagDocHdr header = document.header;
  Complete(state, header);
  if (!TakePurchasesAccount(state, header)) return HeaderWrite::kRefused;
  if (!document.onFile) {
    if (const auto taken = TakeNumber(state, header); taken != HeaderWrite::kWritten) return taken;
  }

  RecMgrTransaction transaction;
  if (!MarkPeriodActive(state, header.date) ||
      !(document.onFile ? Update(state, header) : DocHdrInsert(state, header))) {
    return HeaderWrite::kRefused;
  }
  transaction.Commit();
  document.header = header;
  document.onFile = true;
  return HeaderWrite::kWritten;
}

bool DocHdrRewrite(DocBooks& books, const TagDocHdr& header) {
  return DocRecordReplace(books.headers, DocKeyValue(header.key), header);
}

void DocPeriodMarkCheck(DocBooks& books, const Period& period) {
  if (!books.info().isPosted || !period.found()) return;
  DataFile<TagDocHdr> others{IsBilling(books.kind) ? FileNo::kPurchasingHeaders
                                                   : FileNo::kBillingHeaders};
  if (!Succeeded(others.Open())) return;

  const ProgressWindow progress("RSMsgCheckingPeriods");
  if (!DocHasUnpostedInRange(others, period.firstDay, period.lastDay) &&
      !DocHasUnpostedInRange(books.headers, period.firstDay, period.lastDay)) {
    PeriodSetActiveInvoice(books.general, InvoicingAction::kMarkInactive, period.number);
  }
}
