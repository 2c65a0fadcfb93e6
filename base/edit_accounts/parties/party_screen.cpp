#include "base/edit_accounts/parties/party_screen.h"

#include "base/edit_accounts/parties/sub_screens.h"
#include "base/include/account_screens.h"
#include "base/include/arg_string.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/party_screens.h"
#include "base/include/program_date.h"
#include "base/include/system_preferences.h"
#include "messages/parties.h"

namespace {

constexpr unsigned kKeys = kKeyLookUp | kKeyDelete | kKeyAdd;

constexpr PartyTraits kCustomer{.kind = PartyKind::kCustomer,
                                .setup = {.layout = "RSEditCustomer",
                                          .file = FileNo::kCustomers,
                                          .command = CommandId::kCustomers,
                                          .codeIsBlank = Msg::kCustomerIsBlank,
                                          .askDelete = Msg::kAskDeleteCustomer,
                                          .keys = kKeys},
                                .userFields = UDFEntity::kCustomer,
                                .defaultAccount = 17,
                                .controlAccount = 18,
                                .tax = 19,
                                .terms = 21,
                                .message = 23,
                                .shipVia = 30,
                                .creditLimit = 27,
                                .accountsAreEqual = Msg::kRevenueIsReceivables,
                                .controlAccountIsFixed = Msg::kReceivablesAccountIsFixed,
                                .differenceAsControl = Msg::kDifferenceAsReceivables,
                                .askChangeType = Msg::kAskChangeCustomerType,
                                .hasOpenInvoices = Msg::kCustomerHasOpenInvoices};

constexpr PartyTraits kVendor{.kind = PartyKind::kVendor,
                              .setup = {.layout = "RSEditVendor",
                                        .file = FileNo::kVendors,
                                        .command = CommandId::kVendors,
                                        .codeIsBlank = Msg::kVendorIsBlank,
                                        .askDelete = Msg::kAskDeleteVendor,
                                        .keys = kKeys},
                              .userFields = UDFEntity::kVendor,
                              .defaultAccount = 31,
                              .controlAccount = 32,
                              .tax = 34,
                              .terms = 36,
                              .message = 40,
                              .shipVia = 42,
                              .creditLimit = 44,
                              .accountsAreEqual = Msg::kExpenseIsPayables,
                              .controlAccountIsFixed = Msg::kPayablesAccountIsFixed,
                              .differenceAsControl = Msg::kDifferenceAsPayables,
                              .askChangeType = Msg::kAskChangeVendorType,
                              .hasOpenInvoices = Msg::kVendorHasOpenInvoices};

constexpr std::initializer_list<CustVendAccountType> kAccountTypes = {
    CustVendAccountType::kOpenItem, CustVendAccountType::kBalanceForward,
    CustVendAccountType::kCash};

}  // namespace

void BindAccountType(Fields& fields, int field, TagCustVend& record) {
  fields.BindChoice(field, record.accountType, kAccountTypes);
}

void BindPriceGroup(Fields& fields, int field, TagCustVend& record) {
  using enum PriceGroup;
  fields.BindChoice(field, record.priceGroup, {kNone, kA, kB, kC, kD, kE, kF});
}

PartyScreen::PartyScreen(const PartyTraits& traits, OptionalCaller<TagCustVend> caller)
    : MasterScreen(traits.setup, caller),
      traits_(traits),
      ledger_(LedgerOf(traits.kind)),
      openInvoices_(ledger_.openInvoices),
      userFields_(ledger_.parties) {
  form_.Bind(kCode, record_.code);
  form_.Bind(kName, record_.address.name);
  BindAddressPage();
  BindAccountPage();
  isCustomer() ? BindCustomerFields() : BindVendorFields();
  userFields_.Bind(form_, kFirstUserField);
  for (const int field : {kFirstUserDate, kSecondUserDate}) {
    form_.OnExit(field, [this] { return DateFieldExit(form_); });
  }
  BindBalances();
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  form_.keys().Bind(Key::kF8, [this] { return AddOnTheFly(); });
  BindKeys();
}

CustVendAccountType PartyScreen::shownAccountType() const {
  return kAccountTypes.begin()[form_.Choice(kAccountType) - 1];
}

void PartyScreen::BindAddressPage() {
  TagAddress& address = record_.address;
  form_.Bind(kContact, address.contact);
  form_.Bind(kAddress1, address.address1);
  form_.Bind(kAddress2, address.address2);
  form_.Bind(kEmail, address.email);
  form_.Bind(kCity, address.city);
  form_.Bind(kState, address.state);
  form_.Bind(kZip, address.zip);
  form_.Bind(kTaxId, record_.taxId);
  form_.Bind(kPhone1, address.phone1);
  form_.Bind(kPhone2, address.phone2);
  form_.Bind(kFax, address.fax);
  form_.Bind(kCountry, address.country);
}

void PartyScreen::BindAccountPage() {
  BindAccountType(form_, kAccountType, record_);
  form_.OnChoose(kAccountType, [this] { UpdateKeyStates(); });
  form_.Bind(traits_.defaultAccount, record_.defaultAccount);
  form_.Bind(traits_.controlAccount, record_.controlAccount);
  form_.Bind(traits_.tax, record_.taxCode);
  form_.Bind(traits_.terms, record_.termsCode);
  form_.Bind(traits_.message, record_.messageCode);
  form_.Bind(traits_.shipVia, record_.shipVia);
  form_.Bind(traits_.creditLimit, record_.creditLimit);

  accountFields_.Add(traits_.defaultAccount, kDefaultAccountName);
  accountFields_.Add(traits_.controlAccount, kControlAccountName);
  form_.SetAutoFill(traits_.defaultAccount, &accountNumbers_);
  form_.SetAutoFill(traits_.controlAccount, &accountNumbers_);
  form_.OnExit(traits_.defaultAccount, [this] { return CheckDefaultAccount(); });
  form_.OnExit(traits_.controlAccount, [this] { return CheckControlAccount(); });

  codeFields_.Add(CodeKind::kTax, traits_.tax, traits_.tax + 1);
  codeFields_.Add(CodeKind::kTerms, traits_.terms, traits_.terms + 1);
  codeFields_.Add(CodeKind::kShipVia, traits_.shipVia);
  codeFields_.Add(CodeKind::kMessage, traits_.message);
  // The message is only checked by the save.
  form_.OnExit(traits_.message, [] { return Hook::kContinue; });
  form_.OnExit(traits_.creditLimit, [this] {
    ShowCreditAvailable();
    return Hook::kContinue;
  });
}

void PartyScreen::BindCustomerFields() {
  form_.SetAutoFill(kCode, &customerCodes_);
  form_.Bind(kDepartment, record_.department);
  BindPriceGroup(form_, kPriceGroup, record_);
  form_.Bind(kSalesperson, record_.salesperson);
  form_.Bind(kBillingGroup, record_.billingGroup);
  form_.Bind(kFinanceCharge, record_.financeChargeRate);
  form_.Bind(kZone, record_.address.zone);

  codeFields_.Add(CodeKind::kSalesperson, kSalesperson, kSalespersonName);
  form_.OnExit(kSalesperson, [this] {
    codeFields_.ShowDescriptions();
    const bool tracked = SettingsSystemYes(&TagSystemPref::trackSalespeople);
    return tracked ? codeFields_.Check(kSalesperson) : Hook::kContinue;
  });
}

void PartyScreen::BindVendorFields() {
  form_.SetAutoFill(kCode, &vendorCodes_);
  form_.Bind(kPurchasingAccount, record_.purchasingAccount);
  form_.Bind(kMemo, record_.memo);
  form_.Bind(kContractLabor, record_.contractLabor);
  form_.Bind(kTerritory, record_.territory);
  form_.Bind(kVendorType, record_.type);

  accountFields_.Add(kPurchasingAccount, kPurchasingAccountName);
  form_.SetAutoFill(kPurchasingAccount, &accountNumbers_);
  form_.OnExit(kPurchasingAccount, [this] {
    return form_.lastKey() == Key::kF10 ? Hook::kContinue : CheckPurchasingAccount();
  });
}

void PartyScreen::BindBalances() {
  form_.Bind(kBeginningBalance, record_.beginningBalance);
  form_.Bind(kCurrentBalance, record_.currentBalance);
  form_.Bind(kLastSaleDate, record_.lastSaleDate);
  form_.Bind(kLastSaleAmount, record_.lastSaleAmount);
  form_.Bind(kLastPaymentDate, record_.lastPaymentDate);
  form_.Bind(kLastPaymentAmount, record_.lastPaymentAmount);
}

bool PartyScreen::Prepare() {
  using enum InterfaceAccount;
  const bool interfaceIsSet =
      isCustomer() ? InterfaceCheckKinds({kReceivables, kSales, kSalesReturns, kCostOfGoods})
                   : InterfaceCheckKinds({kPayables});
  if (!interfaceIsSet || !UDFLabelFields(traits_.userFields, form_, kFirstUserField) ||
      !userFields_.Open() || !codeFields_.Open() ||
      FileOpenList(accounts_, openInvoices_) != Status::kOk) {
    return false;
  }
  interface_ = *SettingsRead<TagInterface>();
  defaults_ = CustVendReadDefaults(traits_.kind, interface_);
  return true;
}

TagCustVend PartyScreen::NewRecord() {
  return CustVendRecordInit(traits_.kind, interface_, &defaults_);
}

void PartyScreen::ShowRecord() {
  form_.Show();
  const double netDebits = record_.periodDebits - record_.periodCredits;
  form_.SetNumber(kThisPeriod, isCustomer() ? netDebits : -netDebits);
  ShowCreditAvailable();
  accountFields_.ShowNames();
  codeFields_.ShowDescriptions();
  UpdateKeyStates();
}

void PartyScreen::ShowCreditAvailable() {
  form_.SetNumber(kCreditAvailable, form_.Number(traits_.creditLimit) - record_.currentBalance);
}

Hook PartyScreen::LookUp() {
  if (form_.field() == kCode) return ShowChosen(LookupCustVend(form_.Text(kCode), file_));
  if (form_.field() == kDepartment) return LookupDeptIntoField(form_, accounts_, EditAccount);
  if (accountFields_.HasCursor()) return CheckChosenAccount(accountFields_.LookUp());
  return codeFields_.LookUp();
}

Hook PartyScreen::AddOnTheFly() {
  if (form_.field() == kDepartment) return AddDepartment();
  if (accountFields_.HasCursor()) return CheckChosenAccount(accountFields_.Edit());
  return form_.field() == traits_.shipVia ? Hook::kRefuse : codeFields_.Edit();
}

Hook PartyScreen::AddDepartment() {
  EditCaller<TagAccount> caller{.record = AcctRecordInit()};
  caller.record.number = form_.Text(kDepartment);
  if (EditAccount(caller) != EditResult::kSaved) return Hook::kRefuse;
  const auto department = InterfaceCheckDepartment(caller.record);
  return department ? SetCursorField(form_, *department) : Hook::kRefuse;
}

Hook PartyScreen::CheckChosenAccount(Hook chosen) {
  if (chosen != Hook::kValueSet || form_.field() == traits_.defaultAccount) return chosen;
  const Hook checked =
      form_.field() == kPurchasingAccount ? CheckPurchasingAccount() : CheckControlAccount();
  return checked == Hook::kContinue ? chosen : Hook::kRefuse;
}

EditResult EditCustomer() { return PartyScreen(kCustomer, std::nullopt).Run(); }
EditResult EditCustomer(EditCaller<TagCustVend>& caller) {
  return PartyScreen(kCustomer, caller).Run();
}

EditResult EditVendor() { return PartyScreen(kVendor, std::nullopt).Run(); }
EditResult EditVendor(EditCaller<TagCustVend>& caller) {
  return PartyScreen(kVendor, caller).Run();
}

void EditCustVendFromArgs(std::string_view arguments, PartyKind kind) {
  const PartyTraits& traits = kind == PartyKind::kCustomer ? kCustomer : kVendor;
  if (arguments.empty()) {
    PartyScreen(traits, std::nullopt).Run();
    return;
  }
  DataFile<TagCustVend> parties{LedgerOf(kind).parties};
  if (FileOpenList(parties) != Status::kOk) return;
  std::string code;
  CArgString(arguments).ParseCode(code);
  const auto party = parties.Find(code);
  if (!Succeeded(party)) return;

  EditCaller<TagCustVend> caller{.record = *party};
  PartyScreen(traits, caller).Run();
}
