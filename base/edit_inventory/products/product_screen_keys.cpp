#include "base/edit_inventory/products/product_screen.h"

#include <algorithm>

#include "base/edit_inventory/products/sub_screens.h"
#include "base/include/app_state.h"
#include "base/include/arg_keys.h"
#include "base/include/arg_string.h"
#include "base/include/code_screens.h"
#include "base/include/router.h"
#include "base/include/transaction_lookups.h"
#include "base/include/users.h"
#include "layouts/RSEditProduct.h"
#include "messages/inventory.h"

using namespace layouts::RSEditProduct;

namespace {
BomPrinter bomPrinter = nullptr;
}  // namespace

void ProdSetBomPrinter(BomPrinter printer) { bomPrinter = printer; }

void ProductScreen::BindKeys() {
  KeyBar& keys = form_.keys();
  keys.Bind(Key::kF5, [this] { return LookUp(); });
  keys.Bind(Key::kF7, [this] { return SetUpStock(); });
  keys.Bind(Key::kF8, [this] {
    return form_.field() == kDepartment ? AddDepartmentAccount() : AddPriceBreak();
  });
  BindAfterSave(Key::kShiftF3, [this] {
    EditProdHist(file_, record_.code);
    return ReloadAndStay();
  });
  keys.Bind(Key::kShiftF5, [this] { return EditComponents(); });
  BindAfterSave(Key::kShiftF7, [this] {
    if (bomPrinter) bomPrinter(record_.code.str());
    return Hook::kRefuse;
  });
  keys.Bind(Key::kShiftF8, [this] { return ListTransactions(); });
  keys.Bind(Key::kShiftF9, [this] {
    ProductDefaults();
    defaults_ = ProdCompanyDefaults();
    return Hook::kRefuse;
  });
  keys.Bind(AltKey('B'), [this] { return ReportBackOrders(); });
  BindAfterSave(AltKey('P'), [this] {
    EditAltProduct(file_, record_.code);
    return Hook::kRefuse;
  });

  const TagAppState& state = AppGetState();
  if (hasCaller()) Withdraw({AltKey('P')});
  if (!bomPrinter) Withdraw({Key::kShiftF7});
  if (hasCaller() || state.viewOnly) {
    Withdraw({Key::kF8, Key::kShiftF3, Key::kShiftF5, Key::kShiftF7, Key::kShiftF8, Key::kShiftF9,
              AltKey('A'), AltKey('B')});
  }
  if (state.currentCommand == CommandId::kPhysicalInventory) Withdraw({Key::kF3, Key::kShiftF4});
}

void ProductScreen::OfferBackOrders() {
  constexpr CommandId kReport = CommandId::kBackorderStatus;
  form_.keys().Enable(AltKey('B'), !isNew() && MenuHandlesCommand(kReport) &&
                                       UserMayRunCommand(kReport, Refusal::kSilent));
}

bool ProductScreen::OnPriceBreak() const {
  return std::ranges::count(kPriceBreak, form_.field()) > 0;
}

Hook ProductScreen::LookUp() {
  if (OnPriceBreak()) {
    return LookupIntoField(form_, LookupPriceBreak, priceBreaks_, {.addEdit = EditPriceBreaks});
  }
  switch (form_.field()) {
    case kCode:
      // The list's copy of a product is not quite the stored one: it works out what is available.
      if (LookupIntoField(form_, LookupProduct, file_) == Hook::kRefuse) return Hook::kRefuse;
      return CheckProductCode() == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
    case kDepartment: return LookupDeptIntoField(form_, accounts_, EditAccount);
    case kVendor:
    case kSecondVendor:
    case kThirdVendor: return LookupIntoField(form_, LookupVendor, vendors_);
    case kWeightUnit: return LookupIntoField(form_, FlyWUCodes, weightUnits_);
    case kAlternative[0]:
    case kAlternative[1]: return LookupIntoField(form_, LookupProduct, file_);
    default: return Hook::kRefuse;
  }
}

// Only a price-break field lends its text and takes the new code; any other would lose its own.
Hook ProductScreen::AddPriceBreak() {
  EditCaller<TagPriceBreak> table;
  table.record.rounding = PriceRounding::kPenny;
  if (OnPriceBreak()) table.record.code = CursorFieldText(form_);
  if (EditPriceBreaks(table) != EditResult::kSaved || !OnPriceBreak()) return Hook::kRefuse;
  return SetCursorField(form_, table.record.code);
}

Hook ProductScreen::SetUpStock() {
  if (record_.tracking == InventoryTracking::kNonInventory) {
    return Refuse(Msg::kProductIsNotStocked);
  }
  if (!InterfaceCheckKinds({InterfaceAccount::kInventory})) return Hook::kRefuse;
  return AfterSave([this] {
    const bool done = EditProdBal(file_, record_.code, [this](const TagProduct& product) {
      ShowStock(product);
      window_.Update();
    });
    Reload();
    return done ? form_.GoTo(kCode) : Hook::kRefuse;
  });
}

Hook ProductScreen::EditComponents() {
  if (record_.tracking == InventoryTracking::kNonInventory) {
    return Refuse(Msg::kNonInventoryHasNoComponents);
  }
  return AfterSave([this] {
    EditProdAssm(record_.code);
    Reload();
    const bool stranded = form_.field() == kAssembledKit && !record_.hasComponents;
    return stranded ? form_.GoTo(kCommissionable) : Hook::kRefuse;
  });
}

Hook ProductScreen::ListTransactions() {
  if (!form_.IsBlank(kCode)) LookupProductTransaction(form_.Text(kCode), history_);
  return Hook::kRefuse;
}

Hook ProductScreen::ReportBackOrders() {
  CArgString arguments;
  arguments.Add(ArgKey::kOutput, "screen")
      .Add(ArgKey::kInput, "default")
      .AddInt(ArgKey::kSortBy, 1);
  arguments.Add(ArgKey::kCodeFrom, form_.Text(kCode)).Add(ArgKey::kCodeTo, form_.Text(kCode));
  const CommandId running = AppGetState().currentCommand;
  MenuDispatchCommand(CommandId::kBackorderStatus, arguments.text());
  AppGetState().currentCommand = running;
  return Hook::kRefuse;
}
