#include <algorithm>

#include "base/edit_inventory/master_items/master_item_screen.h"
#include "base/include/code_screens.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/product_screens.h"
#include "base/include/records/assembly.h"
#include "layouts/RSEditMasterItems.h"
#include "messages/inventory.h"
#include "messages/ledger.h"

namespace {

using namespace layouts::RSEditMasterItems;

bool KeepsDepartments() { return InterfaceDeptMethod() == Departmentalization::kByInventory; }

bool MayDelete(const TagProduct& product) {
  DataFile<TagAssemblyComponent> components{FileNo::kAssemblyComponents};
  return FileOpenList(components) == Status::kOk && ProdMayBeDeleted(product, components);
}

}  // namespace

void MasterItemScreen::BindLines() {
  lines_.onShowLine = [this](const TagProduct& product) { ShowLine(product); };
  lines_.onEnterLine = [this] { return EnterLine(); };
  lines_.OnExit(kItemNumber, [this] { return CheckProductCode(); });
  lines_.OnExit(kWarehouse, [this] { return CheckWarehouse(); });
  lines_.OnExit(kDept, [this] {
    const bool accepted = lines_.IsBlank(kDept) || !KeepsDepartments() ||
                          InterfaceCheckDepartment(accounts_, lines_.Text(kDept));
    return accepted ? Hook::kContinue : Hook::kRefuse;
  });
  lines_.onLeaveLine = [this] { return StoreLine(); };
  form_.keys().Bind(Key::kShiftF6, [this] { return RemoveLine(); });
  form_.keys().SetChecksField(Key::kShiftF6, false);
}

void MasterItemScreen::ShowLine(const TagProduct& product) {
  lines_.SetText(kItemNumber, product.code);
  lines_.SetText(kWarehouse, product.warehouse);
  lines_.SetText(kLineDescription, product.description);
  lines_.SetText(kDept, product.department);
  lines_.SetNumber(kPrice, product.salesPrice);
  lines_.SetText(kLineBin, product.bin);
}

void MasterItemScreen::CollectLine(TagProduct& product) {
  product.code = lines_.Text(kItemNumber);
  product.masterItem = record_.code;
  product.warehouse = lines_.Text(kWarehouse);
  product.description = lines_.Text(kLineDescription);
  product.department = lines_.Text(kDept);
  product.salesPrice = lines_.Number(kPrice);
  product.bin = lines_.Text(kLineBin);
}

// A line is written as soon as it is left, so its master item has to be on file first.
Hook MasterItemScreen::EnterLine() {
  form_.Collect();
  if (isNew() || !std::ranges::equal(BytesOf(record_), BytesOf(stored()))) {
    const Hook saved = Save();
    if (saved != Hook::kContinue) return saved == Hook::kRefuse ? form_.GoTo(form_.field()) : saved;
  }
  form_.Protect(kCode);

  if (TagProduct* line = lines_.current()) {
    if (const auto now = items_.products.Peek(line->code); Succeeded(now)) *line = *now;
  }
  ShowLine(lines_.current() ? *lines_.current() : CMasterItem(record_).ProductTemplate());
  acceptedCode_ = lines_.Text(kItemNumber);
  return OfferKeys();
}

Hook MasterItemScreen::CheckProductCode() {
  const std::string code = lines_.Text(kItemNumber);
  if (!lines_.onBlankLine()) {
    if (lines_.current()->code == code) return Hook::kContinue;
    lines_.SetText(kItemNumber, lines_.current()->code);
    return Refuse(code.empty() ? Msg::kProductIsBlank : Msg::kProductCodeIsFixed);
  }
  if (code.empty()) {
    const bool movesOn = form_.lastKey() == Key::kEnter || form_.lastKey() == Key::kTab;
    return movesOn ? form_.GoTo(kDescription) : Hook::kContinue;
  }
  if (code == acceptedCode_) return Hook::kContinue;

  auto item = items_.Peek(code);
  if (item.failed()) return Refuse(item.error());
  if (item) {
    if (const Hook checked = CheckAdoption(*item); checked != Hook::kContinue) return checked;
    if (!lines_.IsBlank(kWarehouse)) item->warehouse = lines_.Text(kWarehouse);
    ShowLine(*item);
  }
  acceptedCode_ = code;
  return Hook::kContinue;
}

Hook MasterItemScreen::CheckAdoption(const TagProduct& product) {
  constexpr int kMoveIt = 2;
  if (product.tracking == InventoryTracking::kService) return Refuse(Msg::kCodeBelongsToService);
  if (product.masterItem == record_.code) return Refuse(Msg::kProductAlreadyInMaster);
  if (!product.masterItem.blank() && MsgAsk(Msg::kAskMoveToThisMaster) != kMoveIt) {
    return Hook::kRefuse;
  }
  return CMasterItem(record_).ValidSubItem(product) ? Hook::kContinue
                                                    : Refuse(Msg::kFractionsDifferFromMaster);
}

Hook MasterItemScreen::CheckWarehouse() {
  if (lines_.IsBlank(kWarehouse)) return Hook::kContinue;
  const auto warehouse = warehouses_.Peek(lines_.Text(kWarehouse));
  if (warehouse.missing()) return Refuse(Msg::kWarehouseNotFound);
  return warehouse ? Hook::kContinue : Refuse(warehouse.error());
}

Hook MasterItemScreen::StoreLine() {
  if (lines_.IsBlank(kItemNumber)) return Hook::kContinue;
  if (lines_.IsBlank(kWarehouse)) {
    MsgShow(Msg::kWarehouseIsBlank);
    return lines_.GoTo(kWarehouse);
  }
  if (lines_.IsBlank(kDept) && KeepsDepartments()) {
    MsgShow(Msg::kDepartmentIsBlank);
    return lines_.GoTo(kDept);
  }
  if (!lines_.LineChanged()) return Hook::kContinue;
  if (lines_.onBlankLine() && !MayChangeWarehouse()) return Hook::kRefuse;

  const auto written = WriteLine();
  if (!written) return Refuse(written.error());
  written_ = *written;
  if (lines_.onBlankLine()) {
    lines_.Append(*written);
  } else {
    *lines_.current() = *written;
  }
  ProtectFractions();
  return Hook::kLineAccepted;
}

bool MasterItemScreen::MayChangeWarehouse() {
  const auto product = items_.products.Peek(lines_.Text(kItemNumber));
  return product->warehouse.blank() || product->warehouse == lines_.Text(kWarehouse) ||
         MsgConfirm(Msg::kAskChangeProductWarehouse);
}

// Into the product as it now stands, so that what other stations did to its stock is kept.
Result<TagProduct> MasterItemScreen::WriteLine() {
  auto& products = items_.products;
  const auto found = products.Find(lines_.Text(kItemNumber));
  if (found.failed() || (!found && !lines_.onBlankLine())) return found;
  TagProduct product = found ? *found : CMasterItem(record_).ProductTemplate();
  CollectLine(product);
  const Outcome written = found ? products.Update(product) : products.Insert(product);
  if (!written) return written.error();
  return product;
}

Hook MasterItemScreen::RemoveLine() {
  enum Button { kDetach = 1, kDelete };
  if (lines_.onBlankLine()) return Hook::kRefuse;
  const int answer = MsgAsk(Msg::kAskDetachOrDeleteProduct);
  if (answer != kDetach && answer != kDelete) return Hook::kRefuse;

  auto& products = items_.products;
  auto product = products.Find(lines_.current()->code);
  if (!Succeeded(product) || (answer == kDelete && !MayDelete(*product))) return Hook::kRefuse;
  product->masterItem = Text<11>();
  product->warehouse = Text<4>();
  if (!Succeeded(answer == kDelete ? products.Delete() : products.Update(*product))) {
    return Hook::kRefuse;
  }
  if (written_ && written_->code == product->code) written_.reset();
  lines_.RemoveCurrent();
  ProtectFractions();
  return Hook::kLinesChanged;
}

Hook MasterItemScreen::LookUpInLine() {
  if (lines_.field() == kWarehouse) {
    return LookupIntoField(form_, LookupWarehouse, warehouses_, {.addEdit = EditWarehouses});
  }
  if (lines_.field() != kItemNumber) return Hook::kRefuse;
  enum Button { kByWarehouse = 1, kByProduct };
  const int answer = MsgAsk(Msg::kAskWarehouseOrProduct);
  Hook picked = Hook::kRefuse;
  if (answer == kByWarehouse) picked = LookUpNewProduct();
  if (answer == kByProduct) {
    picked = LookupIntoField(form_, LookupProduct, items_.products, {.addEdit = EditProduct});
  }
  if (picked == Hook::kRefuse) return picked;
  return CheckProductCode() == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
}

Hook MasterItemScreen::LookUpNewProduct() {
  const auto warehouse = LookupWarehouse({}, warehouses_, {.addEdit = EditWarehouses});
  if (!warehouse) return Hook::kRefuse;
  // A stored line refuses the new code, and must not be left with the rest.
  if (lines_.onBlankLine()) {
    lines_.SetText(kWarehouse, warehouse->code);
    lines_.SetText(kLineDescription, CMasterItem(record_).ProductDescription(warehouse->code));
  }
  return SetCursorField(
      form_, record_.code.str().append(CMasterItem::GetCodeSeparator()).append(warehouse->code));
}
