// The screen of the recurring invoice generation: what to invoice, and on which date.
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/program_date.h"
#include "base/include/records/trans_info.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "base/include/transaction_lookups.h"
#include "keys/documents.h"
#include "layouts/RSGenRecurBI.h"
#include "menus/transactions/documents/rules/generation.h"
#include "menus/transactions/documents/rules/inventory_guards.h"
#include "menus/transactions/recurring/recurring_run.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "messages/parties.h"
#include "platform/framework/form.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSGenRecurBI;

constexpr int kByCustomer = 2;
constexpr size_t kNumberWidth = 10;

class GenerationScreen {
 public:
  GenerationScreen() {
    form_.OnEnter(kDate, [this] { return Defaults(); });
    form_.OnExit(kDate, [this] { return CheckDate(); });
    form_.OnChoose(kGenerateInvoicesBy, [this] { ModeChanged(); });
    form_.OnExit(kBillingGroup, [this] { return CheckGroup(); });
    form_.OnExit(kGroupTransaction, [this] { return CheckNumber(kGroupTransaction); });
    form_.OnExit(kCustomerTransaction, [this] { return CheckNumber(kCustomerTransaction); });
    form_.OnExit(kCustomerCode, [this] { return CheckCustomer(); });
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Generate(); });
    ConfirmExitOnEscape(form_);
    form_.onStart = [this] { return Reset(); };
  }

  void Run() {
    // Invoices commit stock, which a count in progress or an unposted assembly would unsettle.
    if (InvGuardPhysicalCounts() || InvGuardOpenAssemblies()) return;
    const auto counters = SettingsRead<TagTransInfo>();
    if (!counters) return;
    typedNumbers_ = static_cast<bool>(counters->forms[TransKind::kInvoice].assignOwnNumber);
    if (FileOpenList(customers_, recurring_, invoices_) != Status::kOk) return;
    form_.Show();
    (void)ZqFxFormRun(form_);
  }

 private:
  bool byCustomer() const { return form_.Choice(kGenerateInvoicesBy) == kByCustomer; }
  bool leftUpwards() const { return form_.lastKey() == Key::kUp; }

  Hook Defaults() {
    if (form_.IsBlank(kDate)) form_.SetDate(kDate, ZqFxDateCurrent());
    form_.Protect(kInvoiceNumber, !typedNumbers_);
    if (typedNumbers_ && form_.IsBlank(kInvoiceNumber)) {
      form_.SetText(kInvoiceNumber,
                    TrimView(DocSuggestInvoiceNumber(invoices_, NumberPadding::kBlanks)));
    }
    return Hook::kContinue;
  }

  // Before each run: the next invoice is chosen afresh, and its number follows the last one made.
  Hook Reset() {
    const bool customer = byCustomer();
    form_.SetText(customer ? kCustomerCode : kBillingGroup, "");
    form_.SetText(customer ? kCustomerTransaction : kGroupTransaction, "");
    form_.SetText(kInvoiceNumber, "");
    return Defaults();
  }

  Hook CheckDate() {
    if (leftUpwards()) return Hook::kContinue;
    const Date date = form_.DateOf(kDate);
    if (!ZqFxDateIsValid(date)) return Refuse(Msg::kDateIsInvalid);
    return PeriodOfDate(kCheckForEntry, date) ? Hook::kContinue : Hook::kRefuse;
  }

  void ModeChanged() {
    const bool customer = byCustomer();
    const int opened = customer ? kCustomerTransaction : kGroupTransaction;
    if (!form_.IsProtected(opened)) return;
    for (const int field :
         {kBillingGroup, kGroupTransaction, kCustomerCode, kCustomerTransaction}) {
      form_.SetText(field, "");
    }
    form_.Protect({kBillingGroup, kGroupTransaction}, customer);
    form_.Protect({kCustomerCode, kCustomerTransaction}, !customer);
  }

  Hook CheckGroup() {
    if (leftUpwards() || !form_.IsBlank(kBillingGroup)) return Hook::kContinue;
    return Refuse(Msg::kBillingGroupNeeded);
  }

  Hook CheckNumber(int field) {
    if (form_.IsBlank(field)) return Hook::kContinue;
    const std::string number = ZqFxStrZeroFill(TrimView(form_.Text(field)), kNumberWidth);
    recurring_.UseKey(DocHdrKey::kDocument);
    const auto found = recurring_.Find({DocClass::kInvoice, number, 0});
    if (found.missing()) {
      form_.SetText(field, "");
      return Refuse(Msg::kRecurringInvoiceMissing);
    }
    if (!found) return Refuse(found.error());
    const bool ofCustomer = !found->party.blank();
    if (field == kGroupTransaction && ofCustomer) return Refuse(Msg::kRecurringInvoiceIsACustomers);
    if (field == kCustomerTransaction && ofCustomer &&
        found->party != TrimView(form_.Text(kCustomerCode))) {
      return Refuse(Msg::kRecurringInvoiceIsAnothers);
    }
    form_.SetText(field, number);
    return Hook::kContinue;
  }

  Hook CheckCustomer() {
    if (form_.IsBlank(kCustomerCode) && leftUpwards()) return Hook::kContinue;
    const auto customer = customers_.Find({TrimView(form_.Text(kCustomerCode))});
    if (customer.missing()) return Refuse(Msg::kCustomerNotFound);
    if (!customer) return Refuse(customer.error());
    if (customer->accountType == CustVendAccountType::kCash) {
      form_.SetText(kCustomerCode, "");
      return Refuse(Msg::kCashCustomerHasNoRecurring);
    }
    return Hook::kContinue;
  }

  Hook LookUp() {
    const int field = form_.field();
    if (field == kCustomerCode) {
      const auto customer = LookupCustVend(form_.Text(field), customers_);
      return customer ? SetCursorField(form_, customer->code) : Hook::kRefuse;
    }
    if (field == kGroupTransaction || field == kCustomerTransaction) {
      const auto chosen = LookupInvoice(form_.Text(field), recurring_, TransKind::kRecurringInvoice,
                                        OrderQuestion::kSkip);
      return chosen ? SetCursorField(form_, chosen->header.key.number) : Hook::kRefuse;
    }
    // Elsewhere the invoices on file are shown, to look at only.
    (void)LookupInvoice("", invoices_, TransKind::kInvoice, OrderQuestion::kSkip);
    return Hook::kRefuse;
  }

  Hook Generate() {
    if (const Hook date = CheckDate(); date != Hook::kContinue) return date;
    const bool customer = byCustomer();
    if (!customer) {
      if (const Hook group = CheckGroup(); group != Hook::kContinue) return group;
    } else if (form_.IsBlank(kCustomerCode)) {
      return RefuseAt(form_, kCustomerCode, Msg::kBillingGroupNeeded);
    }
    if (SettingsSystemYes(&TagSystemPref::serviceInvoiceEntry) &&
        MsgAsk(Msg::kAskServiceInvoices) != 1) {
      return Hook::kRefuse;
    }
    RecurringRequest request{.date = form_.DateOf(kDate)};
    if (typedNumbers_) {
      if (form_.IsBlank(kInvoiceNumber)) {
        return RefuseAt(form_, kInvoiceNumber, Msg::kFirstInvoiceNumberNeeded);
      }
      request.firstTypedNumber = LeadingNumber(form_.Text(kInvoiceNumber));
    }
    const int number = customer ? kCustomerTransaction : kGroupTransaction;
    if (!form_.IsBlank(number)) {
      request.recurringNumber = ZqFxStrZeroFill(TrimView(form_.Text(number)), kNumberWidth);
    }
    if (customer) {
      request.customer = TrimView(form_.Text(kCustomerCode));
    } else {
      request.billingGroup = TrimView(form_.Text(kBillingGroup));
    }
    // Without its report a run leaves the screen.
    return RecurGenRun(request).reportRefused ? Hook::kEndForm : Hook::kStartOver;
  }

  DataFile<TagCustVend> customers_{FileNo::kCustomers};
  DataFile<TagDocHdr> recurring_{FileNo::kRecurringInvoiceHeaders};
  DataFile<TagDocHdr> invoices_{FileNo::kBillingHeaders};
  Window window_{kLayoutName};
  Form form_{window_};
  bool typedNumbers_ = false;
};

}  // namespace

void GenerateRecurringInvoices() { GenerationScreen().Run(); }
