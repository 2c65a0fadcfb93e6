// What leaving each field of a row does to its line.
#include "base/include/entry_messages.h"
#include "base/include/messages.h"
#include "menus/transactions/documents/screen/detail_stage.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "platform/framework/clicks.h"
#include "platform/framework/events.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

void DetailStage::GridLineShow() {
  for (const int field : kAll) {
    form_.SetText(field, LineFieldText(state_.kind, line(), field));
  }
  SetColumnStates();
  entry_.ShowTotals();
}

void DetailStage::SetColumnStates() {
  const bool hasQuantity = line().IsAmountLine() || edit_->empty();
  const bool takesAmount = hasQuantity ? state_.MovesStockAtEntry() && !edit_->empty()
                                       : line().kind == DocLineKind::kCode;
  form_.Hide(kDescription, !hasQuantity);
  form_.Hide(kText, hasQuantity);
  form_.Protect({kItem, kDescription, kText}, posted_);
  form_.Protect({kOrdered, kShipped, kPrice, kDiscount}, posted_ || !hasQuantity);
  form_.Protect(kExtended, posted_ || !takesAmount);
}

Hook DetailStage::FieldExit() {
  const int field = form_.field();
  if (field == kItem) return GridItemExit();
  if (IsAsShown(field)) return Hook::kContinue;
  switch (field) {
    case kOrdered:
    case kShipped: return GridQuantityExit();
    case kPrice:
    case kDiscount: return GridPriceExit();
    case kExtended: return GridExtendedExit();
    default: edit_->SetDescription(form_.Text(field)); return Hook::kContinue;
  }
}

Hook DetailStage::GridItemExit(ItemFrom from) {
  if (form_.IsBlank(kItem)) return LeaveBlankItem();
  if (IsAsShown(kItem)) {
    const bool entersRow = form_.lastKey() == Key::kEnter || form_.lastKey() == Key::kTab;
    return !entersRow || edit_->CheckWarehouse() ? Hook::kContinue : Hook::kRefuse;
  }
  const bool isNew = edit_->empty() && !edit_->isStored();
  return Shown(
      TakeItem(form_.Text(kItem), isNew ? Recall::kAsProductSays : Recall::kEitherCode, from));
}

// The blank row at the end may be left for any place but further down.
Hook DetailStage::LeaveBlankItem() {
  const Key key = form_.lastKey();
  const bool goesOn = key == Key::kEnter || key == Key::kTab || key == Key::kDown;
  const bool isSpare =
      edit_->empty() && (edit_->isStored() || lines_.current() == lines_.blankRow());
  if (isSpare && (!goesOn || (edit_->isStored() && key == Key::kDown))) return Hook::kContinue;
  // A click anywhere in that row means its item.
  if (isSpare && CurrentClickStep(entry_.window) != ClickStep::kNone) return Hook::kRefuse;
  return Refuse(Msg::kFieldIsBlank);
}

bool DetailStage::TakeItem(std::string_view text, Recall recall, ItemFrom from) {
  const auto item = ItemResolve(state_, text, recall, from);
  if (!item) return false;
  if (!item->product.code.blank()) ItemShowMessages(TransKindOf(state_.kind), item->product);
  if (!edit_->SetItem(*item)) return false;
  FollowEdit();
  lines_.KeepBlankRowAhead();
  lines_.Show();
  return true;
}

Hook DetailStage::GridQuantityExit() {
  const bool ordered = form_.field() == kOrdered;
  const std::string text = form_.Text(form_.field());
  const int fraction = FractionOf(state_.kind, line());
  const auto units = ZqFxTextToNumber(text, fraction);
  if (!units || !QtyFractionCheck(fraction, text)) return Refuse(Msg::kQuantityIsInvalid);

  if (ZqFxNumEqual(*units, ordered ? line().ordered : line().shipped, kCostDecimals)) {
    return Shown(true);
  }
  return Shown(ordered ? edit_->SetOrdered(*units) : edit_->SetShipped(*units));
}

Hook DetailStage::GridPriceExit() {
  constexpr double kWholePrice = 100;
  if (form_.field() == kPrice) {
    return Shown(edit_->SetPrice(form_.Number(kPrice), line().discount.percent));
  }
  if (form_.Number(kDiscount) <= kWholePrice) {
    return Shown(edit_->SetPrice(line().price, form_.Number(kDiscount)));
  }
  form_.SetNumber(kDiscount, kWholePrice);
  ZqFxBeep();
  return Hook::kRefuse;
}

Hook DetailStage::GridExtendedExit() { return Shown(edit_->SetExtended(form_.Number(kExtended))); }

// After a refusal too, so that the row never shows what the line does not hold.
Hook DetailStage::Shown(bool changed) {
  GridLineShow();
  return changed ? Hook::kContinue : Hook::kRefuse;
}

bool DetailStage::IsAsShown(int field) const {
  return form_.Text(field) == LineFieldText(state_.kind, line(), field);
}
