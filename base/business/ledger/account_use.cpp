// Who refers to an account.
#include <algorithm>

#include "base/include/interface_accounts.h"
#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/tax_table.h"
#include "keys/cust_vend.h"
#include "messages/ledger.h"
#include "platform/values/strings.h"

namespace {

bool Names(const TagBillCode& code, std::string_view account) { return code.account == account; }

bool Names(const TagTaxTable& tax, std::string_view account) {
  return tax.purchaseComponent.account == account ||
         std::ranges::any_of(tax.salesComponents,
                             [&](const TaxComponent& part) { return part.account == account; });
}

// A file that cannot be read keeps the account too.
template <class Record>
bool KeptBy(FileNo file, std::string_view account, MessageId reason) {
  DataFile<Record> records{file};
  if (!Succeeded(records.Open())) return true;
  auto walk = records.All();
  for (const Record& record : walk) {
    if (!Names(record, account)) continue;
    MsgShow(reason);
    return true;
  }
  return !Succeeded(walk.outcome());
}

bool PartyHas(std::string_view account, KeyNumber key, FileNo file,
              RecordFile<TagCustVend>* given) {
  DataFile<TagCustVend> own{file};
  if (!given && !Succeeded(own.Open())) return false;
  RecordFile<TagCustVend>& parties = given ? *given : own;

  const LookState state(parties, key);
  const auto party = parties.Peek(account);
  return !party.missing() && Succeeded(party);
}

}  // namespace

bool AcctCheckInUse(std::string_view number) {
  if (ZqFxStrIsBlank(number)) return false;
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return true;
  if (std::ranges::any_of(interface->accounts, [&](const auto& used) { return used == number; })) {
    MsgShow(Msg::kAccountIsInterface);
    return true;
  }
  return KeptBy<TagTaxTable>(FileNo::kTaxCodes, number, Msg::kAccountUsedByTaxCode) ||
         KeptBy<TagBillCode>(FileNo::kBillingCodes, number, Msg::kAccountUsedByBillingCode) ||
         KeptBy<TagBillCode>(FileNo::kPurchasingCodes, number, Msg::kAccountUsedByPurchasingCode);
}

static_assert(int(CustomerKey::kControlAccount) == int(VendorKey::kControlAccount));

bool AcctUsedByCustVend(std::string_view account, FileNo file) {
  return PartyHas(account, CustomerKey::kControlAccount, file, nullptr);
}

bool AcctUsedByCustVend(std::string_view account, FileNo file, RecordFile<TagCustVend>& parties) {
  return PartyHas(account, CustomerKey::kControlAccount, file, &parties);
}

bool AcctUsedByVendorKey(std::string_view account) {
  return PartyHas(account, VendorKey::kPurchasingAccount, FileNo::kVendors, nullptr);
}

bool AcctUsedByVendorKey(std::string_view account, RecordFile<TagCustVend>& vendors) {
  return PartyHas(account, VendorKey::kPurchasingAccount, FileNo::kVendors, &vendors);
}

bool AcctUsedByPurchaseOrder(std::string_view account) {
  return PurchaseOrderCodeInUse(account, DocClass::kInvoice) ||
         PurchaseOrderCodeInUse(account, DocClass::kReturn);
}
