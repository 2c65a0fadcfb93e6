#include "menus/transactions/documents/document_entry.h"

#include "base/include/interface_accounts.h"
#include "menus/transactions/documents/rules/inventory_guards.h"
#include "menus/transactions/documents/rules/opening.h"
#include "menus/transactions/documents/screen/stages.h"
#include "menus/transactions/printing/document_printing.h"
#include "platform/framework/events.h"

namespace {

bool MayEnter(DocKind kind) {
  using enum InterfaceAccount;
  if (DocKindOf(kind).isPosted && (InvGuardPhysicalCounts() || InvGuardOpenAssemblies())) {
    return false;
  }
  return IsBilling(kind) ? InterfaceCheckKinds({kBanking, kSales, kSalesReturns, kCostOfGoods,
                                                kReceivables, kInventory})
                         : InterfaceCheckKinds({kInventory, kPayables});
}

StageEnd DocEntryStages(EntryWindow& entry) {
  constexpr StageEnd (*kStages[])(EntryWindow&) = {DocHeaderStage, DocDetailStage, DocFooterStage};
  for (int stage = 0;;) {
    const StageEnd end = kStages[stage](entry);
    if (end != StageEnd::kOnward && end != StageEnd::kBack) return end;
    stage += end == StageEnd::kOnward ? 1 : -1;
  }
}

// False when the entry is over.
bool EnterDocument(EntryWindow& entry) {
  TagDocEntryState& state = entry.state;
  const StageEnd end = DocEntryStages(entry);
  const bool committed = ZqFxCommit();
  if (committed && end == StageEnd::kPrint) {
    DocEntryPrint(state.kind, state.headers, state.document.header);
  }
  DocClose(state);

  const bool saved = end == StageEnd::kSaved || end == StageEnd::kPrint;
  return committed && end != StageEnd::kLeft && !(saved && !entry.link.custVend.blank());
}

}  // namespace

void DocumentEntry(DocKind kind, std::string_view arguments) {
  TagDocEntryState state(kind);
  if (!MayEnter(kind) || !state.Open()) return;

  EntryWindow entry(state);
  CTranLinkArgs(arguments).ParseInto(entry.link);
  while (EnterDocument(entry)) {
  }
}
