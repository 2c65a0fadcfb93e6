#include "base/edit_inventory/products/product_screen.h"

#include "base/include/app_state.h"
#include "base/include/arg_string.h"
#include "layouts/RSEditProduct.h"
#include "messages/inventory.h"
#include "messages/products.h"
#include "platform/values/code_page.h"

namespace {

using namespace layouts::RSEditProduct;

// In the order of the choice's items.
constexpr std::initializer_list<InventoryTracking> kTrackings = {
    InventoryTracking::kNormal, InventoryTracking::kNonInventory, InventoryTracking::kNegative};

bool IsNone(double quantity) { return ZqFxNumIsZero(quantity, kCostDecimals); }

bool HasQuantities(const TagProduct& product) {
  return !IsNone(product.onHand) || !IsNone(product.committed) || !IsNone(product.onOrder);
}

}  // namespace

ItemScreenSetup ProductScreen::Setup() {
  const bool restricted = AppGetState().viewOnly;
  return {.master = {.layout = kLayoutName,
                     .code = kCode,
                     .file = FileNo::kProducts,
                     .command = CommandId::kProducts,
                     .codeIsBlank = Msg::kProductIsBlank,
                     .askDelete = Msg::kAskDeleteProduct,
                     .keys = kKeyLookUp | kKeyDelete | kKeyAdd,
                     .extraKeys = restricted ? Lines::kRestrictedProductKeys : Lines::kProductKeys},
          .otherItems = FileNo::kServices,
          .entity = UDFEntity::kProduct,
          .userFieldNumbers = kUserField};
}

ProductScreen::ProductScreen(OptionalCaller<TagProduct> caller) : ItemScreen(Setup(), caller) {
  form_.SetAutoFill(kCode, &productCodes_);
  BindGeneralPage();
  BindPurchasingPage();
  BindSalesPage();
  BindBillingPage();
  BindKeys();
  form_.Hide({kLastPurchaseDate, kLastSaleDate}, hasCaller());
}

void ProductScreen::BindGeneralPage() {
  form_.BindChoice(kInventoryTracking, record_.tracking, kTrackings);
  form_.OnExit(kInventoryTracking, [this] { return CheckTracking(); });
  form_.Bind(kBin, record_.bin);
  form_.BindChoice(kRecallBy, record_.recallBy,
                   {RecallBy::kYourCode, RecallBy::kVendorCode, RecallBy::kBoth});
  FieldBindBlankWhenZero(form_, kMinimum, record_.minimumQuantity);
  FieldBindBlankWhenZero(form_, kReorder, record_.reorderQuantity);
  form_.Bind(kLeadTime, record_.leadTime);
  form_.Bind(kStandard, record_.standardCost);
  form_.Bind(kAverage, record_.averageCost);
  form_.Bind(kLastPurchasePrice, record_.lastPurchasePrice);
  form_.Bind(kWarehouse, record_.warehouse);
  form_.Bind(kMasterItem, record_.masterItem);
}

void ProductScreen::BindPurchasingPage() {
  form_.Bind(kPurchaseMeasure, record_.purchaseMeasure);
  form_.Bind(kPurchaseFraction, record_.purchaseFraction);
  form_.Bind(kVendor, record_.vendor);
  form_.Bind(kVendorProduct, record_.vendorProduct);
  form_.Bind(kLastPurchaseDate, record_.lastPurchaseDate);
  form_.Bind(kSecondVendor, record_.alternativeVendors[0]);
  form_.Bind(kSecondVendorProduct, record_.alternativeVendorProducts[0]);
  form_.Bind(kThirdVendor, record_.alternativeVendors[1]);
  form_.Bind(kThirdVendorProduct, record_.alternativeVendorProducts[1]);
  for (const int field : {kVendor, kSecondVendor, kThirdVendor}) {
    form_.SetAutoFill(field, &vendorCodes_);
  }
}

void ProductScreen::BindSalesPage() {
  form_.Bind(kSalesMeasure, record_.salesMeasure);
  form_.Bind(kSalesFraction, record_.salesFraction);
  form_.Bind(kSalesPrice, record_.salesPrice);
  form_.Bind(kLastSaleDate, record_.lastSaleDate);
  form_.Bind(kWeight, record_.weight);
  form_.OnExit(kWeight, [this] { return CheckWeight(); });
  form_.Bind(kWeightUnit, record_.weightUnit);
  form_.OnExit(kWeightUnit, [this] { return CheckWeightUnit(); });
  form_.SetAutoFill(kWeightUnit, &weightUnitCodes_);
  for (const int* field = kPriceBreak; auto& code : record_.priceBreaks) {
    form_.Bind(*field, code);
    form_.SetAutoFill(*field++, &priceBreakCodes_);
  }
  for (const int* field = kAlternative; auto& code : record_.alternativeProducts) {
    form_.Bind(*field, code);
    form_.SetAutoFill(*field++, &productCodes_);
  }
}

void ProductScreen::BindBillingPage() {
  form_.Bind(kCommissionable, record_.commissionable);
  form_.Bind(kSerialNumbers, record_.serialNumbers);
  form_.Bind(kAssembledKit, record_.assembledKit);
  form_.Bind(kTaxable, record_.taxable);
}

bool ProductScreen::Prepare() {
  defaults_ = ProdCompanyDefaults();
  return ItemScreen::Prepare() &&
         FileOpenList(vendors_, priceBreaks_, history_, weightUnits_) == Status::kOk;
}

void ProductScreen::ShowRecord() {
  if (!record_.hasComponents) record_.assembledKit = false;
  form_.Show();
  ShowStock(record_);
  form_.Protect(kAssembledKit, !record_.hasComponents);
  form_.Protect(kWeightUnit, IsNone(record_.weight));
  // Quantities count parts, so another fraction would make them other quantities.
  form_.Protect({kPurchaseFraction, kSalesFraction},
                HasQuantities(record_) || !record_.masterItem.blank());
  ProtectCosts();
  OfferBackOrders();
}

void ProductScreen::ShowStock(const TagProduct& product) {
  form_.SetNumber(kAverage, product.averageCost);
  form_.SetNumber(kLastPurchasePrice, product.lastPurchasePrice);
  form_.SetNumber(kOnHandDollars, product.valueOnHand);
  FieldSetQuantity(form_, kPurchaseUnits, product.onHand, product.purchaseFraction);
  FieldSetQuantity(form_, kSalesUnits, product.onHand, product.salesFraction);
  FieldSetQuantity(form_, kCommittedUnits, product.committed, product.salesFraction);
  FieldSetQuantity(form_, kOnOrder, product.onOrder, product.purchaseFraction);
}

void ProductScreen::ProtectCosts() {
  const bool stocked = record_.tracking != InventoryTracking::kNonInventory;
  form_.Protect(kStandard, !stocked);
  form_.Protect({kAverage, kLastPurchasePrice}, !stocked || HasQuantities(record_));
}

Hook ProductScreen::CheckProductCode() {
  const Outcome locked = file_.Find(form_.Text(kCode), Lock::kMultiple);
  file_.Unlock();
  if (!locked.failed()) return CheckItemCode();
  MsgFileError(locked.error());
  form_.SetText(kCode, "");
  return Hook::kRefuse;
}

Hook ProductScreen::CheckTracking() {
  using enum InventoryTracking;
  const InventoryTracking wanted = std::data(kTrackings)[form_.Choice(kInventoryTracking) - 1];
  if (wanted == kNonInventory && record_.tracking != kNonInventory) {
    if (!IsNone(record_.onHand)) return Refuse(Msg::kStockPreventsNonInventory);
    if (ProdHasComponentList(form_.Text(kCode), components_)) {
      return Refuse(Msg::kComponentsPreventNonInventory);
    }
  }
  const bool isShort = ZqFxNumIsNegative(record_.onHand, kCostDecimals) ||
                       ZqFxNumIsNegative(record_.onHand - record_.committed, kCostDecimals);
  if (wanted != kNegative && record_.tracking == kNegative && isShort) {
    return Refuse(Msg::kShortageNeedsNegativeTracking);
  }

  record_.tracking = wanted;
  ProtectCosts();
  if (wanted == kNonInventory) {
    for (const int cost : {kStandard, kAverage, kLastPurchasePrice}) {
      form_.SetNumber(cost, 0);
    }
  }
  return Hook::kContinue;
}

Hook ProductScreen::CheckWeight() {
  const double weight = form_.Number(kWeight);
  if (weight < 0) return Refuse(Msg::kWeightIsNegative);
  form_.Protect(kWeightUnit, IsNone(weight));
  if (IsNone(weight)) {
    form_.SetText(kWeightUnit, "");
  } else if (form_.IsBlank(kWeightUnit)) {
    if (const auto unit = GetWUnitDefault(weightUnits_)) form_.SetText(kWeightUnit, unit->code);
  }
  return Hook::kContinue;
}

Hook ProductScreen::CheckWeightUnit() {
  form_.SetText(kWeightUnit, ToLower(form_.Text(kWeightUnit)));
  if (form_.IsBlank(kWeightUnit) && !IsNone(form_.Number(kWeight))) {
    return Refuse(Msg::kWeightUnitIsBlank);
  }
  return ItemCheckReference(form_, kWeightUnit, weightUnits_, Msg::kWeightUnitNotFound);
}

Hook ProductScreen::CheckRecord() {
  Hook checked = ItemCheckDepartment(form_, kDepartment, accounts_);
  for (const int field : {kPurchaseFraction, kSalesFraction}) {
    if (checked == Hook::kContinue) checked = ItemCheckFraction(form_, field);
  }
  for (const int field : kAlternative) {
    if (checked == Hook::kContinue) {
      checked = ItemCheckReference(form_, field, file_, Msg::kProductNotFound);
    }
  }
  for (const int field : kPriceBreak) {
    if (checked == Hook::kContinue) {
      checked = ItemCheckReference(form_, field, priceBreaks_, Msg::kPriceBreakNotFound);
    }
  }
  return checked;
}

Hook ProductScreen::CheckDelete() {
  return ProdMayBeDeleted(record_, components_) ? Hook::kContinue : Hook::kRefuse;
}

void ProductScreen::OnDeleted() {
  ItemScreen::OnDeleted();
  if (ProdHasTranHistory(record_.code, history_) &&
      MsgConfirm(Msg::kAskDeleteProductTransactions)) {
    ProdDeleteTranHistory(record_.code, history_);
  }
}

bool ProdMayBeDeleted(const TagProduct& product, DataFile<TagAssemblyComponent>& components) {
  if (HasQuantities(product) || !ZqFxNumIsZero(product.valueOnHand)) {
    MsgShow(Msg::kProductHasStock);
    return false;
  }
  if (ProdHasComponentList(product.code, components) ||
      ProdUsedInAssembly(product.code, components)) {
    MsgShow(Msg::kProductUsedInAssembly);
    return false;
  }
  const bool traded = HasPastFigures(product.purchaseUnits) || HasPastFigures(product.salesUnits) ||
                      HasPastFigures(product.purchaseDollars) ||
                      HasPastFigures(product.salesDollars);
  return !traded || MsgConfirm(Msg::kAskDeleteProductHistory, kContinueCancel);
}

EditResult EditProduct() {
  ProductScreen(std::nullopt).Run();
  ShellShowPeriodStatus();
  return EditResult::kNone;
}

EditResult EditProduct(EditCaller<TagProduct>& caller) {
  const EditResult result = ProductScreen(caller).Run();
  ShellShowPeriodStatus();
  return result;
}

void EditProductFromArgs(std::string_view arguments) {
  if (arguments.empty()) {
    EditProduct();
    return;
  }
  DataFile<TagProduct> products{FileNo::kProducts};
  if (FileOpenList(products) != Status::kOk) return;
  std::string code;
  CArgString(arguments).ParseCode(code);
  const auto product = products.Find(code);
  if (!Succeeded(product)) return;
  EditCaller<TagProduct> caller{EditAction::kEdit, *product};
  EditProduct(caller);
}
