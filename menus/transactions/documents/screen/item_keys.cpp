// The keys that bring an item into the row from a list or a master screen.
#include "base/include/document_queries.h"
#include "base/include/messages.h"
#include "base/include/records/purchase_history.h"
#include "menus/transactions/assembly/fly_screen.h"
#include "menus/transactions/documents/screen/detail_stage.h"
#include "menus/transactions/documents/screen/item_pickers.h"
#include "messages/documents.h"

// The lists lead to screens that may change the row's product, so it must not be held meanwhile.
// Text in the item field of a new row is left alone, as what to search for.
bool DetailStage::SettleRow() {
  if (posted_) return true;
  const bool searches = form_.field() == kItem && (!edit_->isStored() || form_.IsBlank(kItem));
  if (!searches && FieldExit() != Hook::kContinue) return false;
  if (!edit_->Accept(LineEdit::Leaving::kNotYet)) return false;
  FollowEdit();
  lines_.Show();
  return true;
}

Hook DetailStage::PlaceItem(const std::optional<ChosenItem>& chosen) {
  if (!chosen || posted_) return Hook::kRefuse;
  form_.SetText(kItem, chosen->text);
  const Hook taken = GridItemExit(chosen->from);
  form_.GoTo(kItem);
  return taken == Hook::kContinue ? Hook::kValueSet : taken;
}

Hook DetailStage::GridItemLookup() {
  if (!SettleRow()) return Hook::kRefuse;
  return PlaceItem(LookUpItem(state_, form_.Text(kItem)));
}

Hook DetailStage::GridItemAdd() {
  if (!SettleRow()) return Hook::kRefuse;
  const auto added = AddItem(state_);
  if (!added) return Hook::kRefuse;
  if (added->from == ItemFrom::kProducts && line().kind == DocLineKind::kService) {
    return Refuse(Msg::kProductServiceMismatch);
  }
  return PlaceItem(added);
}

Hook DetailStage::GridSubstitutes() {
  if ((form_.field() != kItem && !posted_) || !SettleRow()) return Hook::kRefuse;
  return PlaceItem(LookUpSubstitute(state_, form_.Text(kItem)));
}

Hook DetailStage::GridPurchaseHistory() {
  if (FieldExit() != Hook::kContinue || !edit_->Accept()) return Hook::kRefuse;
  FollowEdit();
  lines_.Show();
  const auto bought = LookUpPurchase(state_);
  if (!bought) return Hook::kRefuse;

  if (!edit_->empty()) {
    lines_.InsertBlankRow();
    EnterRow();
  }
  TakeHistoryLine(*bought);
  GridLineShow();
  return form_.GoTo(kItem);
}

void DetailStage::TakeHistoryLine(const TagPurchaseHistoryLine& bought) {
  if (!TakeItem(bought.item, Recall::kEitherCode, ItemFromOf(bought)) || !line().IsAmountLine()) {
    return;
  }
  if (!edit_->SetOrdered(bought.quantity)) return;
  // A new invoice line has just been given today's price for that quantity.
  const double price =
      state_.Is(DocKind::kInvoice) ? ChoosePrice(line().price, bought.price) : *bought.price;
  edit_->SetPrice(price, bought.discount);
}

// The product is built at once, which changes its cost. A kit sold as such has the assembly's
// components described under the line when the line is next accepted.
Hook DetailStage::GridAssemblyOnTheFly() {
  const auto product = state_.products.Peek(line().item);
  const bool buildable =
      (line().kind == DocLineKind::kProduct || line().kind == DocLineKind::kNegativeProduct) &&
      product && product->hasComponents;
  if (!buildable) return Refuse(Msg::kItemCannotBeAssembled);
  if (DocUnpostedThroughPeriod(FileNo::kPurchasingHeaders, state_.document.header.date) &&
      MsgAsk(Msg::kAskAssembleBeforePosting) != 1) {
    return Hook::kRefuse;
  }
  if (!SettleRow()) return Hook::kRefuse;
  state_.ReleaseItems();
  edit_->DescribeAssembly(AssemblyOnTheFly(*product, state_.document.header.date));
  const bool costed = edit_->RefreshUnitCost();
  GridLineShow();
  return costed ? Hook::kValueSet : Hook::kRefuse;
}
