#include <algorithm>

#include "base/include/account_screens.h"
#include "base/include/code_screens.h"
#include "base/include/item_fields.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/product_screens.h"
#include "base/include/records/account.h"
#include "base/include/records/defaults.h"
#include "base/include/records/price_break.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/settings_defaults.h"
#include "base/include/settings_replace.h"
#include "base/include/users.h"
#include "layouts/RSProductDefaults.h"
#include "messages/inventory.h"

namespace {

using namespace layouts::RSProductDefaults;

class ProductDefaultsScreen {
 public:
  ProductDefaultsScreen() {
    using enum InventoryTracking;
    form_.Bind(kDepartment, product_.department);
    form_.Bind(kTaxable, product_.taxable);
    form_.BindChoice(kInventoryTracking, product_.tracking, {kNormal, kNonInventory, kNegative});
    form_.Bind(kCommissionable, product_.commissionable);
    form_.Bind(kSerialNumbers, product_.serialNumbers);
    form_.Bind(kPurchaseMeasure, product_.purchaseMeasure);
    form_.Bind(kPurchaseFraction, product_.purchaseFraction);
    form_.Bind(kSalesMeasure, product_.salesMeasure);
    form_.Bind(kSalesFraction, product_.salesFraction);
    for (const int* field = kPriceBreak; auto& code : product_.priceBreaks) {
      form_.Bind(*field, code);
      form_.OnExit(*field++, [this] {
        return ItemCheckReference(form_, form_.field(), priceBreaks_, Msg::kPriceBreakNotFound);
      });
    }
    form_.onStart = [this] { return Start(); };
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() {
    if (FileOpenList(products_, accounts_, general_, priceBreaks_) == Status::kOk) {
      ZqFxFormRun(form_);
    }
  }

 private:
  Hook Start() {
    auto defaults = general_.Read<TagDefaults>();
    if (defaults.missing()) {
      defaults = BuiltInDefaults();
      if (const Outcome added = general_.Save(*defaults); !added) MsgFileError(added.error());
    }
    product_ = read_ = {};
    if (defaults.failed()) {
      // Nothing is at hand to show but an empty record.
      MsgFileError(defaults.error());
    } else {
      product_ = read_ = defaults->product;
      product_.taxable = product_.taxable.letter == 'Y';
      if (product_.purchaseFraction == 0) product_.purchaseFraction = 1;
      if (product_.salesFraction == 0) product_.salesFraction = 1;
    }
    form_.Show();
    return Hook::kContinue;
  }

  Hook LookUp() {
    if (form_.field() == kDepartment) return LookupDeptIntoField(form_, accounts_, EditAccount);
    if (std::ranges::count(kPriceBreak, form_.field()) == 0) return Hook::kRefuse;
    return LookupIntoField(form_, LookupPriceBreak, priceBreaks_, {.addEdit = EditPriceBreaks});
  }

  Hook Save() {
    Hook checked = ItemCheckDepartment(form_, kDepartment, accounts_, BlankDepartment::kAllowed);
    for (const int field : {kPurchaseFraction, kSalesFraction}) {
      if (checked == Hook::kContinue) checked = ItemCheckFraction(form_, field);
    }
    if (checked != Hook::kContinue) return checked;

    form_.Collect();
    return SettingsReplacePart(general_, &TagDefaults::product, SettingsEdit{read_, product_})
        .value_or(Hook::kEndForm);
  }

  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  SettingsFile general_;
  DataFile<TagPriceBreak> priceBreaks_{FileNo::kPriceBreaks};
  Window window_{kLayoutName};
  Form form_{window_};
  TagProduct product_;
  TagProduct read_;
};

}  // namespace

void ProductDefaults() {
  if (UserMayRunCommand(CommandId::kProductDefaults)) ProductDefaultsScreen().Run();
}
