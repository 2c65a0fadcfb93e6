#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/online_balance.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "layouts/RSCashOnLineBalance.h"
#include "platform/framework/window.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSCashOnLineBalance;

class CashBalanceScreen {
 public:
  explicit CashBalanceScreen(std::optional<PendingCash> pending) : pending_(pending) {
    form_.OnExit(kBankAccount, [this] { return CheckAccount(form_.FieldChanged()); });
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] {
      if (form_.field() != kBankAccount) return Hook::kRefuse;
      const auto chosen = LookupBankAccount(form_.Text(kBankAccount), files_.accounts);
      if (!chosen) return Hook::kRefuse;
      form_.SetText(kBankAccount, chosen->number);
      const Hook checked = CheckAccount(true);
      return checked == Hook::kContinue ? Hook::kValueSet : checked;
    });
  }

  // 1 when it could not be set up.
  int Run(std::string_view number) {
    if (files_.Open() != Status::kOk) return 1;
    const auto interface = SettingsRead<TagInterface>();
    if (!interface) return 1;
    interface_ = *interface;
    account_.number =
        ZqFxStrIsBlank(number) ? interface_.accounts[InterfaceAccount::kBanking].view() : number;
    form_.onStart = [this] { return Compute(); };
    form_.Show();
    ZqFxFormRun(form_);
    return 0;
  }

 private:
  // A refused account gives way to the one shown before.
  Hook CheckAccount(bool changed) {
    if (!changed) return Hook::kContinue;
    const auto account =
        OnlineBalanceAccount(files_.accounts, form_.Text(kBankAccount), interface_);
    if (!account) {
      form_.SetText(kBankAccount, account_.number);
      return Hook::kRefuse;
    }
    account_ = *account;
    return Compute();
  }

  Hook Compute() {
    const auto account = files_.accounts.Peek(account_.number);
    if (!account) return Refuse(account.error());
    account_ = *account;
    const OnlineBalance balance = OnlineBalanceCompute(files_, account_, interface_, pending_);
    for (size_t row = 0; row < kBalanceRows; ++row) {
      form_.SetNumber(kDebits[row], balance.debits[row]);
      form_.SetNumber(kCredits[row], balance.credits[row]);
    }
    form_.SetNumber(kUnposted, balance.unposted);
    form_.SetNumber(kPosted, balance.posted);
    form_.SetNumber(kNet, balance.ending);
    form_.SetText(kBankAccount, account_.number);
    form_.SetText(kAccountName, account_.name);
    return Hook::kContinue;
  }

  std::optional<PendingCash> pending_;
  OnlineBalanceFiles files_;
  TagInterface interface_;
  TagAccount account_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

int CashOnLineBalance(std::string_view account, std::optional<Side> side, double amount) {
  std::optional<PendingCash> pending;
  if (side) pending = PendingCash{account, *side, amount};
  return CashBalanceScreen(pending).Run(account);
}
