#include "menus/transactions/documents/screen/stages.h"

#include <fmt/core.h>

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
#include "messages/saving.h"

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

// What earlier commits stored of the open document: its header and the lines entered since.
std::vector<std::string> UnfinishedNote(DocBooks& books, const OpenDocument& document) {
  const TagDocKey& key = document.header.key;
  if (!document.onFile || !books.headers.Peek(DocKeyValue(key))) return {};
  auto lines = ZqFxMsgLoadLines(Lines::kDocumentLeftUnfinished);
  if (lines.empty()) return lines;
  const std::string number = books.Is(DocKind::kMerchandiseReceived)
                                 ? fmt::format("{} MR #{:03}", key.number.view(), *key.sequence)
                                 : key.number.str();
  lines.front() = fmt::format(fmt::runtime(lines.front()), DocKindOf(books.kind).name, number);
  return lines;
}

}  // namespace

EntryWindow::EntryWindow(TagDocEntryState& entryState)
    : state(entryState),
      unfinished([this] { return UnfinishedNote(state, state.document); }),
      window(LayoutOf(state)) {}

void EntryWindow::ShowTotals() {
  Fields footer(window, Section::kFooter);
  DocFooterShowSummary(state, footer);
}

bool EntryWindow::ConfirmDelete() {
  return MsgConfirm(Msg::kAskDeleteTransaction) && DocDelete(state);
}
