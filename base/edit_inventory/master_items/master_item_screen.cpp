#include "base/edit_inventory/master_items/master_item_screen.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "base/include/account_screens.h"
#include "base/include/code_screens.h"
#include "base/include/item_fields.h"
#include "base/include/lookups.h"
#include "base/include/master_items.h"
#include "base/include/users.h"
#include "layouts/RSEditMasterItems.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "messages/items.h"

using namespace layouts::RSEditMasterItems;

namespace {

// With kPriceBreak and kAlternative, every field of the header: on entering any of them the keys
// are those of the header.
constexpr int kHeaderFields[] = {
    kCode,
    kDescription,
    kGLDepartment,
    kInventoryTracking,
    kBin,
    kRecallBy,
    kPurchaseMeasure,
    kPurchaseFraction,
    kSalesMeasure,
    kSalesFraction,
    kMinimum,
    kReorder,
    kLeadTime,
    kPrimaryVendor,
    kVendorProduct,
    kAlternativeVendor1,
    kSecondVendorProduct,
    kAlternativeVendor2,
    kThirdVendorProduct,
    kSalesPrice,
    kCommissionable,
    kSerialNumbers,
    kTaxable,
};
static_assert(std::size(kHeaderFields) + std::size(kPriceBreak) + std::size(kAlternative) ==
              kTaxable);
// The billing page walks these fields beside the record's arrays.
static_assert(std::size(kPriceBreak) == std::extent_v<decltype(TagMasterItem::priceBreaks)>);
static_assert(std::size(kAlternative) ==
              std::extent_v<decltype(TagMasterItem::alternativeProducts)>);

}  // namespace

MasterItemScreen::MasterItemScreen()
    : MasterScreen({.layout = kLayoutName,
                    .code = kCode,
                    .file = FileNo::kMasterItems,
                    .command = CommandId::kMasterItems,
                    .codeIsBlank = Msg::kMasterItemIsBlank,
                    .askDelete = Msg::kAskDeleteMasterItem,
                    .keys = kKeyLookUp | kKeyDelete | kKeyLineDelete,
                    .extraKeys = Lines::kMasterItemKeys},
                   std::nullopt) {
  form_.Bind(kCode, record_.code);
  form_.Bind(kDescription, record_.description);
  BindGeneralPage();
  BindBillingPage();
  BindLines();
  using FieldList = std::span<const int>;
  for (const FieldList fields :
       {FieldList(kHeaderFields), FieldList(kPriceBreak), FieldList(kAlternative)}) {
    for (const int field : fields) form_.OnEnter(field, [this] { return OfferKeys(); });
  }
  form_.onEscape = [this] {
    return form_.inLines() ? Refuse(Msg::kFinishEntryFirst) : ScreenConfirmExit(form_);
  };

  KeyBar& keys = form_.keys();
  keys.Bind(Key::kF5, [this] { return form_.inLines() ? LookUpInLine() : LookUp(); });
  keys.Bind(Key::kF7, [this] { return CreateProducts(); });
  keys.Bind(Key::kShiftF7, [] {
    EditItemCodeDefaults();
    return Hook::kRefuse;
  });
}

void MasterItemScreen::BindGeneralPage() {
  using enum InventoryTracking;
  form_.Bind(kGLDepartment, record_.department);
  form_.OnExit(kGLDepartment, [this] {
    return ItemCheckDepartment(form_, kGLDepartment, accounts_, BlankDepartment::kAllowed);
  });
  form_.BindChoice(kInventoryTracking, record_.tracking, {kNormal, kNonInventory, kNegative});
  form_.Bind(kBin, record_.bin);
  form_.BindChoice(kRecallBy, record_.recallBy,
                   {RecallBy::kYourCode, RecallBy::kVendorCode, RecallBy::kBoth});
  form_.Bind(kPurchaseMeasure, record_.purchaseMeasure);
  form_.Bind(kPurchaseFraction, record_.purchaseFraction);
  form_.Bind(kSalesMeasure, record_.salesMeasure);
  form_.Bind(kSalesFraction, record_.salesFraction);
  FieldBindBlankWhenZero(form_, kMinimum, record_.minimumQuantity);
  FieldBindBlankWhenZero(form_, kReorder, record_.reorderQuantity);
  form_.Bind(kLeadTime, record_.leadTime);
  form_.Bind(kPrimaryVendor, record_.vendor);
  form_.Bind(kVendorProduct, record_.vendorProduct);
  form_.Bind(kAlternativeVendor1, record_.alternativeVendors[0]);
  form_.Bind(kSecondVendorProduct, record_.alternativeVendorProducts[0]);
  form_.Bind(kAlternativeVendor2, record_.alternativeVendors[1]);
  form_.Bind(kThirdVendorProduct, record_.alternativeVendorProducts[1]);
}

void MasterItemScreen::BindBillingPage() {
  form_.Bind(kSalesPrice, record_.salesPrice);
  for (const int* field = kPriceBreak; auto& code : record_.priceBreaks) form_.Bind(*field++, code);
  for (const int* field = kAlternative; auto& code : record_.alternativeProducts) {
    form_.Bind(*field++, code);
  }
  for (const auto& fields :
       {std::span<const int>(kPriceBreak), std::span<const int>(kAlternative)}) {
    for (const int field : fields) {
      form_.OnExit(field, [this, field] { return CheckReference(field); });
    }
  }
  form_.Bind(kCommissionable, record_.commissionable);
  form_.Bind(kSerialNumbers, record_.serialNumbers);
  form_.Bind(kTaxable, record_.taxable);
}

bool MasterItemScreen::Prepare() {
  return items_.Open() &&
         FileOpenList(accounts_, vendors_, priceBreaks_, warehouses_) == Status::kOk;
}

TagMasterItem MasterItemScreen::NewRecord() {
  CMasterItem master;
  master.StructInit();
  return *master.pItem();
}

void MasterItemScreen::OnRecordLoaded() {
  lines_.RemoveAll();
  CMasterItem master;
  if (!isNew() && master.QueryMasterItems(record_, record_.code, record_.code)) {
    for (auto* product = master.GetFirstProd(); product; product = master.GetNextProd()) {
      lines_.Append(*product);
    }
  }
  form_.Protect(kCode, false);
  ProtectFractions();
}

void MasterItemScreen::ProtectFractions() {
  form_.Protect({kPurchaseFraction, kSalesFraction}, !lines_.empty());
}

Hook MasterItemScreen::OfferKeys() {
  form_.keys().SetChecksField(Key::kF6, !form_.inLines());
  form_.keys().Enable(Key::kF7, !form_.inLines());
  form_.keys().Enable(Key::kShiftF6, form_.inLines() && !lines_.onBlankLine());
  return Hook::kContinue;
}

Hook MasterItemScreen::CheckMasterCode() {
  const Outcome locked = file_.Find(form_.Text(kCode), Lock::kMultiple);
  file_.Unlock();
  if (!locked.failed()) return CheckCode();
  form_.SetText(kCode, "");
  return Refuse(locked.error());
}

Hook MasterItemScreen::CheckReference(int field) {
  return std::ranges::count(kPriceBreak, field) > 0
             ? ItemCheckReference(form_, field, priceBreaks_, Msg::kPriceBreakNotFound)
             : ItemCheckReference(form_, field, items_.products, Msg::kProductNotFound);
}

Hook MasterItemScreen::CheckRecord() {
  Hook checked = ItemCheckDepartment(form_, kGLDepartment, accounts_);
  if (checked == Hook::kContinue) checked = ItemCheckFraction(form_, kPurchaseFraction);
  if (checked == Hook::kContinue) checked = ItemCheckFraction(form_, kSalesFraction);
  return checked;
}

// The file decides, since another station may have added a product since the lines were loaded.
Hook MasterItemScreen::CheckDelete() {
  CMasterItem master;
  if (!master.QueryMasterItems(record_, record_.code, record_.code)) return Hook::kRefuse;
  return master.QueryGetCount() == 0 ? Hook::kContinue : Refuse(Msg::kMasterItemHasProducts);
}

Hook MasterItemScreen::LookUp() {
  const int field = form_.field();
  if (std::ranges::count(kPriceBreak, field) > 0) {
    return LookupIntoField(form_, LookupPriceBreak, priceBreaks_, {.addEdit = EditPriceBreaks});
  }
  switch (field) {
    case kCode:
      if (LookupIntoField(form_, LookupMasterItem, file_) == Hook::kRefuse) return Hook::kRefuse;
      return CheckMasterCode() == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
    case kGLDepartment: return LookupDeptIntoField(form_, accounts_, EditAccount);
    case kPrimaryVendor:
    case kAlternativeVendor1:
    case kAlternativeVendor2: return LookupIntoField(form_, LookupVendor, vendors_);
    case kAlternative[0]:
    case kAlternative[1]:
      return LookupIntoField(form_, LookupProduct, items_.products, {.keepPosition = true});
    case kDescription:
    case kBin:
    case kPurchaseMeasure:
    case kSalesMeasure:
    case kLeadTime:
    case kVendorProduct:
    case kSecondVendorProduct:
    case kThirdVendorProduct:
      return LookupIntoField(form_, LookupMasterItem, file_, {.keepPosition = true});
    default: return Hook::kRefuse;
  }
}

Hook MasterItemScreen::CreateProducts() {
  if (const Hook checked = CheckCode(); checked != Hook::kContinue) return checked;
  form_.Collect();
  CMasterItem master(record_);
  if (!MasterItemLacksProducts(master, warehouses_, items_)) return Hook::kRefuse;
  if (const Hook checked = CheckRecord(); checked != Hook::kContinue) return checked;
  if (!MsgConfirm(Msg::kAskCreateWarehouseProducts, {})) return Hook::kRefuse;
  if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
  return MasterItemCreateProducts(master, warehouses_, items_) ? Hook::kStartOver : Hook::kRefuse;
}

std::optional<TagProduct> EditMasterItems() {
  if (!UserMayRunCommand(CommandId::kMasterItems)) return std::nullopt;
  MasterItemScreen screen;
  screen.Run();
  return screen.written();
}
