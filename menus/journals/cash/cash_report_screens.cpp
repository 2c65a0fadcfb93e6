#include "menus/journals/cash/cash_report_screens.h"

#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/online_balance.h"
#include "base/include/periods.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "layouts/RSCashDisReport.h"
#include "layouts/RSCashRecReport.h"
#include "layouts/RSChkRegScreen.h"
#include "layouts/RSPrintOnLineBalance.h"
#include "menus/journals/cash/cash_reports.h"
#include "menus/journals/cash/check_register.h"
#include "menus/journals/cash/online_balance_report.h"
#include "messages/cash.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "platform/framework/window.h"

namespace {

namespace receipts = layouts::RSCashRecReport;
namespace disbursements = layouts::RSCashDisReport;
namespace reg = layouts::RSChkRegScreen;
namespace balance = layouts::RSPrintOnLineBalance;

static_assert(receipts::kFromBankAccount == disbursements::kFromBankAccount &&
              receipts::kToBankAccount == disbursements::kToBankAccount &&
              receipts::kFromDate == disbursements::kFromDate &&
              receipts::kToDate == disbursements::kToDate);

// F5 on an account field: the bank account chosen goes into it, and is checked as if typed.
template <class Check>
Hook LookUpBankAccount(Form& form, DataFile<TagAccount>& accounts, Check check) {
  const auto chosen = LookupBankAccount(form.Text(form.field()), accounts);
  if (!chosen) return Hook::kRefuse;
  form.SetText(form.field(), chosen->number);
  const Hook checked = check();
  return checked == Hook::kContinue ? Hook::kValueSet : checked;
}

// A bank account of the chart, or blank for an open end.
Hook CheckRangeAccount(Form& form, DataFile<TagAccount>& accounts, bool blankAllowed) {
  const std::string number = form.Text(form.field());
  if (number.empty()) return blankAllowed ? Hook::kContinue : Refuse(Msg::kFieldIsBlank);
  const auto account = accounts.Peek(number);
  if (account.missing()) return Refuse(Msg::kBankAccountNotFound);
  if (!account) return Refuse(account.error());
  return Hook::kContinue;
}

class CashReportScreen {
 public:
  explicit CashReportScreen(CashType kind)
      : kind_(kind),
        window_(kind == CashType::kReceipt ? receipts::kLayoutName : disbursements::kLayoutName) {
    using namespace receipts;
    for (const int field : {kFromBankAccount, kToBankAccount}) {
      form_.OnExit(field, [this] { return CheckAccount(); });
    }
    form_.OnExit(kFromDate, [this] { return DateFieldExit(form_); });
    form_.OnExit(kToDate, [this] { return CheckToDate(); });
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] {
      if (form_.field() != kFromBankAccount && form_.field() != kToBankAccount) {
        return Hook::kRefuse;
      }
      return LookUpBankAccount(form_, accounts_, [this] { return CheckAccount(); });
    });
    form_.keys().Bind(Key::kF10, [this] { return CashReportRun(); });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    using namespace receipts;
    if (!Succeeded(accounts_.Open())) return;
    const Period period = PeriodOfDate(kCheckNothing).period;
    form_.Show();
    form_.SetDate(kFromDate, period.firstDay);
    form_.SetDate(kToDate, period.lastDay);
    ZqFxFormRun(form_);
  }

 private:
  Hook CheckAccount() {
    using namespace receipts;
    const Hook checked = CheckRangeAccount(form_, accounts_, true);
    if (checked != Hook::kContinue || form_.field() != kToBankAccount) return checked;
    if (!form_.IsBlank(kFromBankAccount) && !form_.IsBlank(kToBankAccount) &&
        form_.Text(kFromBankAccount) > form_.Text(kToBankAccount)) {
      return Refuse(Msg::kRangeIsReversed);
    }
    return Hook::kContinue;
  }

  Hook CheckToDate() {
    using namespace receipts;
    if (DateFieldExit(form_) == Hook::kRefuse) return Hook::kRefuse;
    const Date from = form_.DateOf(kFromDate);
    const Date to = form_.DateOf(kToDate);
    if (!from.none() && !to.none() && to < from) return Refuse(Msg::kRangeIsReversed);
    return Hook::kContinue;
  }

  Hook CashReportRun() {
    using namespace receipts;
    const CashReportSelection selection{.kind = kind_,
                                        .fromAccount = form_.Text(kFromBankAccount),
                                        .toAccount = form_.Text(kToBankAccount),
                                        .fromDate = form_.DateOf(kFromDate),
                                        .toDate = form_.DateOf(kToDate)};
    if (!selection.fromAccount.empty() && !selection.toAccount.empty() &&
        selection.fromAccount > selection.toAccount) {
      return Hook::kRefuse;
    }
    CashReportPrint(selection);
    return Hook::kEndForm;
  }

  const CashType kind_;
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  Window window_;
  Form form_{window_};
};

class CheckRegisterScreen {
 public:
  CheckRegisterScreen() {
    using namespace reg;
    form_.OnExit(kBankAccount, [this] { return CheckRangeAccount(form_, accounts_, false); });
    form_.OnExit(kFromDate, [this] { return DateFieldExit(form_); });
    form_.OnExit(kToDate, [this] { return CheckToDate(); });
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Remove(Key::kF2);  // the register's bar has no further keys to list
    form_.keys().Bind(Key::kF5, [this] {
      if (form_.field() != kBankAccount) return Hook::kRefuse;
      return LookUpBankAccount(form_, accounts_,
                               [this] { return CheckRangeAccount(form_, accounts_, false); });
    });
    form_.keys().Bind(Key::kF10, [this] {
      CheckRegisterPrint(
          {form_.Text(kBankAccount), form_.DateOf(kFromDate), form_.DateOf(kToDate)});
      return Hook::kEndForm;
    });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    using namespace reg;
    if (!Succeeded(accounts_.Open())) return;
    const auto interface = SettingsRead<TagInterface>();
    const Period period = PeriodOfDate(kCheckNothing).period;
    form_.Show();
    if (interface) form_.SetText(kBankAccount, interface->accounts[InterfaceAccount::kBanking]);
    form_.SetDate(kFromDate, period.firstDay);
    form_.SetDate(kToDate, period.lastDay);
    ZqFxFormRun(form_);
  }

 private:
  Hook CheckToDate() {
    using namespace reg;
    if (DateFieldExit(form_) == Hook::kRefuse) return Hook::kRefuse;
    if (form_.DateOf(kToDate) < form_.DateOf(kFromDate)) return Refuse(Msg::kRangeIsReversed);
    return Hook::kContinue;
  }

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  Window window_{reg::kLayoutName};
  Form form_{window_};
};

class OnlineBalanceScreen {
 public:
  OnlineBalanceScreen() {
    using namespace balance;
    form_.OnExit(kCashBalance, [this] { return OnlineBalanceCheckAccount(); });
    KeyBarSetup(form_.keys(), kKeyLookUp);
    // One account and one page: there is nothing to offer under Options.
    form_.keys().Remove(Key::kF2);
    form_.keys().Bind(Key::kF5, [this] {
      if (form_.field() != kCashBalance) return Hook::kRefuse;
      const auto chosen = LookupBankAccount(chosen_.number, files_.accounts);
      if (!chosen) return Hook::kRefuse;
      form_.SetText(kCashBalance, chosen->number);
      changed_ = true;
      const Hook checked = OnlineBalanceCheckAccount();
      return checked == Hook::kContinue ? Hook::kValueSet : checked;
    });
    form_.keys().Bind(Key::kF10, [this] { return OnlineBalanceRun(); });
  }

  void Run() {
    if (files_.Open() != Status::kOk) return;
    const auto interface = SettingsRead<TagInterface>();
    if (!interface) return;
    interface_ = *interface;
    form_.Show();
    form_.SetText(balance::kCashBalance, interface_.accounts[InterfaceAccount::kBanking]);
    changed_ = true;
    static_cast<void>(OnlineBalanceCheckAccount());
    ZqFxFormRun(form_);
  }

 private:
  Hook OnlineBalanceCheckAccount() {
    using namespace balance;
    if (!changed_ && !form_.FieldChanged()) return Hook::kContinue;
    changed_ = false;
    const auto account =
        OnlineBalanceAccount(files_.accounts, form_.Text(kCashBalance), interface_);
    if (!account) {
      form_.SetText(kCashBalance, chosen_.number);
      return Hook::kRefuse;
    }
    chosen_ = *account;
    form_.SetText(kCashBalance, chosen_.number);
    form_.SetText(kAccountName, chosen_.name);
    return Hook::kContinue;
  }

  Hook OnlineBalanceRun() {
    const auto account = files_.accounts.Peek(chosen_.number);
    if (!account) return Refuse(account.error());
    return OnlineBalancePrint(*account, OnlineBalanceCompute(files_, *account, interface_));
  }

  OnlineBalanceFiles files_;
  TagInterface interface_;
  TagAccount chosen_;
  bool changed_ = false;
  Window window_{balance::kLayoutName};
  Form form_{window_};
};

}  // namespace

void CashReceiptsDisbursementsReport(CashType kind) { CashReportScreen(kind).Run(); }
void CheckRegisterReport() { CheckRegisterScreen().Run(); }
void ChecksToPrintReport() { ChecksToPrintPrint(); }
void OnlineBalanceReport() { OnlineBalanceScreen().Run(); }
