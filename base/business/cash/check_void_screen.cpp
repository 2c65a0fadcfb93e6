#include "base/include/check_void.h"
#include "base/include/interface_accounts.h"
#include "base/include/messages.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "base/include/transaction_lookups.h"
#include "layouts/RSVoidCheck.h"
#include "messages/cash.h"
#include "platform/framework/window.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSVoidCheck;

class VoidCheckScreen {
 public:
  explicit VoidCheckScreen(const TagCheckRegister& entry) : entry_(entry) {
    form_.OnExit(kVoidDate, [this] { return CheckDate(); });
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Void(); });
    ConfirmExitOnEscape(form_);
  }

  bool Run() {
    if (files_.Open() != Status::kOk || !Succeeded(general_.Open())) return false;
    const TagPeriodBlock today = PeriodOfDate(kCheckForEntry, ZqFxDateCurrent());
    if (!today) return false;
    const auto account = files_.ledger.accounts.Peek(entry_.bankAccount);
    form_.Show();
    form_.SetText(kCheckNumber, entry_.checkNumber);
    form_.SetDate(kCheckDate, entry_.date);
    form_.SetText(kPaidTo, entry_.payeeName);
    form_.SetNumber(kAmount, entry_.amount);
    form_.SetText(kBankAccount, entry_.bankAccount);
    if (account) form_.SetText(kAccountName, account->name);
    form_.SetDate(kVoidDate, ZqFxDateCurrent());
    form_.SetNumber(kPeriod, today.period.number);
    form_.SetText(kDescription, CashVoidDescription(entry_));
    ZqFxFormRun(form_);
    return voided_;
  }

 private:
  Hook CheckDate() {
    if (!DateCheckText(form_.Text(kVoidDate), EmptyDate::kRefused)) return Hook::kRefuse;
    const TagPeriodBlock block = PeriodOfDate(kCheckForEntry, form_.DateOf(kVoidDate));
    if (!block) return Hook::kRefuse;
    form_.SetNumber(kPeriod, block.period.number);
    return Hook::kContinue;
  }

  Hook Void() {
    if (CheckDate() == Hook::kRefuse) return form_.GoTo(kVoidDate);
    voided_ = CashVoidEntry(files_, general_, entry_,
                            {form_.DateOf(kVoidDate), form_.Text(kDescription)});
    return Hook::kEndForm;
  }

  const TagCheckRegister entry_;
  CashFiles files_;
  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  bool voided_ = false;
};

}  // namespace

bool CashVoidCheck(const TagCheckRegister& entry) {
  if (entry.method == CashMethod::kVoid) {
    MsgShow(Msg::kCheckAlreadyVoid);
    return false;
  }
  if (!InterfaceCheckKinds({InterfaceAccount::kBanking, InterfaceAccount::kReceivables,
                            InterfaceAccount::kPayables, InterfaceAccount::kSalesDiscount,
                            InterfaceAccount::kPurchaseDiscount})) {
    return false;
  }
  return VoidCheckScreen(entry).Run();
}

void CashVoidChecks() {
  DataFile<TagCheckRegister> checks{FileNo::kCheckRegister};
  if (!Succeeded(checks.Open())) return;
  const auto interface = SettingsRead<TagInterface>();
  const std::string bank =
      interface ? interface->accounts[InterfaceAccount::kBanking].str() : std::string();
  (void)LookupCheck(bank, {}, checks,
                    [](const TagCheckRegister& entry) { (void)CashVoidCheck(entry); });
}
