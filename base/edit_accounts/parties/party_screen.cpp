#include "base/edit_accounts/parties/party_screen.h"

#include "base/edit_accounts/parties/sub_screens.h"
#include "base/include/account_screens.h"
#include "base/include/address_block.h"
#include "base/include/arg_string.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/party_screens.h"
#include "base/include/program_date.h"
#include "base/include/system_preferences.h"
#include "layouts/RSEditCustomer.h"
#include "layouts/RSEditVendor.h"
#include "messages/parties.h"

namespace {

using namespace party_fields;
namespace customer = layouts::RSEditCustomer;
namespace vendor = layouts::RSEditVendor;

constexpr unsigned kKeys = kKeyLookUp | kKeyDelete | kKeyAdd;

// Whose open documents name a customer or a vendor.
constexpr FileNo kCustomerDocuments[] = {FileNo::kBillingHeaders, FileNo::kRecurringInvoiceHeaders};
constexpr FileNo kVendorDocuments[] = {FileNo::kPurchaseOrderHeaders, FileNo::kPurchasingHeaders};

constexpr PartyTraits kCustomer{.kind = PartyKind::kCustomer,
                                .setup = {.layout = customer::kLayoutName,
                                          .code = customer::kCode,
                                          .file = FileNo::kCustomers,
                                          .command = CommandId::kCustomers,
                                          .codeIsBlank = Msg::kCustomerIsBlank,
                                          .askDelete = Msg::kAskDeleteCustomer,
                                          .keys = kKeys},
                                .userFields = UDFEntity::kCustomer,
                                .fields = {.defaultAccount = customer::kRevenueAccount,
                                           .defaultAccountName = customer::kRevenueAccountName,
                                           .controlAccount = customer::kARAccount,
                                           .controlAccountName = customer::kARAccountName,
                                           .tax = customer::kTaxTable,
                                           .taxDescription = customer::kTaxDescription,
                                           .terms = customer::kTermsTable,
                                           .termsDescription = customer::kTermsDescription,
                                           .message = customer::kMessage,
                                           .shipVia = customer::kShipVia,
                                           .creditLimit = customer::kCreditLimit,
                                           .lastTradeDate = customer::kLastSalesDate,
                                           .lastTradeAmount = customer::kLastSalesAmount},
                                .accountsAreEqual = Msg::kRevenueIsReceivables,
                                .controlAccountIsFixed = Msg::kReceivablesAccountIsFixed,
                                .differenceAsControl = Msg::kDifferenceAsReceivables,
                                .askChangeType = Msg::kAskChangeCustomerType,
                                .hasOpenInvoices = Msg::kCustomerHasOpenInvoices,
                                .documents = kCustomerDocuments,
                                .hasDocuments = Msg::kCustomerHasDocuments};

constexpr PartyTraits kVendor{.kind = PartyKind::kVendor,
                              .setup = {.layout = vendor::kLayoutName,
                                        .code = vendor::kCode,
                                        .file = FileNo::kVendors,
                                        .command = CommandId::kVendors,
                                        .codeIsBlank = Msg::kVendorIsBlank,
                                        .askDelete = Msg::kAskDeleteVendor,
                                        .keys = kKeys},
                              .userFields = UDFEntity::kVendor,
                              .fields = {.defaultAccount = vendor::kDefaultExpense,
                                         .defaultAccountName = vendor::kDefaultExpenseName,
                                         .controlAccount = vendor::kAPAccount,
                                         .controlAccountName = vendor::kAPAccountName,
                                         .tax = vendor::kTaxTable,
                                         .taxDescription = vendor::kTaxDescription,
                                         .terms = vendor::kTermsTable,
                                         .termsDescription = vendor::kTermsDescription,
                                         .message = vendor::kMessage,
                                         .shipVia = vendor::kShipVia,
                                         .creditLimit = vendor::kCreditLimit,
                                         .lastTradeDate = vendor::kLastPurchaseDate,
                                         .lastTradeAmount = vendor::kLastPurchaseAmount},
                              .accountsAreEqual = Msg::kExpenseIsPayables,
                              .controlAccountIsFixed = Msg::kPayablesAccountIsFixed,
                              .differenceAsControl = Msg::kDifferenceAsPayables,
                              .askChangeType = Msg::kAskChangeVendorType,
                              .hasOpenInvoices = Msg::kVendorHasOpenInvoices,
                              .documents = kVendorDocuments,
                              .hasDocuments = Msg::kVendorHasDocuments};

// One body serves both layouts, so these must be the same field in each.
static_assert(kCode == vendor::kCode && kName == vendor::kName &&
              kAccountType == vendor::kAccountType &&
              kBeginningBalance == vendor::kBeginningBalance &&
              kThisPeriod == vendor::kThisPeriod && kCurrentBalance == vendor::kCurrentBalance &&
              kCreditAvailable == vendor::kCreditAvailable &&
              kLastPaymentDate == vendor::kLastPaymentDate &&
              kLastPaymentAmount == vendor::kLastPaymentAmount);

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
  userFields_.Bind(form_, kUserField);
  for (const int field : UserFieldNumbers(kUserField).last<2>()) {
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
  BindAddress(form_,
              {.contact = kContact,
               .address1 = kAddress,
               .address2 = kAddressLine2,
               .city = kCity,
               .state = kState,
               .zip = kZip,
               .phone1 = kPhone1,
               .phone2 = kPhone2,
               .fax = kFax,
               .email = kEMail,
               .country = kCountry},
              record_.address);
  form_.Bind(kTaxID, record_.taxId);
}

void PartyScreen::BindAccountPage() {
  BindAccountType(form_, kAccountType, record_);
  form_.OnChoose(kAccountType, [this] { UpdateKeyStates(); });
  form_.Bind(traits_.fields.defaultAccount, record_.defaultAccount);
  form_.Bind(traits_.fields.controlAccount, record_.controlAccount);
  form_.Bind(traits_.fields.tax, record_.taxCode);
  form_.Bind(traits_.fields.terms, record_.termsCode);
  form_.Bind(traits_.fields.message, record_.messageCode);
  form_.Bind(traits_.fields.shipVia, record_.shipVia);
  form_.Bind(traits_.fields.creditLimit, record_.creditLimit);

  accountFields_.Add(traits_.fields.defaultAccount, traits_.fields.defaultAccountName);
  accountFields_.Add(traits_.fields.controlAccount, traits_.fields.controlAccountName);
  form_.SetAutoFill(traits_.fields.defaultAccount, &accountNumbers_);
  form_.SetAutoFill(traits_.fields.controlAccount, &accountNumbers_);
  form_.OnExit(traits_.fields.defaultAccount, [this] { return CheckDefaultAccount(); });
  form_.OnExit(traits_.fields.controlAccount, [this] { return CheckControlAccount(); });

  codeFields_.Add(CodeKind::kTax, traits_.fields.tax, traits_.fields.taxDescription);
  codeFields_.Add(CodeKind::kTerms, traits_.fields.terms, traits_.fields.termsDescription);
  codeFields_.Add(CodeKind::kShipVia, traits_.fields.shipVia);
  codeFields_.Add(CodeKind::kMessage, traits_.fields.message);
  // The message is only checked by the save.
  form_.OnExit(traits_.fields.message, [] { return Hook::kContinue; });
  form_.OnExit(traits_.fields.creditLimit, [this] {
    ShowCreditAvailable();
    return Hook::kContinue;
  });
}

void PartyScreen::BindCustomerFields() {
  form_.SetAutoFill(kCode, &customerCodes_);
  form_.Bind(customer::kGLDepartment, record_.department);
  BindPriceGroup(form_, customer::kPriceGroup, record_);
  form_.Bind(customer::kSalesperson, record_.salesperson);
  form_.Bind(customer::kBillingGroup, record_.billingGroup);
  form_.Bind(customer::kFinanceCharge, record_.financeChargeRate);
  form_.Bind(customer::kZoneCode, record_.address.zone);

  codeFields_.Add(CodeKind::kSalesperson, customer::kSalesperson, customer::kSalespersonName);
  form_.OnExit(customer::kSalesperson, [this] {
    codeFields_.ShowDescriptions();
    const bool tracked = SettingsSystemYes(&TagSystemPref::trackSalespeople);
    return tracked ? codeFields_.Check(customer::kSalesperson) : Hook::kContinue;
  });
}

void PartyScreen::BindVendorFields() {
  form_.SetAutoFill(kCode, &vendorCodes_);
  form_.Bind(vendor::kPurchasing, record_.purchasingAccount);
  form_.Bind(vendor::kMemo, record_.memo);
  form_.Bind(vendor::kContractLabor, record_.contractLabor);
  form_.Bind(vendor::kTerritory, record_.territory);
  form_.Bind(vendor::kType, record_.type);

  accountFields_.Add(vendor::kPurchasing, vendor::kPurchasingName);
  form_.SetAutoFill(vendor::kPurchasing, &accountNumbers_);
  form_.OnExit(vendor::kPurchasing, [this] {
    return form_.lastKey() == Key::kF10 ? Hook::kContinue : CheckPurchasingAccount();
  });
}

void PartyScreen::BindBalances() {
  form_.Bind(kBeginningBalance, record_.beginningBalance);
  form_.Bind(kCurrentBalance, record_.currentBalance);
  form_.Bind(traits_.fields.lastTradeDate, record_.lastSaleDate);
  form_.Bind(traits_.fields.lastTradeAmount, record_.lastSaleAmount);
  form_.Bind(kLastPaymentDate, record_.lastPaymentDate);
  form_.Bind(kLastPaymentAmount, record_.lastPaymentAmount);
}

bool PartyScreen::Prepare() {
  using enum InterfaceAccount;
  const bool interfaceIsSet =
      isCustomer() ? InterfaceCheckKinds({kReceivables, kSales, kSalesReturns, kCostOfGoods})
                   : InterfaceCheckKinds({kPayables});
  if (!interfaceIsSet || !UDFLabelFields(traits_.userFields, form_, kUserField) ||
      !userFields_.Open() || !codeFields_.Open() ||
      FileOpenList(accounts_, openInvoices_) != Status::kOk) {
    return false;
  }
  const auto interface = SettingsRead<TagInterface>();
  if (!interface) return false;
  interface_ = *interface;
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
  form_.SetNumber(kCreditAvailable,
                  form_.Number(traits_.fields.creditLimit) - record_.currentBalance);
}

Hook PartyScreen::LookUp() {
  if (form_.field() == kCode) return ShowChosen(LookupCustVend(form_.Text(kCode), file_));
  if (form_.field() == customer::kGLDepartment)
    return LookupDeptIntoField(form_, accounts_, EditAccount);
  if (accountFields_.HasCursor()) return CheckChosenAccount(accountFields_.LookUp());
  return codeFields_.LookUp();
}

Hook PartyScreen::AddOnTheFly() {
  if (form_.field() == customer::kGLDepartment) return AddDepartment();
  if (accountFields_.HasCursor()) return CheckChosenAccount(accountFields_.Edit());
  return form_.field() == traits_.fields.shipVia ? Hook::kRefuse : codeFields_.Edit();
}

Hook PartyScreen::AddDepartment() {
  EditCaller<TagAccount> caller{.record = AcctRecordInit()};
  caller.record.number = form_.Text(customer::kGLDepartment);
  if (EditAccount(caller) != EditResult::kSaved) return Hook::kRefuse;
  const auto department = InterfaceCheckDepartment(caller.record);
  return department ? SetCursorField(form_, *department) : Hook::kRefuse;
}

Hook PartyScreen::CheckChosenAccount(Hook chosen) {
  if (chosen != Hook::kValueSet || form_.field() == traits_.fields.defaultAccount) return chosen;
  const Hook checked =
      form_.field() == vendor::kPurchasing ? CheckPurchasingAccount() : CheckControlAccount();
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
