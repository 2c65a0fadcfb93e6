// The screen on which stock is adjusted outside the trade documents. Saving posts at once.
#include "menus/transactions/inventory/adjustment_screen.h"

#include <algorithm>
#include <cmath>

#include "base/include/arg_string.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/periods.h"
#include "base/include/product_services.h"
#include "base/include/records/account.h"
#include "base/include/records/master_item.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/users.h"
#include "layouts/RSInvTran.h"
#include "menus/transactions/documents/rules/inventory_guards.h"
#include "menus/transactions/inventory/adjustment_save.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "messages/ledger.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSInvTran;

// In the order of the type list, which counts from 1.
constexpr ProdTranKind kKinds[] = {ProdTranKind::kIncreaseQuantity, ProdTranKind::kTransfer,
                                   ProdTranKind::kDecreaseQuantity, ProdTranKind::kIncreaseValue,
                                   ProdTranKind::kDecreaseValue};
constexpr size_t kNumberDigits = 10;

// Only a record stored as not posted may be saved, which posts it. Books of earlier versions hold
// no letter there on what they posted, which a second save would post again.
bool IsUnposted(const TagProdTran& movement) {
  return movement.posted.letter == 'N' || movement.posted.letter == 'n';
}

// The receiving side of a transfer shows as the increase it is; the giving side as the transfer.
int ChoiceOf(ProdTranKind kind) {
  if (kind == ProdTranKind::kTransferIn) kind = ProdTranKind::kIncreaseQuantity;
  if (kind == ProdTranKind::kTransferOut) kind = ProdTranKind::kTransfer;
  const auto* found = std::find(std::begin(kKinds), std::end(kKinds), kind);
  return found == std::end(kKinds) ? 1 : static_cast<int>(found - std::begin(kKinds)) + 1;
}
bool ByValue(ProdTranKind kind) {
  return kind == ProdTranKind::kIncreaseValue || kind == ProdTranKind::kDecreaseValue;
}

class AdjustmentScreen {
 public:
  explicit AdjustmentScreen(std::string_view openingNumber) : opening_(openingNumber) {
    form_.onStart = [this] { return Start(); };
    form_.OnExit(kNumber, [this] { return CheckNumber(); });
    form_.OnExit(kDate, [this] { return CheckDate(); });
    form_.OnExit(kType, [this] { return KindChanged(); });
    form_.OnExit(kFromItem, [this] { return CheckItem(kFromItem); });
    form_.OnExit(kToItem, [this] { return CheckItem(kToItem); });
    form_.OnExit(kReference, [this] { return ScreenCheckReference(form_, kReference); });
    form_.OnExit(kQuantity, [this] { return CheckQuantity(); });
    form_.OnExit(kUnitCost, [this] { return CheckUnitCost(); });
    form_.OnExit(kExtended, [this] { return CheckExtended(); });
    form_.OnExit(kAccountNumber, [this] { return CheckAccount(); });
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    if (InvGuardPhysicalCounts() || InvGuardOpenAssemblies()) return;
    const auto interface = SettingsRead<TagInterface>();
    if (!interface) return;
    interface_ = *interface;
    if (books_.Open() != Status::kOk) return;
    ZqFxFormRun(form_);
  }

 private:
  TagProdTran& record() { return adjustment_.record; }
  ProdTranKind kind() const { return kKinds[std::max(form_.Choice(kType), 1) - 1]; }
  std::string_view inventoryAccount() const {
    return interface_.accounts[InterfaceAccount::kInventory];
  }

  // A new adjustment, or the one named by the command.
  Hook Start() {
    adjustment_ = {};
    Reset(ProdTranKind::kIncreaseQuantity);
    Show();
    form_.keys().Enable(Key::kF10, false);
    if (opening_.empty()) return form_.GoTo(kNumber);
    form_.SetText(kNumber, std::exchange(opening_, {}));
    return CheckNumber();
  }

  void Reset(ProdTranKind kind) {
    const std::string number = record().number.str();
    adjustment_ = {};
    record().number = number;
    record().date = ZqFxDateCurrent();
    record().periodStamp = PeriodStampOfDate(record().date);
    record().origin = ProdTranOrigin::kAdjustmentScreen;
    record().posted = false;
    record().kind = kind;
    if (kind == ProdTranKind::kTransfer) record().account = inventoryAccount();
  }

  void Show() {
    const TagProdTran& shown = record();
    const bool transfer = shown.kind == ProdTranKind::kTransfer;
    const bool byValue = ByValue(shown.kind);
    form_.SetText(kNumber, shown.number);
    form_.SetDate(kDate, shown.date);
    const bool locked = !IsUnposted(shown);
    form_.SetText(kStatus, locked ? "Posted" : "Not Posted");
    form_.SetChoice(kType, ChoiceOf(shown.kind));
    form_.SetLabel(kFromItem, transfer ? "From Item:" : "Item:");
    form_.Hide(kToItem, !transfer);
    form_.SetText(kToItem, adjustment_.toItem);
    form_.SetText(kFromItem, shown.product);
    form_.SetText(kDescription, shown.description);
    form_.SetText(kReference, shown.reference);
    form_.SetText(kQuantity, QuantityToText(std::fabs(shown.quantity), shown.purchaseFraction));
    form_.SetText(kUnitCost, ZqFxNumToText(shown.unitCost, kCostDecimals));
    form_.SetLabel(kExtended, byValue ? "Adjust by:" : "Extended:");
    form_.SetText(kExtended, ZqFxNumToText(std::fabs(shown.amount)));
    form_.SetText(kAccountNumber, shown.account);
    ShowAccountName();

    form_.Protect({kDate, kType, kFromItem, kToItem, kDescription, kReference}, locked);
    form_.Protect(kUnitCost, locked || shown.kind != ProdTranKind::kIncreaseQuantity);
    form_.Protect(kQuantity, locked || byValue);
    form_.Protect(kExtended, locked || !byValue);
    form_.Protect(kAccountNumber, locked || transfer);
  }

  void ShowAccountName() {
    const auto account = books_.ledger.accounts.Peek(form_.Text(kAccountNumber));
    form_.SetText(kAccountName, account ? account->name.view() : std::string_view());
  }

  Hook CheckNumber() {
    std::string typed = ZqFxStrTrim(form_.Text(kNumber));
    if (typed.empty()) {
      const auto next = InvAdjNextNumber(books_, Numbering::kLook);
      if (!next) return Hook::kRefuse;
      newNumber_ = *next;
      record().number = *next;
      // A new adjustment starts as an increase, whatever was shown before it.
      Reset(ProdTranKind::kIncreaseQuantity);
      Show();
      form_.keys().Enable(Key::kF10, true);
      return Hook::kContinue;
    }
    typed = ZqFxStrZeroFill(typed, kNumberDigits);
    form_.SetText(kNumber, typed);
    if (typed == newNumber_) return Hook::kContinue;
    const auto stored = books_.history.Find(typed);
    if (!stored) {
      form_.keys().Enable(Key::kF10, false);
      return stored.missing() ? Refuse(Msg::kDocumentNotFound) : Refuse(stored.error());
    }
    if (stored->status == ProdTranStatus::kDeleted) return Refuse(Msg::kTransactionDeleted);
    adjustment_ = {.record = *stored, .opened = *stored};
    newNumber_.clear();
    Show();
    const bool open = stored->source == ProdTranSource::kAdjustment && IsUnposted(*stored);
    form_.keys().Enable(Key::kF10, open);
    return Hook::kValueSet;
  }

  Hook CheckDate() {
    const Date date = form_.DateOf(kDate);
    if (!ZqFxDateIsValid(date)) return Refuse(Msg::kDateIsInvalid);
    if (!PeriodOfDate(kCheckForEntry, date)) return Hook::kRefuse;
    record().date = date;
    record().periodStamp = PeriodStampOfDate(date);
    return Hook::kContinue;
  }

  // Another type starts the adjustment over under its number.
  Hook KindChanged() {
    if (form_.Choice(kType) == ChoiceOf(record().kind)) return Hook::kContinue;
    Reset(kind());
    Show();
    return Hook::kContinue;
  }

  std::optional<TagProduct> Product(std::string_view code) {
    const auto product = books_.products.Peek(code);
    if (!product) return std::nullopt;
    return *product;
  }

  Hook CheckItem(int field) {
    const std::string code = form_.Text(field);
    if (ZqFxStrIsBlank(code)) return Refuse(Msg::kProductIsBlank);
    const auto product = Product(code);
    if (!product) return Refuse(Msg::kProductNotFound);
    if (product->tracking == InventoryTracking::kNonInventory) {
      return Refuse(Msg::kProductNotStocked);
    }
    if (!UserMayMoveStockOf(*product)) return Hook::kRefuse;
    const bool transfer = record().kind == ProdTranKind::kTransfer;
    const int other = field == kFromItem ? kToItem : kFromItem;
    if (transfer && !form_.IsBlank(other)) {
      if (form_.Text(other) == code) return Refuse(Msg::kTransferToSameItem);
      const auto partner = Product(form_.Text(other));
      if (partner && (partner->purchaseFraction != product->purchaseFraction ||
                      partner->salesFraction != product->salesFraction)) {
        return Refuse(Msg::kTransferFractionsDiffer);
      }
    }
    record().purchaseFraction = product->purchaseFraction;
    record().salesFraction = product->salesFraction;
    if (field == kFromItem) {
      record().product = product->code;
    } else {
      adjustment_.toItem = product->code.str();
    }
    // An item passed unchanged keeps the description and unit cost that were typed.
    if (form_.FieldChanged()) {
      if (field == kFromItem) form_.SetText(kDescription, product->description);
      DefaultUnitCost();
    }
    Extend();
    return Hook::kContinue;
  }

  // A change of stock by quantity is valued at the item's average cost, which only an increase
  // may replace.
  void DefaultUnitCost() {
    if (ByValue(record().kind)) return;
    if (const auto product = Product(form_.Text(kFromItem))) {
      form_.SetText(kUnitCost, ZqFxNumToText(product->averageCost, kCostDecimals));
    }
  }

  std::optional<double> TypedQuantity() {
    return ZqFxTextToNumber(form_.Text(kQuantity), record().purchaseFraction);
  }

  void Extend() {
    if (ByValue(record().kind)) return;
    const auto quantity = TypedQuantity();
    const double unitCost = LeadingNumber(form_.Text(kUnitCost));
    const double extended =
        quantity ? InvAdjExtended(*quantity, unitCost, record().purchaseFraction) : 0;
    form_.SetText(kExtended, ZqFxNumToText(extended));
  }

  Hook CheckQuantity() {
    const auto quantity = TypedQuantity();
    if (!quantity) return Refuse(Msg::kQuantityIsInvalid);
    if (*quantity < 0) return Refuse(Msg::kNegativeNotAllowed);
    Extend();
    return Hook::kContinue;
  }

  Hook CheckUnitCost() {
    if (LeadingNumber(form_.Text(kUnitCost)) < 0) return Refuse(Msg::kNegativeNotAllowed);
    Extend();
    return Hook::kContinue;
  }

  Hook CheckExtended() {
    if (form_.lastKey() == Key::kF10 || !ByValue(record().kind)) return Hook::kContinue;
    if (LeadingNumber(form_.Text(kExtended)) > 0) return Hook::kContinue;
    return Refuse(Msg::kAmountAboveZero);
  }

  Hook CheckAccount() {
    const std::string number = form_.Text(kAccountNumber);
    if (ZqFxStrIsBlank(number) || record().kind == ProdTranKind::kTransfer) {
      return Hook::kContinue;
    }
    const auto account = books_.ledger.accounts.Peek(number);
    if (!account) {
      form_.SetText(kAccountName, "");
      return account.missing() ? Refuse(Msg::kAccountNotFound) : Refuse(account.error());
    }
    if (account->kind == AccountKind::kGeneral) return Refuse(Msg::kAccountIsGeneral);
    ShowAccountName();
    if (AcctIsControlAccount(number, interface_)) return Hook::kRefuse;
    if (AcctIsDifference(number)) return Refuse(Msg::kDifferenceAccountNotAllowed);
    return Hook::kContinue;
  }

  Hook LookUp() {
    const int field = form_.field();
    if (field == kNumber) {
      const auto chosen = LookupProdTranHistory({}, books_.history, true);
      if (!chosen) return Hook::kRefuse;
      form_.SetText(kNumber, chosen->number);
      newNumber_.clear();
      return CheckNumber();
    }
    if (field == kFromItem || field == kToItem) {
      const Hook chosen = LookUpItem();
      return chosen == Hook::kValueSet ? CheckItem(field) : chosen;
    }
    if (field == kAccountNumber) {
      const Hook chosen = LookupIntoField(form_, LookupAccount, books_.ledger.accounts);
      if (chosen == Hook::kValueSet) ShowAccountName();
      return chosen;
    }
    return Hook::kRefuse;
  }

  // From the products, or from the products that a master item made.
  Hook LookUpItem() {
    enum Button { kProduct = 1, kMasterItem };
    switch (MsgAsk(Msg::kAskProductOrMasterItem)) {
      case kProduct: return LookupIntoField(form_, LookupProduct, books_.products);
      case kMasterItem: break;
      default: return Hook::kRefuse;
    }
    DataFile<TagMasterItem> masterItems{FileNo::kMasterItems};
    if (!Succeeded(masterItems.Open())) return Hook::kRefuse;
    const auto product = LookupMasterItemProduct({}, masterItems, books_.products);
    return product ? SetCursorField(form_, product->code) : Hook::kRefuse;
  }

  // The record as the screen shows it, quantities and amount not below 0.
  void TakeScreen() {
    TagProdTran& taken = record();
    taken.number = form_.Text(kNumber);
    taken.date = form_.DateOf(kDate);
    taken.periodStamp = PeriodStampOfDate(taken.date);
    taken.kind = kind();
    taken.product = form_.Text(kFromItem);
    taken.description = form_.Text(kDescription);
    taken.reference = form_.Text(kReference);
    taken.quantity = ByValue(taken.kind) ? 0 : TypedQuantity().value_or(0);
    taken.unitCost = LeadingNumber(form_.Text(kUnitCost));
    taken.amount = LeadingNumber(form_.Text(kExtended));
    taken.account = taken.kind == ProdTranKind::kTransfer
                        ? inventoryAccount()
                        : std::string_view(form_.Text(kAccountNumber));
    adjustment_.toItem = form_.Text(kToItem);
  }

  Hook Save() {
    TakeScreen();
    const TagProdTran& taken = record();
    const bool transfer = taken.kind == ProdTranKind::kTransfer;
    if (taken.product.blank()) return RefuseAt(form_, kFromItem, Msg::kProductIsBlank);
    if (!ByValue(taken.kind) && taken.quantity <= 0) {
      return RefuseAt(form_, kQuantity, Msg::kQuantityBelowOne);
    }
    if (transfer && ZqFxStrIsBlank(adjustment_.toItem)) {
      return RefuseAt(form_, kToItem, Msg::kProductIsBlank);
    }
    if (ByValue(taken.kind) && taken.amount <= 0) {
      return RefuseAt(form_, kExtended, Msg::kAmountAboveZero);
    }
    if (taken.account.blank()) return RefuseAt(form_, kAccountNumber, Msg::kAccountIsBlank);
    if (!InvAdjSave(books_, adjustment_)) return Hook::kRefuse;
    newNumber_.clear();
    return Hook::kStartOver;
  }

  AdjustmentBooks books_;
  TagInterface interface_;
  Window window_{kLayoutName};
  Form form_{window_};
  Adjustment adjustment_;
  std::string opening_;
  std::string newNumber_;  // shown for a new adjustment, and not yet taken
};

}  // namespace

void InventoryAdjustmentEntry(std::string_view arguments) {
  Text<11> opening;
  if (!ZqFxStrIsBlank(arguments)) CArgString(arguments).ParseCode(opening);
  AdjustmentScreen(opening.view()).Run();
}
