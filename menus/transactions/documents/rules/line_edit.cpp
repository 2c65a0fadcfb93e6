#include "menus/transactions/documents/rules/line_edit.h"

#include <cstring>

#include "base/include/document_totals.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/product_services.h"
#include "base/include/serial_numbers.h"
#include "menus/transactions/documents/rules/document_lines.h"
#include "menus/transactions/documents/rules/following_lines.h"
#include "menus/transactions/documents/rules/line_stock.h"
#include "messages/documents.h"
#include "messages/inventory.h"

LineEdit::LineEdit(TagDocEntryState& state, const TagDocLine& stored)
    : state_(state), header_(state.document.header), stored_(stored), now_{stored} {}

LineEdit::LineEdit(TagDocEntryState& state, int above)
    : state_(state), header_(state.document.header), above_(above) {}

LineEdit::~LineEdit() { state_.ReleaseItems(); }

bool LineEdit::CheckWarehouse() {
  if (!state_.document.receiving || holdsItem_ || !line().IsProduct()) return true;
  const auto product = state_.products.Find(line().item);
  return product.missing() || (Succeeded(product) && ItemWarehouseCheck(*product));
}

bool LineEdit::SetItem(const DocItem& item) {
  const TagDocLine fresh = DocLineDefaults(state_, item);
  if (item.kind == DocLineKind::kMessage && empty() && !stored_) {
    return StoreMessage(fresh, item.message);
  }
  // A product that another station holds must refuse before the old item is undone.
  if (fresh.IsAmountLine() && !LineStockRead(state_, fresh)) return false;
  const bool keepsDescriptions =
      stored_ && stored_->item == fresh.item && !DocLineIsKit(state_, *stored_);
  if (!ClearItem()) return false;

  auto changed = fresh.IsAmountLine() ? LineStockRead(state_, fresh) : LineStock{fresh};
  if (!changed) return false;
  holdsItem_ = fresh.IsAmountLine();
  if (holdsItem_ && state_.Is(DocKind::kPurchaseOrder)) {
    const double usual = 1.0 * item.product.purchaseFraction * item.product.reorderQuantity;
    StockOnOrderedChange(state_.kind, *changed, usual);
  }
  DocLineCompute(state_.kind, changed->line);
  DocTotalsReplaceLine(header_, changed->line, {});
  now_ = *changed;
  assembly_.clear();  // it built the item that the line held
  if (!keepsDescriptions) followingLinesDue_ = true;
  return true;
}

void LineEdit::SetDescription(std::string_view text) {
  if (!empty() && now_.line.description != text) now_.line.description = text;
}

bool LineEdit::SetOrdered(double units) {
  if (!HoldItem()) return false;
  LineStock changed = now_;
  const StockAnswer answer = StockOnOrderedChange(state_.kind, changed, units);
  TagDocLine& line = changed.line;
  if (!state_.Is(DocKind::kInvoice)) return ChangeQuantity(changed, answer, state_.info().isPosted);

  const auto use = stored_ ? Pricing::Current::kKeep : Pricing::Current::kRecompute;
  line.price = PricingOf(state_).PriceForQuantity(changed.product, line.price, units,
                                                  line.salesFraction, use);
  return ChangeQuantity(changed, answer, line.shipped != 0);
}

bool LineEdit::SetShipped(double units) {
  if (!HoldItem()) return false;
  LineStock changed = now_;
  const StockAnswer answer = StockOnShippedChange(state_.kind, changed, units);
  return ChangeQuantity(changed, answer, true);
}

bool LineEdit::SetPrice(double price, double discountPercent) {
  if (!HoldItem()) return false;
  LineStock changed = now_;
  changed.line.price = price;
  changed.line.discount.percent = static_cast<float>(discountPercent);
  DocLineCompute(state_.kind, changed.line);
  Adopt(changed);
  return true;
}

bool LineEdit::SetExtended(double amount) {
  if (!HoldItem()) return false;
  LineStock changed = now_;
  changed.line.extendedAmount = amount;
  Adopt(changed);
  return true;
}

bool LineEdit::EditSerialNumbers() {
  if (!HoldItem()) return false;
  if (holdsItem_ && now_.product.serialNumbers) return askSerialNumbers(now_.line);
  MsgShow(Msg::kItemHasNoSerialNumbers);
  return false;
}

bool LineEdit::RefreshUnitCost() {
  if (!HoldItem()) return false;
  LineStock changed = now_;
  changed.line.unitCost = DocLineUnitCost(changed.product);
  DocLineCompute(state_.kind, changed.line);
  Adopt(changed);
  return true;
}

bool LineEdit::Accept(Leaving leaving) {
  const bool changed = !stored_ || std::memcmp(&*stored_, &now_.line, sizeof(TagDocLine)) != 0;
  const bool addsLines = followingLinesDue_ && leaving == Leaving::kYes;
  if (empty() || (!changed && !addsLines)) {
    ReleaseItem();
    return true;
  }
  if (!HoldItem()) return false;

  RecMgrTransaction transaction;
  TagDocLine line = now_.line;
  if ((holdsItem_ && !LineStockWrite(state_, now_)) || !Store(line)) return false;
  const auto added = addsLines ? InsertFollowingLines(line) : 0;
  if (!added) return false;
  transaction.Commit();

  stored_ = now_.line = line;
  wrote_ = true;
  linesAdded_ += *added;
  if (addsLines) {
    followingLinesDue_ = false;
    assembly_.clear();
  }
  ReleaseItem();
  return true;
}

bool LineEdit::Delete() {
  if (!CheckWarehouse()) return false;
  RecMgrTransaction transaction;
  if (!ReverseStored()) return false;
  if (stored_) {
    const bool broughtLines = !followingLinesDue_ && IsBilling(state_.kind) &&
                              stored_->IsAmountLine() &&
                              (DocLineIsKit(state_, *stored_) || ItemHasDescLines(stored_->item));
    if (!DocLineErase(state_, *stored_)) return false;
    if (broughtLines && !DocDeleteFollowingLines(state_, *stored_)) return false;
    above_ = stored_->line;
    wrote_ = true;
  }
  transaction.Commit();

  DocTotalsReplaceLine(header_, {}, now_.line);
  stored_.reset();
  now_ = {};
  ReleaseItem();
  return true;
}

bool LineEdit::HoldItem() {
  if (holdsItem_ || !line().IsAmountLine()) return true;
  if (!CheckWarehouse()) return false;
  const auto stock = LineStockRead(state_, line());
  if (!stock) return false;
  now_ = *stock;

  // Until its product was locked, another station could have received against the order line.
  if (stored_ && state_.Is(DocKind::kPurchaseOrder)) {
    const auto onFile = DocLineRead(state_, *stored_);
    if (!onFile) return false;
    now_.line.shipped = stored_->shipped = onFile->shipped;
    now_.line.backOrdered = stored_->backOrdered = onFile->backOrdered;
  }
  return holdsItem_ = true;
}

void LineEdit::ReleaseItem() {
  holdsItem_ = false;
  state_.ReleaseItems();
}

bool LineEdit::ChangeQuantity(LineStock changed, StockAnswer answer, bool movesGoods) {
  if (answer == StockAnswer::kBelowCommitted) {
    MsgShow(Msg::kStockBelowCommitted);
    return false;
  }
  if (answer == StockAnswer::kCutToAvailable) MsgShow(Msg::kShippedCutToAvailable);
  const bool asks = movesGoods && changed.product.serialNumbers && askSerialNumbers;
  if (asks && !askSerialNumbers(changed.line)) return false;
  DocLineCompute(state_.kind, changed.line);
  Adopt(changed);
  return true;
}

void LineEdit::Adopt(LineStock changed) {
  if (holdsItem_ && state_.MovesStockAtEntry()) {
    CostUpdateOnReceipt(state_.kind, state_.YearOf(header_.date), changed, now_.line);
  }
  DocTotalsReplaceLine(header_, changed.line, now_.line);
  now_ = changed;
}

// Serial numbers are written as they are typed, so those of the line in memory are on file too.
bool LineEdit::ReverseStored() {
  const int32_t serialLinkId = line().serialLinkId;
  if (serialLinkId != 0 && SerialDeleteDocLines(serialLinkId) != Status::kOk) return false;
  if (!stored_) return true;
  if (state_.Is(DocKind::kPurchaseOrder) && !HoldItem()) return false;
  return DocLineReverse(state_, state_.YearOf(header_.date), *stored_);
}

// The stored line is emptied with its stock, so that the two agree if the entry is cut off here.
bool LineEdit::ClearItem() {
  RecMgrTransaction transaction;
  if (!ReverseStored()) return false;
  if (stored_) {
    if (!DocLineRewrite(state_, DocLineEmptied(*stored_))) return false;
    const bool hasComponents = !followingLinesDue_ && DocLineIsKit(state_, *stored_);
    if (hasComponents && !DocDeleteFollowingLines(state_, *stored_)) return false;
    stored_ = DocLineEmptied(*stored_);
    wrote_ = true;
  }
  transaction.Commit();

  DocTotalsReplaceLine(header_, {}, now_.line);
  now_ = {stored_.value_or(TagDocLine())};
  holdsItem_ = false;
  return true;
}

bool LineEdit::StoreMessage(const TagDocLine& pattern, const TagMessageCode& message) {
  RecMgrTransaction transaction;
  std::optional<TagDocLine> last;
  for (const auto& text : message.lines) {
    if (text.blank()) continue;
    TagDocLine line = DocDescLineBuild(pattern, text);
    if (!DocLineInsert(state_, line, last ? *last->line : above_)) return false;
    last = line;
  }
  transaction.Commit();

  stored_ = last;
  now_ = {last.value_or(pattern)};
  wrote_ = last.has_value();
  return true;
}

bool LineEdit::Store(TagDocLine& line) {
  for (TagLineTax& tax : line.taxes) DocLineTaxField(line, tax);
  if (state_.Is(DocKind::kPurchaseOrder) && line.orderLineId == 0) {
    const auto id = DocNextNumber(TransKind::kOrderLineId, Numbering::kTake, state_.general);
    if (!id) return false;
    line.orderLineId = *id;
  }
  if (!stored_) return DocLineInsert(state_, line, above_);
  line.line = stored_->line;
  return DocLineRewrite(state_, line);
}

std::optional<int> LineEdit::InsertFollowingLines(const TagDocLine& line) {
  std::optional<int> components = 0;
  if (DocLineIsKit(state_, line)) {
    components = assembly_.empty() ? DocInsertKitLines(state_, line)
                                   : DocInsertAssemblyLines(state_, assembly_, line);
  }
  if (!components) return std::nullopt;
  const auto descriptions = DocInsertItemDescLines(state_, line);
  if (!descriptions) return std::nullopt;
  return *components + *descriptions;
}
