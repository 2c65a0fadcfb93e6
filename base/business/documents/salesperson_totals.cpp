#include "base/include/salesperson_totals.h"

#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/records/document.h"
#include "base/include/records/open_invoice.h"
#include "base/include/system_preferences.h"
#include "messages/codes.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

bool TrackingIsOn() { return SettingsSystemYes(&TagSystemPref::trackSalespeople); }

// A removal never makes a record: a salesperson who is gone holds nothing to take off, whether a
// document is taken away or a return takes its sales off.
Result<TagSalesperson> ReadOrCreate(RecordFile<TagSalesperson>& salespeople, std::string_view code,
                                    bool adds) {
  auto salesperson = salespeople.Find(code);
  // One that was created for this code is on file in upper case.
  if (salesperson.missing()) salesperson = salespeople.Find(ToUpper(code));
  if (salesperson.missing()) return adds ? SalespCreate(salespeople, code) : salesperson;
  if (!salesperson) MsgFileError(salesperson.error());
  return salesperson;
}

}  // namespace

bool SalespTracked(DocKind kind) {
  return TrackingIsOn() && (kind == DocKind::kInvoice || kind == DocKind::kSalesReturn);
}

Result<TagSalesperson> SalespRead(RecordFile<TagSalesperson>& salespeople, std::string_view code) {
  if (ZqFxStrIsBlank(code)) return TagSalesperson{};
  auto salesperson = salespeople.Find(code);
  if (salesperson.missing()) MsgShow(Msg::kSalespersonNotFound);
  if (salesperson.failed()) MsgFileError(salesperson.error());
  return salesperson;
}

Result<TagSalesperson> SalespCreate(RecordFile<TagSalesperson>& salespeople,
                                    std::string_view code) {
  TagSalesperson salesperson;
  if (ZqFxStrIsBlank(code)) return salesperson;
  salesperson.code = ToUpper(code);
  if (const Outcome added = salespeople.Insert(salesperson); !Succeeded(added)) {
    return added.error();
  }
  auto stored = salespeople.Find(salesperson.code);
  if (!stored) MsgFileError(stored.error());
  return stored;
}

Status SalespPostDocument(RecordFile<TagSalesperson>& salespeople, SalespAction action,
                          const TagPeriods& periods, const TagOpenInvoice& openInvoice,
                          const TagDocHdr& header) {
  if (header.salesperson.blank() || !TrackingIsOn()) return Status::kOk;
  const bool removing = action == SalespAction::kRemove;
  const DocClass adding = removing ? DocClass::kReturn : DocClass::kInvoice;
  const double sign = header.key.docClass == adding ? 1 : -1;
  const bool adds = !removing && sign > 0;
  auto salesperson = ReadOrCreate(salespeople, header.salesperson, adds);
  if (!adds && salesperson.missing()) return Status::kOk;
  if (!salesperson) return salesperson.status();

  const auto slot = PeriodIndexOfDate(removing ? openInvoice.date : header.date, periods);
  if (!slot) return Status::kEndOfFile;

  auto& sales = salesperson->sales[slot->index];
  auto& commissionable = salesperson->commissionable[slot->index];
  sales = ZqFxNumRound(sales + sign * header.subtotal);
  commissionable = ZqFxNumRound(commissionable + sign * openInvoice.commissionable);
  return Reported(salespeople.Update(*salesperson));
}

Status SalespMoveDocument(RecordFile<TagSalesperson>& salespeople, std::string_view code,
                          const TagPeriods& periods, const TagOpenInvoice& openInvoice,
                          const TagDocHdr& header) {
  if (openInvoice.salesperson == code) return Status::kOk;
  if (!openInvoice.salesperson.blank()) {
    const Status removed =
        SalespPostDocument(salespeople, SalespAction::kRemove, periods, openInvoice, header);
    if (removed != Status::kOk) return removed;
  }
  TagDocHdr moved = header;
  moved.salesperson = code;
  return SalespPostDocument(salespeople, SalespAction::kAdd, periods, openInvoice, moved);
}
