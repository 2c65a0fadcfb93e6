#include "menus/transactions/documents/rules/saving.h"

#include "base/include/document_totals.h"
#include "base/include/messages.h"
#include "base/include/open_invoice_header.h"
#include "base/include/open_invoices.h"
#include "base/include/periods.h"
#include "base/include/salesperson_totals.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/header_write.h"
#include "menus/transactions/documents/rules/line_stock.h"
#include "menus/transactions/inventory/backorder_records.h"
#include "platform/framework/progress.h"
#include "platform/values/numbers.h"

namespace {

constexpr std::string_view kDeletedText = "DELETED";

// The history is only a copy, so its failure stops nothing.
void ShowHistoryFailure(const Outcome& outcome) {
  if (outcome.failed()) MsgFileError(outcome.error());
}

// A date outside the fiscal years has no place in the totals.
bool PostToSalesperson(DocBooks& books, SalespAction action, const TagOpenInvoice& line,
                       const TagDocHdr& header) {
  if (!SalespTracked(books.kind) || !PeriodIndexOfDate(line.date, books.periods)) return true;
  return SalespPostDocument(books.salespeople, action, books.periods, line, header) == Status::kOk;
}

// The salesperson of the open invoice on file holds the subtotal of the header on file, in the
// period of the open invoice's date. Saving and deleting take off just that, whatever was written
// in between: a header that a killed program left, or one of another customer.
TagDocHdr AsPosted(const TagDocHdr& stored, const TagOpenInvoice& line) {
  TagDocHdr posted = stored;
  posted.salesperson = line.salesperson;
  posted.date = line.date;
  return posted;
}

std::optional<TagOpenInvoice> DocDeleteOpenInvoice(DocBooks& books, const TagDocHdr& header,
                                                   int32_t id) {
  const auto line = OpenInvDelete(books.openInvoices, DocSideOf(books.kind).openInvoices, id);
  if (!line) return std::nullopt;
  ShowHistoryFailure(books.history.HistDeleteOpenInvoice(*line, header));
  return *line;
}

// One attempt, on a copy of the header.
class Save {
 public:
  explicit Save(TagDocEntryState& state) : state_(state), header_(state.document.header) {}

  SaveResult Run() {
    DocTotalsCompute(header_);
    RecMgrTransaction transaction;
    // The locked read keeps other stations from changing what is read after it.
    const auto stored = state_.headers.Find(DocKeyValue(header_.key), Lock::kMultiple);
    if (!Succeeded(stored)) return failure_;
    stored_ = *stored;
    if (state_.info().isPosted && !(SaveOpenInvoice() && SavePayment())) return failure_;
    if (header_.updatePayables) header_.purchasesAccount = "";
    if (!DocHdrRewrite(state_, header_) || !BackOrdersFollowInvoice(state_, header_)) {
      return failure_;
    }
    transaction.Commit();
    state_.document.header = state_.document.opened = header_;
    return SaveResult::kSaved;
  }

  bool paymentLost() const { return paymentLost_; }

 private:
  using Line = std::optional<TagOpenInvoice>;

  bool SaveOpenInvoice() {
    Line old;
    if (const Outcome read = ReadLine(header_.openInvoiceId, old); !read) {
      // A receipt simply gets a new one.
      if (!read.missing() || !state_.Is(DocKind::kMerchandiseReceived)) {
        MsgFileError(read.error());
        if (read.missing()) failure_ = SaveResult::kOpenInvoiceLost;
        return false;
      }
    }
    if (old && state_.document.receiving && OpenInvIsPosted(*old)) old.reset();
    if (old && !PostToSalesperson(state_, SalespAction::kRemove, *old, AsPosted(stored_, *old))) {
      return false;
    }

    Line line;
    if (!state_.MovesStockAtEntry() || header_.updatePayables) {
      line = DocFillOpenInvoice(state_.kind, header_, DiscountPercent(old));
    }
    return Replace(old, line, header_.openInvoiceId) &&
           (!line || PostToSalesperson(state_, SalespAction::kAdd, *line, header_));
  }

  // Terms that were deleted since leave the document the discount that it stored.
  double DiscountPercent(const Line& old) const {
    const TagTerms& terms = state_.document.terms;
    const bool termsGone = terms.code.blank() && !header_.termsCode.blank();
    return WidenFloat(termsGone && old ? old->discountPercent : terms.discountPercent);
  }

  bool SavePayment() {
    if (!state_.Is(DocKind::kInvoice)) return true;
    Line old;
    if (const Outcome read = ReadLine(header_.paymentOpenInvoiceId, old); !Succeeded(read)) {
      paymentLost_ = read.missing();
      return false;
    }
    Line line =
        ZqFxNumIsZero(header_.payment) ? Line() : DocFillPayment(DocKind::kInvoice, header_);
    return Replace(old, line, header_.paymentOpenInvoiceId);
  }

  Outcome ReadLine(int32_t id, Line& line) {
    if (id == 0) return {};
    const auto read = OpenInvFind(state_.openInvoices, id);
    if (read) line = *read;
    return read;
  }

  // Inserts, updates or deletes, as there is an old line and a new one.
  bool Replace(const Line& old, Line& line, Stored<int32_t>& id) {
    id = 0;
    if (!line) return !old || DocDeleteOpenInvoice(state_, header_, old->lineId);
    if (!(old ? Update(*old, *line) : Insert(*line))) return false;
    id = line->lineId;

    OpenItemHistory& history = state_.history;
    const bool moved = old && (old->code != line->code || old->invoice != line->invoice);
    if (moved) ShowHistoryFailure(history.HistDeleteOpenInvoice(*old, header_));
    const Operation operation = old && !moved ? Operation::kUpdate : Operation::kInsert;
    ShowHistoryFailure(
        history.HistWriteOpenInvoice(operation, *line, state_.document.party, header_));
    return true;
  }

  bool Insert(TagOpenInvoice& line) {
    return OpenInvInsert(state_.general, state_.openInvoices, ledger_, line) == Status::kOk;
  }

  bool Update(const TagOpenInvoice& old, TagOpenInvoice& line) {
    line.lineId = old.lineId;
    line.source = old.source;
    line.sourceNumber = old.sourceNumber;
    line.sourceSequence = old.sourceSequence;
    line.precedence = ZqOIHeader::GetPrecedence(ledger_, line.precedenceClass);

    ZqOIHeader invoice(ledger_, state_.openInvoices);
    if (!invoice.Init()) return false;
    invoice.SaveDtlBeforeModification(old);
    if (!Succeeded(OpenInvFind(state_.openInvoices, old.lineId)) ||
        !Succeeded(state_.openInvoices.Update(line))) {
      return false;
    }
    if (invoice.UpdateDtlModification(line)) return true;
    if (IsMissing(invoice.GetResultError())) MsgFileError(invoice.error());
    return false;
  }

  TagDocEntryState& state_;
  TagDocHdr header_;
  TagDocHdr stored_;
  const FileNo ledger_ = DocSideOf(state_.kind).openInvoices;
  SaveResult failure_ = SaveResult::kFailed;
  bool paymentLost_ = false;
};

// The next save then enters the payment anew.
void ForgetPayment(TagDocEntryState& state) {
  TagDocHdr& header = state.document.header;
  header.paymentOpenInvoiceId = 0;
  auto stored = state.headers.Find(DocKeyValue(header.key), Lock::kMultiple);
  stored->paymentOpenInvoiceId = 0;
  if (Succeeded(stored)) DocHdrRewrite(state, *stored);
}

bool DocDeleteOpenInvoices(DocBooks& books, const TagDocHdr& header) {
  if (header.openInvoiceId != 0) {
    const auto line = DocDeleteOpenInvoice(books, header, header.openInvoiceId);
    if (!line || !PostToSalesperson(books, SalespAction::kRemove, *line, AsPosted(header, *line)))
      return false;
  }
  return header.paymentOpenInvoiceId == 0 ||
         DocDeleteOpenInvoice(books, header, header.paymentOpenInvoiceId);
}

TagDocHdr MarkedDeleted(TagDocHdr header) {
  header.deleted = true;
  header.yourReference = kDeletedText;
  header.billTo.name = kDeletedText;
  header.openInvoiceId = header.paymentOpenInvoiceId = 0;
  for (TagDocTax& tax : header.taxes) tax = {.code = tax.code};
  header.costTotal = header.subtotal = header.commissionableTotal = 0;
  header.discountableTotal = header.discountTotal = 0;
  header.total = header.payment = header.netToPay = 0;
  return header;
}

bool DocDeleteHeader(DocBooks& books, const TagDocHdr& header) {
  if (books.Is(DocKind::kRecurringInvoice)) return Succeeded(books.headers.Delete());
  return DocDeleteOpenInvoices(books, header) && DocHdrRewrite(books, MarkedDeleted(header));
}

bool DeleteLines(DocBooks& books, const TagDocHdr& header) {
  ProgressWindow progress("RSMsgDeletingInvoice");
  const auto lines = DocLinesRead(books, header.key);
  if (!lines) return false;
  for (const TagDocLine& line : *lines) {
    if (!DocLineReverse(books, books.YearOf(header.date), line) || !DocLineErase(books, line)) {
      return false;
    }
    progress.Step();
  }
  return true;
}

}  // namespace

SaveResult DocSave(TagDocEntryState& state) {
  Save save(state);
  const SaveResult result = save.Run();
  if (save.paymentLost()) ForgetPayment(state);
  return result;
}

bool DocDelete(DocBooks& books, const TagDocKey& key) {
  RecMgrTransaction transaction;
  const auto header = books.headers.Find(DocKeyValue(key), Lock::kMultiple);
  const bool deleted = Succeeded(header) && DeleteLines(books, *header) &&
                       DocDeleteHeader(books, *header) &&
                       BackOrdersFollowInvoice(books, MarkedDeleted(*header));
  if (deleted) {
    DocPeriodMarkCheck(books, PeriodLookupDate(header->date, books.periods));
    transaction.Commit();
  }
  books.ReleaseItems();
  return deleted;
}

bool DocKeepSalesInStep(TagDocEntryState& state, const TagDocHdr& stored, const TagDocHdr& header) {
  if (!state.info().isPosted || stored.openInvoiceId == 0 || !SalespTracked(state.kind) ||
      ZqFxNumEqual(stored.subtotal, header.subtotal)) {
    return true;
  }
  const auto line = OpenInvFind(state.openInvoices, stored.openInvoiceId);
  // The save says so when the open invoice is lost.
  if (line.missing() || (line && state.document.receiving && OpenInvIsPosted(*line))) return true;
  return Succeeded(line) &&
         PostToSalesperson(state, SalespAction::kRemove, *line, AsPosted(stored, *line)) &&
         PostToSalesperson(state, SalespAction::kAdd, *line, AsPosted(header, *line));
}
