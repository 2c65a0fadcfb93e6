#include "menus/transactions/documents/screen/stages.h"

#include "base/include/messages.h"
#include "layouts/RSBIEntry.h"
#include "layouts/RSBIRecurring.h"
#include "layouts/RSMREntry.h"
#include "layouts/RSPOEntry.h"
#include "layouts/RSPREntry.h"
#include "layouts/RSSREntry.h"
#include "layouts/RSServBIEntry.h"
#include "menus/transactions/documents/rules/saving.h"
#include "messages/documents.h"

namespace {

std::string_view LayoutOf(const DocBooks& books) {
  switch (books.kind) {
    case DocKind::kPurchaseOrder: return layouts::RSPOEntry::kLayoutName;
    case DocKind::kMerchandiseReceived: return layouts::RSMREntry::kLayoutName;
    case DocKind::kPurchaseReturn: return layouts::RSPREntry::kLayoutName;
    case DocKind::kSalesReturn: return layouts::RSSREntry::kLayoutName;
    case DocKind::kRecurringInvoice: return layouts::RSBIRecurring::kLayoutName;
    default:
      return books.serviceInvoice ? layouts::RSServBIEntry::kLayoutName
                                  : layouts::RSBIEntry::kLayoutName;
  }
}

}  // namespace

EntryWindow::EntryWindow(TagDocEntryState& entryState)
    : state(entryState), window(LayoutOf(state)) {}

void EntryWindow::ShowTotals() {
  Fields footer(window, Section::kFooter);
  DocFooterShowSummary(state, footer);
}

bool EntryWindow::ConfirmDelete() {
  return MsgConfirm(Msg::kAskDeleteTransaction) && DocDelete(state);
}
