#include "base/include/parties.h"
#include "base/include/records/defaults.h"
#include "base/include/settings.h"
#include "layouts/RSCustomerDefaults.h"
#include "layouts/RSEditCustHist.h"
#include "layouts/RSEditVendHist.h"
#include "layouts/RSVendorDefaults.h"

namespace {

constexpr PartyLedger kCustomers{.parties = FileNo::kCustomers,
                                 .openInvoices = FileNo::kReceivablesOpenInvoices,
                                 .addresses = FileNo::kCustomerAddresses,
                                 .controlAccount = InterfaceAccount::kReceivables,
                                 .otherControlAccount = InterfaceAccount::kPayables,
                                 .controlGroup = AccountGroup::kAsset,
                                 .history = HistKind::kReceivables,
                                 .historySummaries = FileNo::kCustomerHistorySummary,
                                 .historyDetails = FileNo::kCustomerHistoryDetail,
                                 .periodIncrease = &TagCustVend::periodDebits,
                                 .defaults = &TagDefaults::customer,
                                 .agingBuckets = &TagAgingSchedule::receivables,
                                 .noun = "customer",
                                 .setupBalanceTitle = "Customer Setup Balance",
                                 .setupBalanceLine = "Summ. Customer Setup",
                                 .historyLayout = layouts::RSEditCustHist::kLayoutName,
                                 .defaultsLayout = layouts::RSCustomerDefaults::kLayoutName};
constexpr PartyLedger kVendors{.parties = FileNo::kVendors,
                               .openInvoices = FileNo::kPayablesOpenInvoices,
                               .addresses = FileNo::kVendorAddresses,
                               .controlAccount = InterfaceAccount::kPayables,
                               .otherControlAccount = InterfaceAccount::kReceivables,
                               .controlGroup = AccountGroup::kLiability,
                               .history = HistKind::kPayables,
                               .historySummaries = FileNo::kVendorHistorySummary,
                               .historyDetails = FileNo::kVendorHistoryDetail,
                               .periodIncrease = &TagCustVend::periodCredits,
                               .defaults = &TagDefaults::vendor,
                               .agingBuckets = &TagAgingSchedule::payables,
                               .noun = "vendor",
                               .setupBalanceTitle = "Vendor Setup Balance",
                               .setupBalanceLine = "Summ. Vendor Setup",
                               .historyLayout = layouts::RSEditVendHist::kLayoutName,
                               .defaultsLayout = layouts::RSVendorDefaults::kLayoutName};

void TakeAreaCode(Text<16>& phone, const Text<16>& from) {
  constexpr size_t kAreaCodeLength = sizeof "(nnn)" - 1;
  phone = from.padded().substr(0, kAreaCodeLength) + phone.padded().substr(kAreaCodeLength);
}

}  // namespace

const PartyLedger& LedgerOf(PartyKind kind) {
  return kind == PartyKind::kCustomer ? kCustomers : kVendors;
}

TagCustVend CustVendReadDefaults(PartyKind kind, const TagInterface& interface) {
  TagCustVend defaults = CustVendRecordInit(kind, interface, nullptr);
  if (SettingsFile general; general.Open()) {
    if (const auto stored = general.Read<TagDefaults>()) {
      defaults = *stored.*LedgerOf(kind).defaults;
    }
  }
  defaults.controlAccount = interface.accounts[LedgerOf(kind).controlAccount];
  return defaults;
}

TagCustVend CustVendRecordInit(PartyKind kind, const TagInterface& interface,
                               const TagCustVend* defaults) {
  TagCustVend record;
  record.priceGroup = PriceGroup::kNone;
  record.accountType = CustVendAccountType::kOpenItem;
  record.spareFlag = true;
  record.contractLabor = false;
  if (kind == PartyKind::kVendor) {
    record.purchasingAccount = interface.accounts[InterfaceAccount::kPurchasingSuspense];
  }
  if (defaults != nullptr) {
    CustVendTakeDefaults(record, *defaults);
    TakeAreaCode(record.address.fax, defaults->address.fax);
    record.activeMark = defaults->activeMark;
  }
  return record;
}

void CustVendTakeDefaults(TagCustVend& record, const TagCustVend& defaults) {
  record.address.city = defaults.address.city;
  record.address.state = defaults.address.state;
  record.address.zip = defaults.address.zip;
  record.address.country = defaults.address.country;
  TakeAreaCode(record.address.phone1, defaults.address.phone1);
  TakeAreaCode(record.address.phone2, defaults.address.phone2);
  record.territory = defaults.territory;
  record.type = defaults.type;
  record.department = defaults.department;
  record.accountType = defaults.accountType;
  record.priceGroup = defaults.priceGroup;
  record.defaultAccount = defaults.defaultAccount;
  record.controlAccount = defaults.controlAccount;
  record.financeChargeRate = defaults.financeChargeRate;
  record.termsCode = defaults.termsCode;
  record.taxCode = defaults.taxCode;
  record.messageCode = defaults.messageCode;
  record.creditLimit = defaults.creditLimit;
}
