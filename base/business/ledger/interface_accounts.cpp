#include "base/include/interface_accounts.h"

#include "base/include/data_file.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/product.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "keys/ledger.h"
#include "messages/ledger.h"
#include "platform/values/strings.h"

namespace {

using enum InterfaceAccount;

bool IsChecked(InterfaceAccount kind) { return kind < kCurrentEarnings; }

bool IsInterfaceControl(std::string_view account, const TagInterface& interface) {
  return interface.accounts[kReceivables] == account || interface.accounts[kPayables] == account ||
         interface.accounts[kInventory] == account;
}

// True after a failure, which keeps what the caller guards.
template <class Record>
bool KeepsRecords(FileNo file) {
  DataFile<Record> records{file};
  if (!records.Open()) return true;
  const auto count = records.Count();
  return !count || *count > 0;
}

// A code has five characters, and a sixth is let through.
std::optional<std::string> DepartmentAfter(const TagAccount& account, size_t baseLength) {
  constexpr size_t kLongestCode = 6;
  std::string code = account.number.padded().substr(baseLength);
  if (code.size() > kLongestCode && code[kLongestCode - 1] == ' ') code.resize(kLongestCode - 1);
  if (code.size() <= kLongestCode && !ZqFxStrIsBlank(code)) return ZqFxStrTrim(code, Trim::kRight);
  MsgShow(Msg::kDepartmentCodeIsInvalid);
  return std::nullopt;
}

Result<TagAccount> LookUpAccount(std::string_view number, AccountFile* given) {
  DataFile<TagAccount> own{FileNo::kAccounts};
  if (const Outcome opened = given ? Outcome() : own.Open(); !opened) return opened.error();
  AccountFile& accounts = given ? *given : own;
  const LookState state(accounts, AccountKey::kNumber);
  return accounts.Peek(number);
}

}  // namespace

bool InterfaceCheckKinds(std::initializer_list<InterfaceAccount> kinds) {
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return false;
  for (const InterfaceAccount kind : kinds) {
    if (!IsChecked(kind) || !interface->accounts[kind].blank()) continue;
    MsgShow(Msg::kInterfaceAccountNotSet);
    return false;
  }
  return true;
}

bool InterfaceRefuseKindAccount(std::string_view account,
                                std::initializer_list<InterfaceAccount> kinds) {
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return false;
  for (const InterfaceAccount kind : kinds) {
    if (!IsChecked(kind) || interface->accounts[kind] != account) continue;
    MsgShow(kind == kBanking ? Msg::kInterfaceAccountNotSet : Msg::kAccountIsControl);
    return false;
  }
  return true;
}

Departmentalization InterfaceDeptMethod() {
  return SettingsRead<TagInterface>()->departmentalization;
}

std::optional<std::string> InterfaceCheckDepartment(const TagAccount& account) {
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return std::nullopt;
  if (account.kind == AccountKind::kGeneral) {
    MsgShow(Msg::kAccountIsGeneral);
    return std::nullopt;
  }
  for (const InterfaceAccount kind : {kSales, kSalesReturns, kCostOfGoods}) {
    const std::string_view base = TrimView(interface->accounts[kind]);
    if (!base.empty() && account.number.view().starts_with(base)) {
      return DepartmentAfter(account, base.size());
    }
  }
  MsgShow(Msg::kAccountIsNotDepartmental);
  return std::nullopt;
}

bool InterfaceIsControlAccount(std::string_view account) {
  const auto interface = SettingsRead<TagInterface>();
  return !interface || IsInterfaceControl(account, *interface);
}

bool InterfaceControlKeepsRecords(std::string_view account) {
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return true;
  if (interface->accounts[kReceivables] == account &&
      KeepsRecords<TagCustVend>(FileNo::kCustomers)) {
    return true;
  }
  if (interface->accounts[kPayables] == account && KeepsRecords<TagCustVend>(FileNo::kVendors)) {
    return true;
  }
  return interface->accounts[kInventory] == account && KeepsRecords<TagProduct>(FileNo::kProducts);
}

bool AcctIsControlAccount(std::string_view account, const TagInterface& interface) {
  const bool ofCustomer = AcctUsedByCustVend(account, FileNo::kCustomers);
  if (ofCustomer && interface.accounts[kReceivables].blank()) return false;
  const bool ofVendor = AcctUsedByCustVend(account, FileNo::kVendors);
  if (ofVendor && interface.accounts[kPayables].blank()) return false;

  if (!ofCustomer && !ofVendor && !IsInterfaceControl(account, interface)) return false;
  MsgShow(Msg::kAccountIsControl);
  return true;
}

Result<bool> AcctCheckEntry(std::string_view account, const AccountEntryCheck& check) {
  const auto refuse = [&](MessageId reason) {
    if (check.showMessages) MsgShow(reason);
    return false;
  };
  const bool updatesPayables = SettingsSystemYes(&TagSystemPref::updatePayablesFromPurchasing);
  if (check.onlyWithoutPayables && updatesPayables) return true;
  if (ZqFxStrIsBlank(account)) {
    return check.blankAllowed ||
           refuse(updatesPayables ? Msg::kAccountIsBlank : Msg::kSuspenseAccountIsBlank);
  }
  if (AcctIsDifference(account)) return refuse(Msg::kDifferenceNotAllowed);

  const auto record = LookUpAccount(account, check.accounts);
  if (record.failed()) {
    if (check.showMessages) MsgFileError(record.error());
    return record.error();
  }
  if (!record) return refuse(Msg::kAccountNotFound);
  if (record->kind != AccountKind::kDetail) return refuse(Msg::kAccountIsGeneral);

  const auto interface = check.interface ? Result(*check.interface) : SettingsRead<TagInterface>();
  if (!interface) return interface.error();
  return !AcctIsControlAccount(account, *interface);
}

Result<bool> AcctCheckEntryPair(std::string_view account, std::string_view fallback,
                                AccountEntryCheck check) {
  check.blankAllowed = false;
  if (!ZqFxStrIsBlank(account)) {
    if (auto accepted = AcctCheckEntry(account, check); !accepted || *accepted) return accepted;
  }
  return AcctCheckEntry(fallback, check);
}

std::optional<std::string> AcctPickFirstSet(std::string_view first, std::string_view second) {
  const std::string_view picked = ZqFxStrIsBlank(first) ? second : first;
  if (ZqFxStrIsBlank(picked)) return std::nullopt;
  return std::string(picked);
}
