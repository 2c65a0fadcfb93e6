// The one screen of customers and vendors.
#pragma once

#include "base/include/account_fields.h"
#include "base/include/auto_lookup.h"
#include "base/include/code_fields.h"
#include "base/include/master_screen.h"
#include "base/include/parties.h"
#include "base/include/records/vendor_1099.h"
#include "base/include/user_fields.h"

// What differs between the twins.
struct PartyTraits {
  PartyKind kind;
  MasterScreenSetup setup;
  UDFEntity userFields;

  // The fields of the Account page that both have.
  int defaultAccount;
  int controlAccount;
  int tax;  // the description of this and the next is the field after it
  int terms;
  int message;
  int shipVia;
  int creditLimit;

  MessageId accountsAreEqual;
  MessageId controlAccountIsFixed;
  MessageId differenceAsControl;
  MessageId askChangeType;
  MessageId hasOpenInvoices;
};

class PartyScreen : public MasterScreen<TagCustVend> {
 public:
  PartyScreen(const PartyTraits& traits, OptionalCaller<TagCustVend> caller);

 private:
  enum Field {
    kName = 2,
    kContact,
    kAddress1,
    kAddress2,
    kEmail,
    kCity,
    kState,
    kZip,
    kTaxId,
    kPhone1,
    kPhone2,
    kFax,
    kCountry,
    kAccountType,

    kDepartment = 16,
    kPriceGroup = 24,
    kSalesperson,
    kBillingGroup,
    kFinanceCharge = 28,
    kZone,

    kPurchasingAccount = 33,
    kMemo = 38,
    kContractLabor,
    kTerritory = 41,
    kVendorType = 43,

    kFirstUserField = 57,
    kFirstUserDate = 67,
    kSecondUserDate,

    kBeginningBalance,
    kThisPeriod,
    kCurrentBalance,
    kCreditAvailable,
    kLastSaleDate,
    kLastSaleAmount,
    kLastPaymentDate,
    kLastPaymentAmount,

    kDefaultAccountName,
    kControlAccountName,
    kPurchasingAccountName,
    kSalespersonName,
  };

  bool isCustomer() const { return traits_.kind == PartyKind::kCustomer; }
  CustVendAccountType shownAccountType() const;

  // party_screen.cpp
  void BindAddressPage();
  void BindAccountPage();
  void BindCustomerFields();
  void BindVendorFields();
  void BindBalances();
  bool Prepare() override;
  TagCustVend NewRecord() override;
  void OnRecordLoaded() override { userFields_.Load(record_.code); }
  void ShowRecord() override;
  void ShowCreditAvailable();
  Hook LookUp();
  Hook AddOnTheFly();
  Hook AddDepartment();
  Hook CheckChosenAccount(Hook chosen);

  // party_checks.cpp
  bool HasOpenInvoices();
  bool IsDetailAccount(int field);
  bool DefaultAccountIsAcceptable();
  Hook CheckControlAccount();
  Hook CheckDefaultAccount();
  Hook CheckPurchasingAccount();
  Hook CheckDepartment();
  Hook CheckAccounts();
  Hook CheckCodes();
  Hook ConfirmTypeChange();
  Hook CheckRecord() override;
  Outcome WriteCompanions() override { return userFields_.Save(record_.code); }
  Hook CheckDelete() override;
  Hook OnDeleteAgreed() override;
  Outcome DeleteCompanions() override;
  void OnDeleted() override;

  // party_keys.cpp
  void BindKeys();
  void UpdateKeyStates();
  Hook OpenHistory();
  Hook OpenAddresses();
  Hook OpenBalance();
  Hook OpenNote();
  Hook ChooseNoteFile();
  Hook Dial();
  Hook OpenDefaults();
  Hook ListTransactions();
  Hook PrintBackorders();
  Hook EnterInvoice();

  const PartyTraits& traits_;
  const PartyLedger& ledger_;
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  DataFile<TagOpenInvoice> openInvoices_;
  DataFile<TagVendor1099> payments1099_{FileNo::kVendor1099Payments};
  CZqUDFDCV userFields_;
  AutoLookupCustomer customerCodes_{&file_};
  AutoLookupVendor vendorCodes_{&file_};
  AutoLookupAccount accountNumbers_{&accounts_};
  AccountFields accountFields_{form_, accounts_};
  CodeFields codeFields_{form_};
  TagInterface interface_;
  TagCustVend defaults_;
  bool deletes1099Payments_ = false;
};
