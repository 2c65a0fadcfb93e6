#include "base/include/account_fields.h"
#include "base/include/account_screens.h"
#include "base/include/accounts.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/system_preferences.h"
#include "base/include/screen.h"
#include "base/include/settings_replace.h"
#include "layouts/RSEditInterface.h"
#include "messages/ledger.h"

namespace {

using namespace layouts::RSEditInterface;

using enum InterfaceAccount;
using enum Departmentalization;

constexpr int kSlotCount = decltype(TagInterface::accounts)::size();
static_assert(std::size(kAccount) == kSlotCount && std::size(kAccountName) == kSlotCount);

// These keep a subledger's total, so nothing else may be posted to them.
constexpr std::pair<InterfaceAccount, MessageId> kControlAccounts[] = {
    {kReceivables, Msg::kReceivablesAccountReused},
    {kPayables, Msg::kPayablesAccountReused},
    {kInventory, Msg::kInventoryAccountReused}};

std::optional<MessageId> WhyUnfit(const TagAccount& account, InterfaceAccount slot,
                                  Departmentalization method) {
  if (slot == kBanking && !account.bank) return Msg::kAccountIsNotBank;
  if (slot == kCurrentEarnings && account.group != AccountGroup::kCapital) {
    return Msg::kEarningsMustBeCapital;
  }
  // With departments these three only head the accounts that are posted to.
  const bool headsDepartments =
      method != kNone && (slot == kCostOfGoods || slot == kSales || slot == kSalesReturns);
  if (headsDepartments == (account.kind == AccountKind::kGeneral)) return std::nullopt;
  return headsDepartments ? Msg::kAccountIsDetail : Msg::kAccountIsGeneral;
}

class InterfaceScreen {
 public:
  InterfaceScreen();
  void Run() {
    if (FileOpenList(accounts_, general_, customers_, products_) == Status::kOk) ZqFxFormRun(form_);
  }

 private:
  static int FieldOf(InterfaceAccount slot) { return kAccount[static_cast<int>(slot)]; }

  Hook Start();
  Hook ShowNames();
  Hook Save();
  Hook CheckMethod();
  Hook CheckAccount(InterfaceAccount slot);
  Hook CheckControlAccountsApart();

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  SettingsFile general_;
  RawDataFile customers_{FileNo::kCustomers};
  RawDataFile products_{FileNo::kProducts};
  Window window_{kLayoutName};
  Form form_{window_};
  AccountFields accountFields_{form_, accounts_};
  TagInterface interface_;
  TagInterface read_;
  Departmentalization storedMethod_{};
  bool needsSuspense_ = false;
};

InterfaceScreen::InterfaceScreen() {
  form_.BindChoice(kDepartmentalizeBy, interface_.departmentalization,
                   {kNone, kByCustomer, kByInventory});
  for (int slot = 0; slot < kSlotCount; ++slot) {
    form_.Bind(kAccount[slot], interface_.accounts[InterfaceAccount{slot}]);
    accountFields_.Add(kAccount[slot], kAccountName[slot]);
    // What fits depends on the method and on the other fields, so only the save checks.
    form_.OnExit(kAccount[slot], [this] { return ShowNames(); });
  }
  form_.onStart = [this] { return Start(); };
  KeyBarSetup(form_.keys(), kKeyLookUp | kKeyAdd);
  form_.keys().Bind(Key::kF5, [this] { return accountFields_.LookUp(); });
  form_.keys().Bind(Key::kF8, [this] { return accountFields_.Edit(); });
  form_.keys().Bind(Key::kF10, [this] { return Save(); });
}

Hook InterfaceScreen::Start() {
  const auto preferences = SettingsRead<TagSystemPref>(general_);
  if (!preferences) return Hook::kEndForm;
  const auto stored = SettingsRead<TagInterface>(general_);
  if (!stored) return Hook::kEndForm;

  needsSuspense_ = !preferences->updatePayablesFromPurchasing;
  interface_ = read_ = *stored;
  storedMethod_ = stored->departmentalization;
  form_.Show();
  return ShowNames();
}

Hook InterfaceScreen::ShowNames() {
  accountFields_.ShowNames(AccountFields::IfMissing::kLeaveBlank);
  return Hook::kContinue;
}

Hook InterfaceScreen::Save() {
  form_.Collect();
  if (const Hook checked = CheckMethod(); checked != Hook::kContinue) return checked;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const Hook checked = CheckAccount(InterfaceAccount{slot});
    if (checked != Hook::kContinue) return checked;
  }
  if (const Hook checked = CheckControlAccountsApart(); checked != Hook::kContinue) return checked;
  if (needsSuspense_ && interface_.accounts[kPurchasingSuspense].blank()) {
    return RefuseAt(form_, FieldOf(kPurchasingSuspense), Msg::kSuspenseAccountIsBlank);
  }
  return SettingsReplace(general_, SettingsEdit{read_, interface_}).value_or(Hook::kEndForm);
}

Hook InterfaceScreen::CheckMethod() {
  const Departmentalization method = interface_.departmentalization;
  if (method == storedMethod_) return Hook::kContinue;
  const auto customers = customers_.Count();
  const auto products = products_.Count();
  if (!Succeeded(customers) || !Succeeded(products)) return Hook::kRefuse;
  const auto hasRecords = [&](Departmentalization each) {
    return (each == kByCustomer && *customers > 0) || (each == kByInventory && *products > 0);
  };

  if (hasRecords(method)) {
    return RefuseAt(form_, kDepartmentalizeBy,
                    method == kByCustomer ? Msg::kCannotDepartmentByCustomer
                                          : Msg::kCannotDepartmentByInventory);
  }
  if (!hasRecords(storedMethod_)) return Hook::kContinue;

  constexpr int kYesButton = 2;
  const MessageId question = storedMethod_ == kByCustomer ? Msg::kAskDropCustomerDepartments
                                                          : Msg::kAskDropProductDepartments;
  return MsgAsk(question, {.buttons = "No,Yes"}) == kYesButton ? Hook::kContinue
                                                               : form_.GoTo(kDepartmentalizeBy);
}

Hook InterfaceScreen::CheckAccount(InterfaceAccount slot) {
  const auto& number = interface_.accounts[slot];
  const int field = FieldOf(slot);
  if (number.blank()) return Hook::kContinue;
  if (AcctIsDifference(number)) return RefuseAt(form_, field, Msg::kDifferenceAsInterface);

  const auto account = AcctRead(accounts_, number);
  if (account.missing()) return RefuseAt(form_, field, Msg::kAccountNotFound);
  if (!account) return form_.GoTo(field);
  const auto refusal = WhyUnfit(*account, slot, interface_.departmentalization);
  return refusal ? RefuseAt(form_, field, *refusal) : Hook::kContinue;
}

Hook InterfaceScreen::CheckControlAccountsApart() {
  for (const auto& [control, refusal] : kControlAccounts) {
    for (int position = 0; position < kSlotCount; ++position) {
      const InterfaceAccount slot{position};
      const auto& number = interface_.accounts[slot];
      if (slot != control && !number.blank() && number == interface_.accounts[control]) {
        return RefuseAt(form_, FieldOf(slot), refusal);
      }
    }
  }
  return Hook::kContinue;
}

}  // namespace

void EditInterface() { InterfaceScreen().Run(); }
