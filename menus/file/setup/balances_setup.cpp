#include <algorithm>

#include "base/include/account_screens.h"
#include "base/include/app_state.h"
#include "base/include/interface_accounts.h"
#include "base/include/messages.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/setup_steps.h"
#include "layouts/RSSetupAcct.h"
#include "menus/file/setup/ledger_steps.h"
#include "menus/file/setup/opening_balances.h"
#include "messages/common.h"
#include "messages/company.h"
#include "messages/ledger.h"
#include "platform/framework/events.h"
#include "platform/framework/line_list.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSSetupAcct;

struct AccountLine {
  TagAccount account;
  // Only a balance that was typed is set, so what others post to the rest meanwhile stands.
  std::optional<double> typed;

  double balance() const { return typed.value_or(account.currentBalance); }
};

class BalancesStep {
 public:
  BalancesStep();
  void Run(Date& setupDate);

 private:
  bool LoadLines();
  void ShowLine(const AccountLine& line);
  std::optional<ResourceId> BalanceSource(std::string_view number);
  Hook EnterLine();
  Hook LeaveLine();
  bool Rename(TagAccount& account, std::string_view name);
  Hook AddAccount();
  Hook DeleteAccount();
  Hook Post();

  LedgerFiles files_;
  DataFile<TagCustVend> customers_{FileNo::kCustomers};
  DataFile<TagCustVend> vendors_{FileNo::kVendors};
  Window window_{kLayoutName};
  Form form_{window_};
  LineList<AccountLine> lines_{form_};
  Date date_;
};

BalancesStep::BalancesStep() {
  lines_.SetBlankLine(false);
  lines_.onShowLine = [this](const AccountLine& line) { ShowLine(line); };
  lines_.onEnterLine = [this] { return EnterLine(); };
  lines_.onLeaveLine = [this] { return LeaveLine(); };

  KeyBar& keys = form_.keys();
  KeyBarSetup(keys, kKeyDelete | kKeyAdd);
  keys.Remove(Key::kF4);
  keys.SetChecksField(Key::kF8, true);
  keys.Bind(Key::kF6, [this] { return DeleteAccount(); });
  keys.Bind(Key::kF8, [this] { return AddAccount(); });
  keys.Bind(Key::kF10, [this] { return Post(); });
}

void BalancesStep::Run(Date& setupDate) {
  if (files_.Open() != Status::kOk || FileOpenList(customers_, vendors_) != Status::kOk) return;
  if (!LoadLines()) return;
  const auto date = SetupAskDate();
  if (!date) return;

  date_ = setupDate = *date;
  form_.SetDate(kSetupDate, date_);
  ZqFxFormRun(form_);
  SetupAskStepDone(SetupStep::kAccountBalances);
}

bool BalancesStep::LoadLines() {
  auto walk = files_.accounts.All();
  for (const TagAccount& account : walk) {
    if (account.kind != AccountKind::kGeneral) lines_.Append({account, {}});
  }
  return Succeeded(walk.outcome());
}

void BalancesStep::ShowLine(const AccountLine& line) {
  lines_.SetText(kAccount, line.account.name);
  lines_.SetText(kType, line.account.groupName);
  lines_.SetNumber(kBalance, line.balance());
}

// Which of the customer, vendor and product steps gives the account its balance, if one does.
std::optional<ResourceId> BalancesStep::BalanceSource(std::string_view number) {
  using enum InterfaceAccount;
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return Res::kBalanceFromLedgers;
  if (interface->accounts[kInventory] == number) return Res::kBalanceFromProducts;
  if (interface->accounts[kReceivables] == number ||
      AcctUsedByCustVend(number, FileNo::kCustomers, customers_)) {
    return Res::kBalanceFromCustomers;
  }
  if (interface->accounts[kPayables] == number ||
      AcctUsedByCustVend(number, FileNo::kVendors, vendors_) ||
      AcctUsedByVendorKey(number, vendors_) || AcctUsedByPurchaseOrder(number)) {
    return Res::kBalanceFromVendors;
  }
  return std::nullopt;
}

// A row whose balance cannot be typed says why.
Hook BalancesStep::EnterLine() {
  const TagAccount& account = lines_.current()->account;
  const auto source =
      account.kind == AccountKind::kGeneral ? std::nullopt : BalanceSource(account.number);
  lines_.Protect(kBalance, account.kind == AccountKind::kGeneral || source.has_value());
  form_.SetText(kBalanceSource, source ? ZqFxResString(*source) : "");
  return Hook::kContinue;
}

Hook BalancesStep::LeaveLine() {
  AccountLine& line = *lines_.current();
  const std::string name = lines_.Text(kAccount);
  if (line.account.name != name && !Rename(line.account, name)) return Hook::kRefuse;
  const double balance = lines_.Number(kBalance);
  if (!ZqFxNumEqual(balance, line.balance())) line.typed = balance;

  const Key key = form_.lastKey();
  const bool pastLast =
      (key == Key::kDown || key == Key::kEnter) && lines_.currentIndex() + 1 == lines_.size();
  const bool beforeFirst = key == Key::kUp && lines_.currentIndex() == 0;
  if (!pastLast && !beforeFirst) return Hook::kLineAccepted;
  ZqFxBeep();
  return Hook::kRefuse;
}

bool BalancesStep::Rename(TagAccount& account, std::string_view name) {
  auto stored = files_.accounts.Find(account.number);
  if (!Succeeded(stored)) return false;
  stored->name = name;
  if (!Succeeded(files_.accounts.Update(*stored))) return false;
  account.name = name;
  return true;
}

Hook BalancesStep::AddAccount() {
  EditCaller<TagAccount> caller{.action = EditAction::kAdd};
  if (EditAccount(caller) != EditResult::kSaved) return Hook::kContinue;

  const TagAccount& saved = caller.record;
  const auto place = std::ranges::find_if(
      lines_, [&](const AccountLine& line) { return line.account.number >= saved.number; });
  const size_t index = place - lines_.begin();
  const bool isGeneral = saved.kind == AccountKind::kGeneral;
  if (place != lines_.end() && place->account.number == saved.number) {
    place->account = saved;
    if (isGeneral) place->typed.reset();
  } else if (isGeneral) {
    return Hook::kContinue;
  } else {
    lines_.Insert(index, {saved, {}});
  }
  return lines_.GoToLine(index);
}

Hook BalancesStep::DeleteAccount() {
  if (lines_.empty()) return Hook::kRefuse;
  AccountFile& accounts = files_.accounts;
  const auto account = accounts.Find(lines_.current()->account.number);
  if (!Succeeded(account) || !AcctMayBeDeleted(accounts, *account)) return Hook::kRefuse;
  if (!MsgConfirm(Msg::kAskDeleteRecord) || !Succeeded(accounts.Delete())) return Hook::kRefuse;

  lines_.RemoveCurrent();
  return Hook::kLinesChanged;
}

Hook BalancesStep::Post() {
  if (lines_.empty()) return Refuse(Msg::kNoAccountsListed);
  std::vector<OpeningBalance> balances;
  for (const AccountLine& line : lines_) {
    if (line.typed) balances.push_back({line.account.number.str(), *line.typed});
  }
  return PostOpeningBalances(files_, balances, date_) ? Hook::kEndForm : Hook::kRefuse;
}

}  // namespace

void SetupAccountBalances(Date& setupDate) {
  if (PeriodOfDate(kCheckForEntry, setupDate)) return BalancesStep().Run(setupDate);
  // The date may have been another company's, and must not bar the step for good.
  setupDate = kNoDate;
}
