#include "menus/transactions/documents/screen/detail_stage.h"

#include <array>

#include "base/include/messages.h"
#include "base/include/screen.h"
#include "menus/transactions/assembly/serial_entry.h"
#include "menus/transactions/documents/rules/saving.h"
#include "messages/common.h"
#include "messages/document_entry.h"
#include "messages/documents.h"

namespace {

// The help of the nine fields of a line, from the item to the extended amount, by kind of document.
// None gives the window's.
struct LineHelp {
  DocKind kind;
  std::array<int, 9> ids;
};
constexpr int kNone = kNoHelp;
constexpr LineHelp kLineHelp[] = {
    {DocKind::kPurchaseOrder, {862, 863, 863, 864, kNone, kNone, 865, 866, 867}},
    {DocKind::kMerchandiseReceived, {868, 869, 869, 870, 983, kNone, 871, 872, 873}},
    {DocKind::kPurchaseReturn, {874, 875, 875, 876, kNone, kNone, 877, 878, 879}},
    {DocKind::kInvoice, {880, 881, 881, 882, 985, kNone, 883, 884, 885}},
    {DocKind::kSalesReturn, {886, 887, 887, 888, kNone, kNone, 889, 890, 891}},
    {DocKind::kRecurringInvoice, {854, 855, 855, 856, 857, kNone, 858, 859, 860}},
};

}  // namespace

StageEnd DocDetailStage(EntryWindow& entry) { return DetailStage(entry).Run(); }

DetailStage::DetailStage(EntryWindow& entry) : entry_(entry) {
  SetHooks();
  SetKeys();
}

StageEnd DetailStage::Run() {
  lines_.Load();
  lines_.MoveTo(FirstRow());
  state_.document.inProgress = true;
  for (;;) {
    EnterRow();
    const Key key = ZqFxFormRun(form_);
    FollowEdit();
    if (const auto end = Obey(key)) {
      lines_.Show();
      return *end;
    }
  }
}

void DetailStage::SetHooks() {
  form_.onEscape = [this] { return posted_ ? Hook::kEndForm : Refuse(Msg::kFinishEntryFirst); };
  form_.onResize = [this] { lines_.Show(); };
  form_.onLeaveRow = [this] { return GridLineAccept(); };
  for (int field = kItem; field <= kExtended; ++field) {
    form_.OnExit(field, [this] { return FieldExit(); });
  }
  form_.SetAutoFill(
      kItem, IsBilling(state_.kind) ? static_cast<AutoFill*>(&billingItems_) : &purchaseItems_);
  for (const LineHelp& help : kLineHelp) {
    if (!state_.Is(help.kind)) continue;
    for (size_t field = 0; field < std::size(kAll); ++field) {
      form_.SetHelpId(kAll[field], help.ids[field]);
    }
  }
}

void DetailStage::SetKeys() {
  KeyBar& keys = form_.keys();
  const bool recurring = state_.Is(DocKind::kRecurringInvoice);
  KeyBarSetup(keys,
              kKeyLookUp | kKeyDelete | kKeyLineDelete | kKeyInsert | kKeyAdd |
                  (recurring ? kCaptionSave : kCaptionContinue),
              Lines::kDocumentLineKeys);
  keys.Bind(Key::kF5, [this] { return GridItemLookup(); });
  keys.Bind(Key::kF6, [this] { return GridDeleteDocument(); });
  keys.Bind(Key::kF8, [this] { return GridItemAdd(); });
  keys.Bind(Key::kF9, [this] {
    // A posted line is not written again, so it cannot be given serial numbers that it lacks.
    if (posted_ && line().serialLinkId == 0) return Refuse(Msg::kPostedLineHasNoSerials);
    return Shown(edit_->EditSerialNumbers());
  });
  keys.Bind(Key::kF10, [this] {
    if (!posted_ && edit_->empty() && lines_.blankRow() == 0) {
      return Refuse(Msg::kDocumentHasNoLines);
    }
    return GridLineAccept() == Hook::kContinue ? form_.EndWith(Key::kF10) : Hook::kRefuse;
  });
  keys.Bind(Key::kShiftF6, [this] { return GridDeleteLine(); });
  keys.Bind(Key::kShiftF7, [this] { return GridInsertLine(); });
  keys.Bind(AltKey('P'), [this] { return GridSubstitutes(); });
  keys.Bind(AltKey('H'), [this] { return GridPurchaseHistory(); });
  keys.Bind(Key::kShiftF5, [this] { return GridAssemblyOnTheFly(); });
  // What is about to go need not be right.
  keys.SetChecksField(Key::kF6, false);
  keys.SetChecksField(Key::kShiftF6, false);

  for (const Key key : {Key::kF6, Key::kF8, Key::kShiftF6, Key::kShiftF7, AltKey('H')}) {
    keys.Enable(key, !posted_);
  }
  if (state_.Is(DocKind::kSalesReturn)) keys.SetCaption(AltKey('H'), "AutoReturn");
  if (!IsBilling(state_.kind) || recurring) keys.Remove(AltKey('H'));
  if (state_.MovesStockAtEntry()) keys.Remove(AltKey('P'));
  if (!state_.Is(DocKind::kInvoice) || posted_) keys.Remove(Key::kShiftF5);
  if (!state_.info().isPosted) keys.Remove(Key::kF9);
}

// A receipt's lines are there to be filled in; other documents are added to.
int DetailStage::FirstRow() const {
  if (const auto clicked = lines_.ClickedRow()) return *clicked;
  const bool fromTop = state_.Is(DocKind::kMerchandiseReceived) && !state_.document.inProgress;
  return fromTop ? 0 : lines_.blankRow();
}

void DetailStage::EnterRow() {
  if (lines_.line()) {
    edit_.emplace(state_, *lines_.line());
  } else {
    edit_.emplace(state_, lines_.NumberAbove());
  }
  edit_->askSerialNumbers = [this](TagDocLine& line) {
    return SerialNumberEntry(state_.kind, state_.document.header, line);
  };
  lines_.Show();
  GridLineShow();
}

// Lines may have been written above and below the row, and moved it.
void DetailStage::FollowEdit() {
  if (!edit_->wrote()) return;
  lines_.Load();
  lines_.MoveToNumber(edit_->isStored() ? *line().line : edit_->above());
}

std::optional<StageEnd> DetailStage::Obey(Key key) {
  const int row = lines_.current();
  switch (key) {
    case Key::kEsc: return StageEnd::kLeft;
    case Key::kF6: return StageEnd::kDropped;
    case Key::kF10: return StageEnd::kOnward;
    case Key::kUp:
      if (row == 0 && !posted_) return StageEnd::kBack;
      lines_.MoveTo(row - 1);
      break;
    case Key::kEnter:
    case Key::kDown: lines_.MoveTo(row + 1 + edit_->linesAdded()); break;
    case Key::kPageUp: lines_.MoveTo(row - lines_.pageSize()); break;
    case Key::kPageDown: lines_.MoveTo(row + lines_.pageSize()); break;
    case Key::kHome:
    case Key::kCtrlHome: lines_.MoveTo(0); break;
    case Key::kEnd:
    case Key::kCtrlEnd: lines_.MoveTo(lines_.blankRow()); break;
    case Key::kShiftF6: lines_.Load(); break;
    case Key::kShiftF7: lines_.InsertBlankRow(); break;
    default: break;
  }
  return std::nullopt;
}

Hook DetailStage::GridLineAccept() {
  if (!posted_) return edit_->Accept() ? Hook::kContinue : Hook::kRefuse;
  const bool goesOn = form_.lastKey() == Key::kEnter || form_.lastKey() == Key::kDown;
  return goesOn && !edit_->isStored() ? Refuse(Msg::kCannotAddToPosted) : Hook::kContinue;
}

Hook DetailStage::GridDeleteLine() {
  if (!edit_->Delete()) return Hook::kRefuse;
  entry_.ShowTotals();
  return form_.EndWith(Key::kShiftF6);
}

Hook DetailStage::GridInsertLine() {
  return GridLineAccept() == Hook::kContinue ? form_.EndWith(Key::kShiftF7) : Hook::kRefuse;
}

// The row is stored first, so that its serial numbers go with the others and a refusal loses
// nothing. A row that cannot be stored is no reason to keep the document.
Hook DetailStage::GridDeleteDocument() {
  if (!MsgConfirm(Msg::kAskDeleteTransaction)) return Hook::kRefuse;
  if (!edit_->Accept(LineEdit::Leaving::kNotYet) && !edit_->Delete()) return Hook::kRefuse;
  if (DocDelete(state_)) return form_.EndWith(Key::kF6);
  if (!edit_->isStored()) return form_.EndWith(Key::kShiftF6);
  FollowEdit();
  lines_.Show();
  return Shown(false);
}
