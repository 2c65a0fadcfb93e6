// The screen on which the back orders of a customer or of a product are shipped as new invoices.
#include <algorithm>

#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/screen.h"
#include "base/include/transaction_lookups.h"
#include "keys/documents.h"
#include "layouts/RSBackOrder.h"
#include "menus/transactions/documents/rules/generation.h"
#include "menus/transactions/documents/rules/inventory_guards.h"
#include "menus/transactions/inventory/backorder_fill.h"
#include "menus/transactions/inventory/backorder_screens.h"
#include "messages/assembly.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "messages/inventory.h"
#include "messages/parties.h"
#include "platform/framework/events.h"
#include "platform/framework/line_list.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

using namespace layouts::RSBackOrder;

constexpr double kSmallestUnit = 0.0001;

struct FillRow {
  Position position;
  TagBackOrder backOrder;
  double ship = 0;
};

class FillScreen {
 public:
  FillScreen() {
    form_.onStart = [this] { return Start(); };
    form_.OnExit(kGenerateBy, [this] { return ShowMode(); });
    form_.OnExit(kCustomerCode, [this] { return CheckCustomer(); });
    form_.OnExit(kProductCode, [this] { return CheckProduct(); });
    form_.OnExit(kDate, [this] { return CheckDate(); });
    form_.OnExit(kInvoiceNumber, [this] { return CheckInvoiceNumber(); });
    rows_.SetBlankLine(false);
    rows_.onShowLine = [this](const FillRow& row) { ShowRow(row); };
    rows_.onLeaveLine = [this] { return CheckShipped(); };
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Generate(); });
    // The header leaves at once; typed quantities are asked about first.
    form_.onEscape = [this] { return form_.inLines() ? ScreenConfirmExit() : Hook::kEndForm; };
  }

  void Run() {
    if (!InterfaceCheckKinds({InterfaceAccount::kSales, InterfaceAccount::kSalesReturns,
                              InterfaceAccount::kCostOfGoods, InterfaceAccount::kReceivables,
                              InterfaceAccount::kInventory})) {
      return;
    }
    if (InvGuardPhysicalCounts() || InvGuardOpenAssemblies()) return;
    if (!books_.Open()) return;
    ZqFxFormRun(form_);
    invoices().parties.Unlock();
    invoices().ReleaseItems();
  }

 private:
  DocBooks& invoices() { return books_.invoices; }
  bool byCustomer() const { return form_.Choice(kGenerateBy) == 1; }

  Hook Start() {
    invoices().parties.Unlock();
    invoices().ReleaseItems();
    rows_.RemoveAll();
    form_.keys().Enable(Key::kF10, false);  // until the lines are reached
    form_.SetDate(kDate, ZqFxDateCurrent());
    form_.SetText(kCustomerCode, "");
    form_.SetText(kProductCode, "");
    form_.SetText(kName, "");
    const bool typed = invoices().typedNumbers;
    form_.Protect(kInvoiceNumber, !typed);
    form_.SetText(kInvoiceNumber,
                  typed ? DocSuggestInvoiceNumber(invoices().headers, NumberPadding::kBlanks) : "");
    ShowMode();
    return form_.GoTo(kGenerateBy);
  }

  Hook ShowMode() {
    if (!byCustomer()) invoices().parties.Unlock();
    form_.Hide(kCustomerCode, !byCustomer());
    form_.Hide(kProductCode, byCustomer());
    return Hook::kContinue;
  }

  Hook CheckCustomer() {
    if (form_.lastKey() == Key::kUp) return Hook::kContinue;
    if (form_.lastKey() == Key::kF10) return Decline();
    if (form_.IsBlank(kCustomerCode)) return Refuse(Msg::kCustomerIsBlank);
    // Held while its lines are worked, so that no other station fills them meanwhile.
    const auto customer = invoices().parties.Find(form_.Text(kCustomerCode), Lock::kSingle);
    if (!customer) {
      invoices().parties.Unlock();
      return customer.missing() ? Refuse(Msg::kCustomerNotFound) : Refuse(customer.error());
    }
    form_.SetText(kName, customer->address.name);
    return LoadRows(BackOrderKey::kCustomer, customer->code);
  }

  Hook CheckProduct() {
    if (form_.lastKey() == Key::kUp) return Hook::kContinue;
    if (form_.lastKey() == Key::kF10) return Decline();
    if (form_.IsBlank(kProductCode)) return Refuse(Msg::kProductIsBlank);
    const auto product = invoices().products.Peek(form_.Text(kProductCode));
    if (!product) {
      return product.missing() ? Refuse(Msg::kProductNotFound) : Refuse(product.error());
    }
    form_.SetText(kName, product->description);
    return LoadRows(BackOrderKey::kProduct, product->code);
  }

  // The open back orders of the code.
  Hook LoadRows(BackOrderKey key, std::string_view code) {
    rows_.RemoveAll();
    auto& file = books_.backOrders;
    file.UseKey(key);
    auto walk = file.Matching(code);
    for (const TagBackOrder& backOrder : walk) {
      if (ZqFxNumIsZero(backOrder.backOrdered, kCostDecimals)) continue;
      rows_.Append({file.position(), backOrder});
    }
    file.UseKey(BackOrderKey::kCustomer);
    // A customer with nothing to work is not held.
    if (walk.failed() || rows_.empty()) invoices().parties.Unlock();
    if (walk.failed()) return Refuse(walk.error());
    return rows_.empty() ? Refuse(Msg::kNoBackOrders) : Hook::kContinue;
  }

  Hook CheckDate() {
    if (form_.lastKey() == Key::kUp) return Hook::kContinue;
    if (form_.lastKey() == Key::kF10) return Decline();
    const Date date = form_.DateOf(kDate);
    if (!ZqFxDateIsValid(date)) return Refuse(Msg::kDateIsInvalid);
    if (!PeriodOfDate(kCheckForEntry, date)) return Hook::kRefuse;
    if (!invoices().typedNumbers) EnterLines();
    return Hook::kContinue;
  }

  Hook CheckInvoiceNumber() {
    if (form_.lastKey() == Key::kUp || !invoices().typedNumbers) return Hook::kContinue;
    if (form_.IsBlank(kInvoiceNumber)) return Refuse(Msg::kDocumentNumberIsBlank);
    const TagDocKey key{.docClass = DocClass::kInvoice,
                        .number = Text<11>(form_.Text(kInvoiceNumber))};
    if (invoices().headers.Peek(DocKeyValue(key))) MsgShow(Msg::kInvoiceNumberInUse);
    EnterLines();
    return Hook::kContinue;
  }

  // The quantities to ship are typed next, and may then be generated.
  void EnterLines() { form_.keys().Enable(Key::kF10, true); }

  // The code and the date are taken by Enter; F10 belongs to the lines.
  static Hook Decline() {
    ZqFxBeep();
    return Hook::kRefuse;
  }

  void ShowRow(const FillRow& row) {
    const TagBackOrder& backOrder = row.backOrder;
    const int fraction = backOrder.salesFraction;
    rows_.SetText(kLineInvoice, backOrder.invoice);
    rows_.SetText(kLineProduct, backOrder.product);
    rows_.SetText(kLineCustomer, backOrder.customer);
    rows_.SetText(kLineBackOrdered,
                  QuantityToText(std::max(0.0, backOrder.backOrdered - row.ship), fraction));
    rows_.SetText(kLineShip, QuantityToText(row.ship, fraction));
  }

  // What the other lines of the same product ship already, when they are listed by product.
  double ShippedElsewhere(const FillRow& row) {
    if (byCustomer()) return 0;
    double shipped = 0;
    for (const FillRow& other : rows_) {
      if (&other != &row && other.backOrder.product == row.backOrder.product) shipped += other.ship;
    }
    return shipped;
  }

  // What another station has filled since the line was listed is shown, and the quantity is typed
  // again.
  Hook CheckFilledElsewhere(FillRow& row) {
    const auto stored = books_.backOrders.At(row.position);
    if (!stored) return Refuse(stored.error());
    const double before = row.backOrder.backOrdered;
    row.backOrder = *stored;
    if (stored->backOrdered > before - kSmallestUnit) return Hook::kContinue;
    row.ship = 0;
    ShowRow(row);
    return Refuse(Msg::kBackOrderFilledMeanwhile);
  }

  // A quantity above the back order is shipped as typed; only what is available limits it.
  Hook CheckShipped() {
    FillRow* row = rows_.current();
    if (!row) return Hook::kContinue;
    const auto typed = ZqFxTextToNumber(rows_.Text(kLineShip), row->backOrder.salesFraction);
    if (!typed) return Refuse(Msg::kQuantityIsInvalid);
    if (ZqFxNumEqual(*typed, row->ship, kCostDecimals)) return Hook::kContinue;
    if (*typed <= 0) {
      row->ship = 0;
      ShowRow(*row);
      return *typed < 0 ? Refuse(Msg::kNegativeNotAllowed) : Hook::kContinue;
    }
    if (const Hook filled = CheckFilledElsewhere(*row); filled != Hook::kContinue) return filled;
    // Held until the invoices are made, so that no other station fills the product meanwhile.
    const auto product = invoices().products.Find(row->backOrder.product, Lock::kMultiple);
    if (!product)
      return product.missing() ? Refuse(Msg::kProductNotFound) : Refuse(product.error());
    double ship = *typed;
    if (product->Tracking() == InventoryTracking::kNormal) {
      const double available = product->onHand - product->committed - ShippedElsewhere(*row);
      if (available < kSmallestUnit) {
        row->ship = 0;
        ShowRow(*row);
        return Refuse(Msg::kNothingAvailable);
      }
      if (available < ship) {
        if (MsgAsk(Msg::kAskShipAvailable, {.buttons = kContinueCancelHelp}) != 1) {
          return Hook::kRefuse;
        }
        ship = available;
      }
    }
    row->ship = ship;
    ShowRow(*row);
    return Hook::kContinue;
  }

  // F5: the invoices on file to look at from the number; elsewhere the customers or products.
  Hook LookUp() {
    const bool inLines = form_.inLines();
    const int field = form_.field();
    if (!inLines && field == kInvoiceNumber) {
      (void)LookupInvoice(form_.Text(field), invoices().headers, TransKind::kInvoice,
                          OrderQuestion::kSkip);
      return Hook::kRefuse;
    }
    const int code = byCustomer() ? kCustomerCode : kProductCode;
    if (!inLines && field == code) {
      return byCustomer() ? LookupIntoField(form_, LookupCustomer, invoices().parties)
                          : LookupIntoField(form_, LookupProduct, invoices().products);
    }
    std::optional<std::string> chosen;
    if (byCustomer()) {
      if (const auto customer = LookupCustomer(form_.Text(code), invoices().parties)) {
        chosen = LookupCodeOf(BytesOf(*customer));
      }
    } else if (const auto product = LookupProduct(form_.Text(code), invoices().products)) {
      chosen = LookupCodeOf(BytesOf(*product));
    }
    if (!chosen) return Hook::kRefuse;
    form_.SetText(code, *chosen);
    const Hook checked = byCustomer() ? CheckCustomer() : CheckProduct();
    // In the lines, the back orders of the code chosen take the place of those on show.
    return inLines ? Hook::kLinesChanged : checked;
  }

  Hook Generate() {
    if (rows_.empty()) return Hook::kContinue;
    std::vector<BackorderPick> picks;
    for (const FillRow& row : rows_) {
      if (row.ship > 0) picks.push_back({row.position, row.ship, row.backOrder.backOrdered});
    }
    if (picks.empty()) {
      const int answer = MsgAsk(Msg::kNothingToShip, {.buttons = kContinueCancelHelp});
      return answer == 1 ? Hook::kStartOver : Hook::kRefuse;
    }
    const BackorderRun run{
        .date = form_.DateOf(kDate),
        .firstNumber = invoices().typedNumbers ? form_.Text(kInvoiceNumber) : ""};
    BackorderGenerate(books_, run, picks);
    return Hook::kStartOver;
  }

  BackorderBooks books_;
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<FillRow> rows_{form_};
};

}  // namespace

void FillBackorders() { FillScreen().Run(); }
