#include "base/include/master_item.h"

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/product_services.h"
#include "base/include/settings.h"
#include "base/include/settings_replace.h"
#include "keys/inventory.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

// What goes from the product defaults to a master item, and from there to its products.
template <class To, class From>
void CopySettings(To& to, const From& from) {
  to.extraCode = from.extraCode;
  to.taxCode = from.taxCode;
  to.bin = from.bin;
  to.purchaseMeasure = from.purchaseMeasure;
  to.salesMeasure = from.salesMeasure;
  to.department = from.department;
  to.leadTime = from.leadTime;
  std::ranges::copy(from.priceBreaks, to.priceBreaks);
  to.hasComponents = from.hasComponents;
  to.taxable = from.taxable;
  to.commissionable = from.commissionable;
  to.spareFlag = from.spareFlag;
  to.serialNumbers = from.serialNumbers;
  to.tracking = from.tracking;
  to.recallBy = from.recallBy;
  to.purchaseFraction = from.purchaseFraction;
  to.salesFraction = from.salesFraction;
}

}  // namespace

void CMasterItem::StructInit() {
  item_ = {};
  CopySettings(item_, ProdCompanyDefaults());
  if (*item_.purchaseFraction == 0) item_.purchaseFraction = 1;
  if (*item_.salesFraction == 0) item_.salesFraction = 1;
}

Outcome CMasterItem::ReadItem(std::string_view code, Lock lock) {
  const auto item = file_.Find(code, lock);
  if (item) item_ = *item;
  return item;
}

void CMasterItem::ProdMaskInit() {
  mask_ = {.order = ItemCodeOrder::kMasterFirst, .spareNumber = 2, .separator = '-'};
}

bool CMasterItem::ReadProdMask() {
  SettingsFile general;
  if (FileOpenList(general) != Status::kOk) return false;
  const auto mask = general.Read<TagProductMask>();
  if (mask.missing()) {
    ProdMaskInit();
    maskRead_ = mask_;
    return Succeeded(general.Save(mask_));
  }
  if (mask) mask_ = maskRead_ = *mask;
  return Succeeded(mask);
}

std::optional<Hook> CMasterItem::WriteProdMask() {
  SettingsFile general;
  if (FileOpenList(general) != Status::kOk) return Hook::kEndForm;
  const auto failed = SettingsReplace(general, SettingsEdit{maskRead_, mask_});
  if (!failed) maskRead_ = mask_;
  return failed;
}

std::optional<std::string> CMasterItem::FormProductCode(std::string_view warehouse) {
  if (!ReadProdMask()) return std::nullopt;
  std::string_view first = item_.code, second = warehouse;
  if (mask_.order == ItemCodeOrder::kWarehouseFirst) std::swap(first, second);
  std::string code = ZqFxStrTrim(first);
  if (mask_.separator != ' ' && mask_.separator != '\0') code += mask_.separator;
  return code.append(TrimRight(second));
}

TagProduct CMasterItem::ProductTemplate() const {
  TagProduct product = ProdRecordInit();
  ProdNormalizeFlags(product);
  CopySettings(product, item_);
  product.masterItem = item_.code;
  product.vendor = item_.vendor;
  product.vendorProduct = item_.vendorProduct;
  std::ranges::copy(item_.alternativeVendors, product.alternativeVendors);
  std::ranges::copy(item_.alternativeVendorProducts, product.alternativeVendorProducts);
  std::ranges::copy(item_.alternativeProducts, product.alternativeProducts);
  product.minimumQuantity = item_.minimumQuantity;
  product.reorderQuantity = item_.reorderQuantity;
  product.salesPrice = item_.salesPrice;
  return product;
}

TagProduct CMasterItem::ProductFor(std::string_view code, std::string_view warehouse) const {
  TagProduct product = ProductTemplate();
  product.code = code;
  product.warehouse = warehouse;
  product.description = ProductDescription(warehouse);
  return product;
}

std::string CMasterItem::ProductDescription(std::string_view warehouse) const {
  return ZqFxStrTrim(item_.description).append(GetCodeSeparator()).append(warehouse);
}

bool CMasterItem::ValidSubItem(const TagProduct& product) const {
  return *product.purchaseFraction == *item_.purchaseFraction &&
         *product.salesFraction == *item_.salesFraction;
}

bool CMasterItem::QueryMasterItems(const TagMasterItem& item, std::string_view from,
                                   std::string_view to) {
  SetItem(item);
  SetFrom(from);
  SetTo(to);
  return QueryMasterItems();
}

bool CMasterItem::QueryMasterItems() {
  products_.clear();
  current_ = 0;
  DataFile<TagProduct> file{FileNo::kProducts};
  if (FileOpenList(file) != Status::kOk) return false;
  file.UseKey(ProductKey::kMasterItem);
  auto walk = file.From(from_);
  for (TagProduct& product : walk) {
    if (!to_.blank() && product.masterItem > to_) break;
    if (product.warehouse < warehouseFrom_) continue;
    if (!warehouseTo_.blank() && product.warehouse > warehouseTo_) continue;
    product.available = product.onHand - product.committed;
    products_.push_back(product);
  }
  return Succeeded(walk.outcome());
}

const TagProduct* CMasterItem::GetChildProd(size_t index) const {
  return index < products_.size() ? &products_[index] : nullptr;
}

void CMasterItem::PlusProduct(const TagProduct& product) {
  summary_.valueOnHand = summary_.valueOnHand + product.valueOnHand;
  summary_.onHand = summary_.onHand + product.onHand;
  summary_.committed = summary_.committed + product.committed;
  summary_.available = summary_.available + product.available;
  summary_.purchaseFraction = product.purchaseFraction;
  summary_.salesFraction = product.salesFraction;
  const double measures = ZqFxNumDivide(summary_.onHand, *summary_.purchaseFraction);
  summary_.averageCost = ZqFxNumRound(ZqFxNumDivide(summary_.valueOnHand, measures), kCostDecimals);
}

size_t CMasterItem::ConsolidateSubitems() {
  summary_ = ProdRecordInit();
  for (const TagProduct& product : products_) PlusProduct(product);
  return products_.size();
}
