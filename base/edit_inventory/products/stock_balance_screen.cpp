#include <cmath>

#include "base/edit_inventory/products/sub_screens.h"
#include "base/include/item_fields.h"
#include "base/include/ledger_posting.h"
#include "base/include/messages.h"
#include "base/include/product_services.h"
#include "base/include/screen.h"
#include "base/include/stock_setup.h"
#include "base/include/users.h"
#include "layouts/RSEditProdBal.h"
#include "messages/common.h"
#include "messages/inventory.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSEditProdBal;

using Preview = std::function<void(const TagProduct&)>;

// Why the product cannot be left with this stock.
std::optional<MessageId> FaultOfStock(const TagProduct& product) {
  const bool isShort = ZqFxNumIsNegative(product.onHand - product.committed, kCostDecimals);
  if (isShort && product.Tracking() == InventoryTracking::kNormal)
    return Msg::kBalanceBelowCommitted;
  if (ZqFxNumDivide(product.onHand, product.purchaseFraction) > kMaxStockUnits) {
    return Msg::kTooManyPurchaseUnits;
  }
  if (ZqFxNumDivide(product.onHand, product.salesFraction) > kMaxStockUnits) {
    return Msg::kTooManySalesUnits;
  }
  if (std::abs(product.valueOnHand) > kMaxStockValue) return Msg::kAmountTooLarge;
  if (ProdWorthLessThanNothing(product)) return Msg::kStockWorthLessThanNothing;
  return std::nullopt;
}

class StockBalanceScreen {
 public:
  StockBalanceScreen(DataFile<TagProduct>& products, const TagProduct& product,
                     const Preview& preview)
      : products_(products), product_(product), preview_(preview) {
    form_.SetDate(kSetupDate, setup_.date);
    for (const int field : {kUnits, kUnitCost, kDollars}) {
      form_.OnExit(field, [this] { return Recompute(); });
    }
    form_.OnExit(kReference, [this] { return ScreenCheckReference(form_, kReference); });
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys());
    form_.keys().Enable(Key::kF4, false);
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  }

  bool Run() {
    if (!PeriodOfDate(kCheckForEntry, setup_.date) || ledger_.Open() != Status::kOk) return false;
    // The lock ends with the ledger's files.
    if (!AcctEnsureDifference(ledger_.accounts, Lock::kMultiple)) return false;
    const bool hasStock = !ZqFxNumIsZero(product_.onHand, kCostDecimals);
    if (hasStock && !MsgConfirm(Msg::kAskProductHasStock, kContinueCancel)) return false;
    ZqFxFormRun(form_);
    return done_;
  }

 private:
  Hook Recompute() {
    const auto units = FieldGetQuantity(form_, kUnits, product_.purchaseFraction);
    if (!units) return Hook::kRefuse;
    setup_.units = *units;
    setup_.unitCost = form_.Number(kUnitCost);
    setup_.dollars = form_.Number(kDollars);

    const TagProduct after = StockAfterSetup(setup_, product_);
    if (const auto fault = FaultOfStock(after)) return Refuse(*fault);
    form_.SetNumber(kDollars, StockSetupDollars(setup_, product_));
    preview_(after);
    return Hook::kContinue;
  }

  bool ConfirmFigures() const {
    const double dollars = form_.Number(kDollars);
    if (ZqFxNumIsZero(dollars)) return MsgConfirm(Msg::kAskStockWithoutValue, kContinueCancelHelp);
    if (const auto fault = StockSetupSignFault(setup_.units, dollars)) {
      MsgShow(*fault);
      return false;
    }
    const bool revaluation = setup_.units == 0 && dollars > 0;
    return !revaluation || MsgConfirm(Msg::kAskValueWithoutStock, kContinueCancel);
  }

  Hook Accept() {
    if (Recompute() != Hook::kContinue || !ConfirmFigures()) return Hook::kRefuse;
    reference_ = form_.Text(kReference);
    setup_.reference = reference_;
    done_ = ProdSetUpStock(product_.code, setup_, products_, ledger_);
    return Hook::kEndForm;
  }

  DataFile<TagProduct>& products_;
  LedgerFiles ledger_;
  Window window_{kLayoutName};
  Form form_{window_};
  const TagProduct product_;
  const Preview& preview_;
  std::string reference_;
  StockSetup setup_{.date = ZqFxDateCurrent()};
  bool done_ = false;
};

}  // namespace

bool EditProdBal(DataFile<TagProduct>& products, std::string_view code, const Preview& preview) {
  const auto product = products.Find(code, Lock::kMultiple);
  const bool done = Succeeded(product) && UserMayMoveStockOf(*product) &&
                    StockBalanceScreen(products, *product, preview).Run();
  products.Unlock();
  return done;
}
