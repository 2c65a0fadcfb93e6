#include "base/business/open_items/history_summary.h"
#include "base/include/open_invoices.h"
#include "base/include/open_item_history.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document.h"
#include "base/include/system_preferences.h"
#include "keys/open_invoices.h"

namespace {

std::string_view JournalOf(HistKind kind) {
  switch (kind) {
    case HistKind::kReceivables: return "AR";
    case HistKind::kPayables: return "AP";
    case HistKind::kCash: return "CH";
    case HistKind::kBilling: return "BI";
    case HistKind::kPurchasing: return "PO";
  }
  return {};
}

// Whether changing this line gives its invoice the line's salesperson.
bool SetsSalesperson(HistKind kind, FileNo ledger, const TagOpenInvoice& line) {
  if (kind == HistKind::kBilling || kind == HistKind::kPurchasing) return true;
  return kind != HistKind::kCash && OpenInvIsDefining(ledger, line);
}

}  // namespace

HistSource::HistSource(const TagARAPTranHdr& transaction) : HistSource({}, transaction.number) {}

HistSource::HistSource(const TagCashTranHdr& transaction) : HistSource({}, transaction.number) {
  cashApplication = transaction.application;
}

HistSource::HistSource(const TagCashTranLine& line) : HistSource({}, line.number) {
  cashApplication = line.application;
}

HistSource::HistSource(const TagDocHdr& document) : HistSource({}, document.key.number) {
  tax1 = document.taxes[0].amount;
  tax2 = document.taxes[1].amount;
}

HistSource::HistSource(std::string_view journalCode, std::string_view entry)
    : given(true), journal(journalCode), number(entry) {}

Status OpenItemHistory::HistOpen(HistKind kind) {
  HistClose();
  kind_ = kind;
  const bool customers = SettingsSystemYes(&TagSystemPref::trackCustomerHistory);
  const bool vendors = SettingsSystemYes(&TagSystemPref::trackVendorHistory);
  if (!customers && !vendors) return Status::kOk;

  const Status status =
      FileOpenList(customers_.details, customers_.summaries, vendors_.details, vendors_.summaries);
  if (status != Status::kOk) return status;
  customers_.tracked = customers;
  vendors_.tracked = vendors;
  customers_.details.UseKey(HistDetailKey::kLineId);
  vendors_.details.UseKey(HistDetailKey::kLineId);
  return Status::kOk;
}

void OpenItemHistory::HistClose() {
  FileCloseList(customers_.details, customers_.summaries, vendors_.details, vendors_.summaries);
  customers_.tracked = vendors_.tracked = false;
}

// Null when no history is kept for the side that the source belongs to.
OpenItemHistory::Files* OpenItemHistory::TrackedFiles(const HistSource& source) {
  bool customer = kind_ == HistKind::kReceivables || kind_ == HistKind::kBilling;
  // Cash goes to the side of the ledger that it applies to, whichever way the money went: a
  // refund check to a customer is the customer's, a refund deposited from a vendor the vendor's.
  if (kind_ == HistKind::kCash) {
    customer = source.cashApplication == CashApplication::kReceivables;
    if (!customer && source.cashApplication != CashApplication::kPayables) return nullptr;
  }
  Files& files = customer ? customers_ : vendors_;
  return files.tracked ? &files : nullptr;
}

OpenItemHistory::Files* OpenItemHistory::TrackedFiles(const TagCustVend& party,
                                                      const HistSource& source) {
  return party.accountType == CustVendAccountType::kOpenItem ? TrackedFiles(source) : nullptr;
}

TagHistDetail OpenItemHistory::DetailOf(const TagOpenInvoice& line,
                                        const HistSource& source) const {
  TagHistDetail detail{.line = line};
  detail.journal = source.given && source.journal.empty() ? JournalOf(kind_) : source.journal;
  detail.sourceNumber = source.number;
  // A payment made with an invoice bears none of its taxes.
  if (kind_ != HistKind::kBilling || line.type != OpenInvoiceType::kPayment) {
    detail.tax1 = source.tax1;
    detail.tax2 = source.tax2;
  }
  return detail;
}

Outcome OpenItemHistory::HistWriteOpenInvoice(Operation operation, const TagOpenInvoice& line,
                                              const TagCustVend& party, const HistSource& source) {
  Files* files = TrackedFiles(party, source);
  if (files == nullptr) return {};
  if (operation == Operation::kDelete) return HistDeleteOpenInvoice(line, source);

  HistSummaries summaries(files->ledger, files->summaries, files->details);
  const TagHistDetail detail = DetailOf(line, source);
  if (operation == Operation::kUpdate) {
    const auto before = files->details.Find(line.lineId);
    if (before.failed()) return before;
    if (before) {
      const Outcome updated = files->details.Update(detail);
      if (!updated) return updated;
      return summaries.Change(*before, detail, SetsSalesperson(kind_, files->ledger, line));
    }
  }
  const Outcome inserted = files->details.Insert(detail);
  return inserted ? summaries.Add(detail) : inserted;
}

Outcome OpenItemHistory::HistReplaceOpenInvoice(TagOpenInvoice& line, const TagCustVend* from,
                                                const TagCustVend* to, const HistSource& source) {
  const Outcome removed = from != nullptr ? HistDeleteOpenInvoice(line, source) : Outcome();
  if (to == nullptr || removed.failed()) return removed;
  line.code = to->code;
  line.salesperson = to->salesperson;
  return HistWriteOpenInvoice(Operation::kInsert, line, *to, source);
}

Outcome OpenItemHistory::HistDeleteOpenInvoice(const TagOpenInvoice& line,
                                               const HistSource& source) {
  Files* files = TrackedFiles(source);
  if (files == nullptr) return {};
  const auto detail = files->details.Find(line.lineId);
  if (detail.missing()) return {};
  if (!detail) return detail;
  if (const Outcome deleted = files->details.Delete(); !deleted) return deleted;
  return HistSummaries(files->ledger, files->summaries, files->details).Remove(*detail);
}

Outcome OpenItemHistory::HistMarkOpenInvoicePosted(const TagOpenInvoice& line,
                                                   const TagCustVend& party,
                                                   const HistSource& source) {
  Files* files = TrackedFiles(party, source);
  if (files == nullptr) return {};
  auto detail = files->details.Find(line.lineId);
  if (!detail) return detail;
  detail->line.status = OpenInvoiceStatus::kPosted;
  return files->details.Update(*detail);
}
