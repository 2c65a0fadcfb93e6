#include "menus/transactions/documents/screen/stages.h"

#include "base/include/messages.h"
#include "menus/transactions/documents/rules/saving.h"
#include "messages/documents.h"

namespace {

std::string_view LayoutOf(const DocBooks& books) {
  switch (books.kind) {
    case DocKind::kPurchaseOrder: return "RSPOEntry";
    case DocKind::kMerchandiseReceived: return "RSMREntry";
    case DocKind::kPurchaseReturn: return "RSPREntry";
    case DocKind::kSalesReturn: return "RSSREntry";
    case DocKind::kRecurringInvoice: return "RSBIRecurring";
    default: return books.serviceInvoice ? "RSServBIEntry" : "RSBIEntry";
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
