// The one screen of customers and vendors.
#pragma once

#include <span>

#include "base/include/account_fields.h"
#include "base/include/auto_lookup.h"
#include "base/include/code_fields.h"
#include "base/include/master_screen.h"
#include "base/include/parties.h"
#include "base/include/records/vendor_1099.h"
#include "base/include/user_fields.h"
#include "layouts/PartyAddressPage.h"
#include "layouts/PartyCustomPage.h"
#include "layouts/RSEditCustomer.h"
#include "layouts/RSEditVendor.h"

// What differs between the twins.
struct PartyTraits {
  PartyKind kind;
  MasterScreenSetup setup;
  UDFEntity userFields;

  // The fields that both layouts have, under numbers or names of their own.
  struct Fields {
    int defaultAccount;
    int defaultAccountName;
    int controlAccount;
    int controlAccountName;
    int tax;
    int taxDescription;
    int terms;
    int termsDescription;
    int message;
    int shipVia;
    int creditLimit;
    int lastTradeDate;  // of the last sale or purchase
    int lastTradeAmount;
  } fields;

  MessageId accountsAreEqual;
  MessageId controlAccountIsFixed;
  MessageId differenceAsControl;
  MessageId askChangeType;
  MessageId hasOpenInvoices;
  std::span<const FileNo> documents;
  MessageId hasDocuments;
};

// The fields that both layouts have under one number and name; party_screen.cpp checks that the
// vendor's agree.
namespace party_fields {
using namespace layouts::PartyAddressPage;
using namespace layouts::PartyCustomPage;
using layouts::RSEditCustomer::kAccountType;
using layouts::RSEditCustomer::kBeginningBalance;
using layouts::RSEditCustomer::kCode;
using layouts::RSEditCustomer::kCreditAvailable;
using layouts::RSEditCustomer::kCurrentBalance;
using layouts::RSEditCustomer::kLastPaymentAmount;
using layouts::RSEditCustomer::kLastPaymentDate;
using layouts::RSEditCustomer::kName;
using layouts::RSEditCustomer::kThisPeriod;
}  // namespace party_fields

class PartyScreen : public MasterScreen<TagCustVend> {
 public:
  PartyScreen(const PartyTraits& traits, OptionalCaller<TagCustVend> caller);

 private:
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
  bool HasOpenDocuments();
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
  Hook MailMerge();
  Hook OpenHistory();
  Hook OpenAddresses();
  Hook OpenBalance();
  Hook OpenNote();
  Hook ChooseNoteFile();
  Hook ChangeCode();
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
  AutoLookupCustomer customerCodes_{file_};
  AutoLookupVendor vendorCodes_{file_};
  AutoLookupAccount accountNumbers_{accounts_};
  AccountFields accountFields_{form_, accounts_};
  CodeFields codeFields_{form_};
  TagInterface interface_;
  TagCustVend defaults_;
  bool deletes1099Payments_ = false;
};
