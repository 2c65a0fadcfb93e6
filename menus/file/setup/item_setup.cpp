#include "menus/file/setup/item_setup.h"

#include <cmath>

#include "base/include/account_screens.h"
#include "base/include/item_fields.h"
#include "base/include/ledger_posting.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/product_screens.h"
#include "base/include/product_services.h"
#include "base/include/records/service.h"
#include "base/include/setup_steps.h"
#include "base/include/stock_setup.h"
#include "base/include/users.h"
#include "layouts/RSSetupProd.h"
#include "layouts/RSSetupServ.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "messages/products.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

namespace product = layouts::RSSetupProd;
namespace service = layouts::RSSetupServ;
// The body that serves both steps names the fields of an item as a service has them.
namespace item = layouts::RSSetupServ;
static_assert(item::kDescription == product::kDescription &&
              item::kDepartment == product::kDepartment && item::kTaxable == product::kTaxable);

constexpr MasterScreenSetup kProductSetup{.layout = product::kLayoutName,
                                          .code = product::kCode,
                                          .file = FileNo::kProducts,
                                          .command = CommandId::kProducts,
                                          .codeIsBlank = Msg::kProductIsBlank,
                                          .askDelete = Msg::kAskDeleteProduct,
                                          .keys = kKeyLookUp,
                                          .extraKeys = Lines::kSetupProductKeys};
constexpr MasterScreenSetup kServiceSetup{.layout = service::kLayoutName,
                                          .code = service::kCode,
                                          .file = FileNo::kServices,
                                          .command = CommandId::kServices,
                                          .codeIsBlank = Msg::kServiceIsBlank,
                                          .askDelete = Msg::kAskDeleteService,
                                          .keys = kKeyLookUp};

bool IsNone(double quantityOrCost) { return ZqFxNumIsZero(quantityOrCost, kCostDecimals); }

// The short form in which items are entered one after another.
template <class Item>
class ItemStep : public MasterScreen<Item> {
 public:
  void RunStep(SetupStep step) {
    Base::Run();
    if (!shown_) return;
    Base::window_.Hide();
    SetupAskStepDone(step);
  }

 protected:
  using Base = MasterScreen<Item>;
  using Base::file_, Base::form_, Base::codeField, Base::record_;

  ItemStep(const MasterScreenSetup& setup, FileNo otherItems, MasterLookup<Item>* lookup)
      : Base(setup, std::nullopt), otherItems_(otherItems), lookup_(lookup) {
    form_.Bind(codeField(), record_.code);
    form_.Bind(item::kDescription, record_.description);
    form_.Bind(item::kDepartment, record_.department);
    form_.Bind(item::kTaxable, record_.taxable);
    form_.keys().Remove(Key::kF6);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  }

  bool Prepare() override { return FileOpenList(accounts_, otherItems_) == Status::kOk; }
  void OnRecordLoaded() override { shown_ = true; }
  Hook CheckDepartment() { return ItemCheckDepartment(form_, item::kDepartment, accounts_); }

 private:
  Hook LeaveCode() override { return CheckItemCode(); }
  Hook CheckItemCode() {
    const Hook free = ItemCheckCodeIsFree(form_, codeField(), file_, otherItems_);
    return free == Hook::kContinue ? Base::CheckCode() : free;
  }

  Hook LookUp() {
    if (form_.field() == item::kDepartment)
      return LookupDeptIntoField(form_, accounts_, EditAccount);
    if (form_.field() != codeField()) return Hook::kRefuse;
    if (LookupIntoField(form_, lookup_, file_) == Hook::kRefuse) return Hook::kRefuse;
    return Base::Reload() == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
  }

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  RawDataFile otherItems_;
  MasterLookup<Item>* lookup_;
  bool shown_ = false;
};

class ServiceStep : public ItemStep<TagService> {
 public:
  ServiceStep() : ItemStep(kServiceSetup, FileNo::kProducts, LookupService) {
    form_.Bind(service::kMeasure, record_.measure);
    form_.Bind(service::kPrice, record_.price);
  }

 private:
  TagService NewRecord() override { return ServRecordInit(); }
  Hook CheckRecord() override { return CheckDepartment(); }
};

class ProductStep : public ItemStep<TagProduct> {
 public:
  ProductStep() : ItemStep(kProductSetup, FileNo::kServices, LookupProduct) {
    form_.Bind(product::kMeasure, record_.salesMeasure);
    form_.Bind(product::kPrice, record_.salesPrice);
    for (const int field : {product::kUnitsOnHand, product::kAverageCost})
      form_.OnExit(field, [this] { return CheckStock(); });
    form_.keys().Remove(Key::kF4);
    form_.keys().Bind(Key::kF10, [this] { return SaveWithStock(); });
    form_.keys().Bind(Key::kShiftF9, [] {
      ProductDefaults();
      return Hook::kRefuse;
    });
  }

 private:
  bool Prepare() override {
    if (!PeriodOfDate(kCheckForEntry, ZqFxDateCurrent())) return false;
    if (!ItemStep::Prepare() || ledger_.Open() != Status::kOk) return false;
    const auto date = SetupAskDate();
    if (!date) return false;
    date_ = *date;
    form_.SetDate(product::kSetupDate, date_);
    return true;
  }

  TagProduct NewRecord() override { return ProdCompanyDefaults(); }

  void ShowRecord() override {
    form_.Show();
    FieldSetQuantity(form_, product::kUnitsOnHand, record_.onHand, record_.purchaseFraction);
    form_.SetNumber(product::kAverageCost, record_.averageCost);
    form_.SetNumber(product::kDollarsOnHand, record_.valueOnHand);
    form_.Protect({product::kUnitsOnHand, product::kAverageCost},
                  !IsNone(record_.onHand) || !IsNone(record_.averageCost));
  }

  Hook CheckRecord() override {
    // A product that is bought by another measure than it is sold by keeps the two apart.
    if (isNew() || record_.salesMeasure != stored().salesMeasure) {
      record_.purchaseMeasure = record_.salesMeasure;
    }
    return Hook::kContinue;
  }

  Hook CheckStock() {
    const auto units = FieldGetQuantity(form_, product::kUnitsOnHand, record_.purchaseFraction);
    if (!units) return Hook::kRefuse;
    if (*units > kMaxStockUnits) return Refuse(Msg::kTooManyPurchaseUnits);
    const double cost = form_.Number(product::kAverageCost);
    if (const auto fault = StockSetupSignFault(*units, cost)) return Refuse(*fault);
    const double dollars = StockSetupDollars({.units = *units, .unitCost = cost}, record_);
    if (std::abs(dollars) > kMaxStockValue) return Refuse(Msg::kAmountTooLarge);
    form_.SetNumber(product::kDollarsOnHand, dollars);
    return Hook::kContinue;
  }

  // What the typed stock adds to the product as it is on file. Nothing when it is refused.
  std::optional<StockSetup> ConfirmedChange() {
    const auto units = FieldGetQuantity(form_, product::kUnitsOnHand, record_.purchaseFraction);
    if (!units) return std::nullopt;
    const double valueOnFile = isNew() ? 0 : *stored().valueOnHand;
    const StockSetup change{
        .date = date_,
        .reference = "Easy Setup",
        .units = *units,
        .dollars = ZqFxNumRound(form_.Number(product::kDollarsOnHand)) - valueOnFile};
    const bool hasUnits = !IsNone(change.units);
    const bool hasValue = !ZqFxNumIsZero(change.dollars);
    if (record_.tracking == InventoryTracking::kNonInventory && (hasUnits || hasValue)) {
      MsgShow(Msg::kProductIsNotStocked);
      return std::nullopt;
    }
    bool confirmed = true;
    if (!hasUnits && !IsNone(form_.Number(product::kAverageCost))) {
      confirmed = MsgConfirm(Msg::kAskValueWithoutStock, kContinueCancel);
    } else if (hasUnits && !hasValue) {
      confirmed = MsgConfirm(Msg::kAskStockWithoutValue, kContinueCancelHelp);
    }
    return confirmed ? std::optional(change) : std::nullopt;
  }

  void TakeStock(double units) {
    const double dollars = form_.Number(product::kDollarsOnHand);
    const double measures = ZqFxNumDivide(units, record_.purchaseFraction);
    record_.onHand = units;
    record_.valueOnHand = ZqFxNumRound(dollars);
    record_.averageCost = ZqFxNumRound(ZqFxNumDivide(dollars, measures), kCostDecimals);
    record_.lastPurchasePrice = form_.Number(product::kAverageCost);
  }

  Hook SaveWithStock() {
    if (const Hook checked = CheckDepartment(); checked != Hook::kContinue) return checked;
    if (form_.IsProtected(product::kUnitsOnHand)) return SaveAndFinish();
    const auto change = ConfirmedChange();
    if (!change) return Hook::kRefuse;
    form_.Collect();
    // Opening stock is stock moved into the product's warehouse, as on the product's own screen.
    const bool movesStock = !IsNone(change->units) || !ZqFxNumIsZero(change->dollars);
    if (movesStock && !UserMayMoveStockOf(record_)) return Hook::kRefuse;
    TakeStock(change->units);

    RecMgrTransaction transaction;
    if (!StockSetupPostToLedger(*change, record_, ledger_) ||
        !StockSetupAddHistory(*change, record_)) {
      return Hook::kRefuse;
    }
    if (const Hook saved = Save(); saved != Hook::kContinue) return saved;
    transaction.Commit();
    return Hook::kStartOver;
  }

  LedgerFiles ledger_;
  Date date_;
};

}  // namespace

void SetupProducts() { ProductStep().RunStep(SetupStep::kProducts); }

void SetupServices() { ServiceStep().RunStep(SetupStep::kServices); }
