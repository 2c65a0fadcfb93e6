#include "base/edit_inventory/products/item_screen.h"
#include "base/edit_inventory/products/sub_screens.h"
#include "base/include/app_state.h"
#include "layouts/RSEditService.h"
#include "messages/inventory.h"
#include "messages/products.h"

namespace {

using namespace layouts::RSEditService;

ItemScreenSetup Setup() {
  const bool restricted = AppGetState().inTransactionCommand;
  return {.master = {.layout = kLayoutName,
                     .code = kCode,
                     .file = FileNo::kServices,
                     .command = CommandId::kServices,
                     .codeIsBlank = Msg::kServiceIsBlank,
                     .askDelete = Msg::kAskDeleteService,
                     .keys = kKeyLookUp | kKeyDelete | kKeyAdd,
                     .extraKeys = restricted ? Lines::kRestrictedServiceKeys : Lines::kServiceKeys,
                     .deleteOnBlankForm = true},
          .otherItems = FileNo::kProducts,
          .entity = UDFEntity::kService,
          .userFieldNumbers = kUserField};
}

class ServiceScreen : public ItemScreen<TagService> {
 public:
  explicit ServiceScreen(OptionalCaller<TagService> caller) : ItemScreen(Setup(), caller) {
    form_.Bind(kTaxable, record_.taxable);
    form_.Bind(kCommissionable, record_.commissionable);
    form_.Bind(kSerialNumbers, record_.serialNumbers);
    form_.Bind(kMeasure, record_.measure);
    form_.Bind(kPrice, record_.price);
    form_.Bind(kFraction, record_.fraction);
    form_.Bind(kLastSaleDate, record_.lastSaleDate);

    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    if (!caller) form_.keys().Bind(Key::kF8, [this] { return AddDepartmentAccount(); });
    BindAfterSave(Key::kShiftF3, [this] { return EditHistory(); });
    if (AppGetState().inTransactionCommand) Withdraw({Key::kShiftF3, AltKey('A')});
  }

 private:
  TagService NewRecord() override { return ServRecordInit(); }

  void ShowRecord() override {
    form_.Show();
    ProtectFraction();
  }

  // The history counts parts, so they keep their size once the service is on file.
  void ProtectFraction() { form_.Protect(kFraction, !isNew() && record_.fraction > 0); }

  Hook CheckRecord() override {
    const Hook department = ItemCheckDepartment(form_, kDepartment, accounts_);
    return department == Hook::kContinue ? ItemCheckFraction(form_, kFraction) : department;
  }

  void OnSaved() override { ProtectFraction(); }

  Hook CheckDelete() override {
    const bool sold = HasPastFigures(record_.salesDollars) || HasPastFigures(record_.salesUnits);
    if (sold && !MsgConfirm(Msg::kAskDeleteServiceHistory, kContinueCancel)) return Hook::kRefuse;
    if (ProdUsedInAssembly(record_.code, components_)) return Refuse(Msg::kServiceUsedInAssembly);
    return Hook::kContinue;
  }

  Hook LookUp() {
    if (form_.field() == kDepartment) return LookupDeptIntoField(form_, accounts_, EditAccount);
    return ShowChosen(LookupService(CursorFieldText(form_), file_));
  }

  Hook EditHistory() {
    if (hasCaller()) return Hook::kEndForm;
    EditServHist(file_, record_.code);
    return ReloadAndStay();
  }
};

}  // namespace

EditResult EditService() { return ServiceScreen(std::nullopt).Run(); }
EditResult EditService(EditCaller<TagService>& caller) { return ServiceScreen(caller).Run(); }
