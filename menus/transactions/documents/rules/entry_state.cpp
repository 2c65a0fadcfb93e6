#include "menus/transactions/documents/rules/entry_state.h"

#include "base/include/periods.h"
#include "base/include/system_preferences.h"
#include "keys/documents.h"

namespace {

bool DocEntryOpenFiles(DocBooks& books) {
  const Status opened = FileOpenList(
      books.headers, books.lines, books.parties, books.openInvoices, books.codes,
      books.partyAddresses, books.companyAddresses, books.messages, books.products, books.services,
      books.priceBreaks, books.termsCodes, books.taxCodes, books.salespeople, books.orderLines,
      books.accounts, books.backOrders, books.general);
  if (opened != Status::kOk) return false;
  books.orderLines.UseKey(PurchasingLineKey::kOrderLineId);
  const HistKind history = IsBilling(books.kind) ? HistKind::kBilling : HistKind::kPurchasing;
  return books.history.HistOpen(history) == Status::kOk;
}

bool DocEntryLoadSettings(DocBooks& books) {
  const auto interface = SettingsRead<TagInterface>(books.general);
  if (!interface) return false;
  const auto periods = SettingsRead<TagPeriods>(books.general);
  if (!periods) return false;
  const auto transInfo = SettingsRead<TagTransInfo>(books.general);
  if (!transInfo) return false;

  books.interface = *interface;
  books.periods = *periods;
  books.typedNumbers = !books.Is(DocKind::kRecurringInvoice) &&
                       transInfo->forms[TransKindOf(books.kind)].assignOwnNumber;
  books.serviceInvoice =
      books.Is(DocKind::kInvoice) && SettingsSystemYes(&TagSystemPref::serviceInvoiceEntry);
  books.tracksBackOrders =
      books.Is(DocKind::kInvoice) && SettingsSystemYes(&TagSystemPref::trackBackOrders);
  return true;
}

}  // namespace

bool DocBooks::Open() { return DocEntryOpenFiles(*this) && DocEntryLoadSettings(*this); }

void DocBooks::ReleaseItems() {
  products.Unlock();
  orderLines.Unlock();
}

HistorySlot DocBooks::YearOf(Date date) const {
  return PeriodLookupDate(date, periods).nextYear ? HistorySlot::kNextYear : HistorySlot::kThisYear;
}
