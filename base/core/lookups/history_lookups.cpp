#include "base/core/lookups/transaction_list.h"
#include "base/include/open_item_lookups.h"
#include "base/include/records/cust_vend_history.h"
#include "dictionary/open_invoices.h"
#include "keys/open_invoices.h"
#include "messages/transaction_lookups.h"
#include "platform/values/calendar.h"

namespace {

struct HistorySide {
  ResourceId title;
  ResourceId detailTitle;
  bool hasSalespeople;
};

void AdaptViewer(TagLookUp& lookup, ResourceId title) {
  lookup.reportTitle = TitleWith(title, {});
  LookupOfferPrint(lookup);
  for (TagLookUpField& column : lookup.columns) {
    if (column.kind == ValueType::kDouble) column.format = "%10.2f";
  }
}

// The discount is no longer available once its date has passed.
template <class Record>
bool ExpireDiscount(Record& record) {
  if (*record.discountDate < ZqFxDateCurrent()) record.discountAvailable = 0;
  return true;
}

void ShowDetails(const HistorySide& side, const TagHistSummary& summary,
                 RecordFile<TagHistDetail>& details) {
  using namespace HistDetailField;
  FileRows rows(details);
  rows.LimitTo({summary.code, summary.invoice});
  rows.admit = [](TagHistDetail& detail) { return ExpireDiscount(detail.line); };
  TranList list{.title = TitleWith(side.detailTitle, summary.code),
                .table = FileNo::kCustomerHistoryDetail,
                .fields = {kType, kAmount, kDate, kDiscountDate, kDueDate, kJournal, kSourceNumber,
                           kStatus, kCost, kCommissionable, kTax1, kSalesperson, kCode,
                           kDiscountAvailable, kDiscountTaken},
                .key = HistDetailKey::kCodeInvoice,
                .keepsPosition = true,
                .adapt = [&](TagLookUp& lookup) {
                  AdaptViewer(lookup, side.detailTitle);
                  lookup.reportSubtitle = TitleWith(Res::kHistoryInvoiceHeading, summary.invoice);
                  lookup.searchable = false;
                }};
  if (!side.hasSalespeople) std::erase(list.fields, kSalesperson);
  RunTranList(list, rows);
}

void ShowHistory(const HistorySide& side, std::string_view code,
                 RecordFile<TagHistSummary>& summaries, RecordFile<TagHistDetail>& details) {
  using namespace HistSummaryField;
  FileRows rows(summaries);
  rows.LimitTo(code);
  rows.admit = ExpireDiscount<TagHistSummary>;
  TranList list{.title = TitleWith(side.title, code),
                .table = FileNo::kCustomerHistorySummary,
                .fields = {kInvoice, kBalance, kDueDate, kLastPaymentDate, kDate, kCharges,
                           kPayments, kDiscountTaken, kDiscountDate, kCode, kSalesperson, kType,
                           kCost, kCommissionable, kTax1, kDiscountAvailable},
                .key = HistSummaryKey::kCodeInvoice,
                .extraKeys = Lines::kHistoryListKeys,
                .keepsPosition = true,
                .adapt = [&](TagLookUp& lookup) {
                  AdaptViewer(lookup, side.title);
                  lookup.onChoose = [&] {
                    if (!lookup.empty) ShowDetails(side, rows.current(), details);
                    return Hook::kContinue;
                  };
                  lookup.keys.Bind(Key::kShiftF7, lookup.onChoose);
                }};
  if (!side.hasSalespeople) std::erase(list.fields, kSalesperson);
  RunTranList(list, rows);
}

}  // namespace

void LookupCustomerHistory(std::string_view code, RecordFile<TagHistSummary>& summaries,
                           RecordFile<TagHistDetail>& details) {
  ShowHistory({Res::kCustomerHistoryList, Res::kCustomerHistoryDetailList, true}, code, summaries,
              details);
}

void LookupVendorHistory(std::string_view code, RecordFile<TagHistSummary>& summaries,
                         RecordFile<TagHistDetail>& details) {
  ShowHistory({Res::kVendorHistoryList, Res::kVendorHistoryDetailList, false}, code, summaries,
              details);
}
