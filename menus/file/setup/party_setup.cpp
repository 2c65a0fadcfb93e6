#include "base/include/account_fields.h"
#include "base/include/account_screens.h"
#include "base/include/address_block.h"
#include "base/include/code_fields.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/party_screens.h"
#include "base/include/records/defaults.h"
#include "base/include/settings.h"
#include "base/include/settings_defaults.h"
#include "base/include/setup_steps.h"
#include "layouts/RSSetupCust.h"
#include "layouts/RSSetupVend.h"
#include "menus/file/setup/party_steps.h"
#include "messages/codes.h"
#include "messages/ledger.h"
#include "messages/parties.h"
#include "messages/party_screens.h"

namespace {

namespace customer = layouts::RSSetupCust;
namespace vendor = layouts::RSSetupVend;
// One body serves both, by the customer's names: a vendor has the same fields but the department.
using namespace layouts::RSSetupCust;
static_assert(vendor::kAccount == kAccount && vendor::kAccountName == kAccountName &&
              vendor::kTaxCode == kTaxCode && vendor::kTaxRate == kTaxRate &&
              vendor::kTerms == kTerms && vendor::kTermsDescription == kTermsDescription &&
              vendor::kBalance == kBalance);

struct StepTraits {
  PartyKind kind;
  SetupStep step;
  CodeKind tax;
  MasterScreenSetup setup;
};

constexpr StepTraits kCustomerStep{PartyKind::kCustomer,
                                   SetupStep::kCustomers,
                                   CodeKind::kSalesTaxRate,
                                   {.layout = customer::kLayoutName,
                                    .code = customer::kCode,
                                    .file = FileNo::kCustomers,
                                    .command = CommandId::kCustomers,
                                    .codeIsBlank = Msg::kCustomerIsBlank,
                                    .askDelete = Msg::kAskDeleteCustomer,
                                    .keys = kKeyLookUp | kKeyAdd,
                                    .extraKeys = Lines::kSetupPartyKeys}};
constexpr StepTraits kVendorStep{PartyKind::kVendor,
                                 SetupStep::kVendors,
                                 CodeKind::kPurchaseTaxRate,
                                 {.layout = vendor::kLayoutName,
                                  .code = vendor::kCode,
                                  .file = FileNo::kVendors,
                                  .command = CommandId::kVendors,
                                  .codeIsBlank = Msg::kVendorIsBlank,
                                  .askDelete = Msg::kAskDeleteVendor,
                                  .keys = kKeyLookUp | kKeyAdd,
                                  .extraKeys = Lines::kSetupPartyKeys}};

// The short form in which customers or vendors are entered one after another.
class PartyStep : public MasterScreen<TagCustVend> {
 public:
  explicit PartyStep(const StepTraits& traits)
      : MasterScreen(traits.setup, std::nullopt), traits_(traits) {
    BindFields();
    accountFields_.Add(kAccount, kAccountName);
    // The account is only checked by the save.
    form_.OnExit(kAccount, [this] {
      accountFields_.ShowNames();
      return Hook::kContinue;
    });
    codeFields_.Add(traits.tax, kTaxCode, kTaxRate);
    codeFields_.Add(CodeKind::kTerms, kTerms, kTermsDescription);
    for (const int field : {kTaxCode, kTerms}) {
      form_.OnExit(field, [=, this] { return CheckRequiredCode(field); });
    }

    KeyBar& keys = form_.keys();
    keys.Remove(Key::kF6);
    keys.Bind(Key::kF5, [this] { return LookUp(); });
    keys.Bind(Key::kF7, [this] { return OpenBalance(); });
    keys.Bind(Key::kF8, [this] {
      return accountFields_.HasCursor() ? accountFields_.Edit() : codeFields_.Edit();
    });
    keys.Bind(Key::kShiftF9, [this] { return OpenDefaults(); });
  }

  void RunStep() {
    Run();
    if (!prepared_) return;
    window_.Hide();
    SetupAskStepDone(traits_.step);
  }

 private:
  bool isCash() const { return record_.accountType == CustVendAccountType::kCash; }

  void BindFields() {
    form_.Bind(kCode, record_.code);
    BindAddress(form_,
                {.name = kName,
                 .contact = kContact,
                 .address1 = kAddress,
                 .address2 = kAddressLine2,
                 .city = kCity,
                 .state = kState,
                 .zip = kZip,
                 .phone1 = kPhone,
                 .fax = kFax,
                 .country = kCountry},
                record_.address);
    form_.Bind(kAccount, record_.controlAccount);
    form_.Bind(kTaxCode, record_.taxCode);
    form_.Bind(kTerms, record_.termsCode);
    form_.Bind(kDepartment, record_.department);
    form_.Bind(kBalance, record_.currentBalance);
  }

  bool Prepare() override {
    prepared_ = FileOpenList(accounts_) == Status::kOk && codeFields_.Open();
    if (prepared_) ReadDefaults();
    return prepared_;
  }

  // Without the defaults a record starts blank; without the interface it keeps their account.
  void ReadDefaults() {
    const PartyLedger& ledger = LedgerOf(traits_.kind);
    defaults_ = {};
    if (SettingsFile general; general.Open()) {
      if (const auto stored = general.Read<TagDefaults>()) defaults_ = *stored.*ledger.defaults;
    }
    if (const auto interface = SettingsRead<TagInterface>()) {
      defaults_.controlAccount = interface->accounts[ledger.controlAccount];
    }
    if (defaults_.priceGroup == PriceGroup{}) CVDefaultsInit(defaults_);
  }

  TagCustVend NewRecord() override { return defaults_; }

  void ShowRecord() override {
    form_.Show();
    accountFields_.ShowNames();
    codeFields_.ShowDescriptions();
  }

  Hook CheckRequiredCode(int field) {
    if (form_.IsBlank(field) && !isCash()) {
      return Refuse(field == kTaxCode ? Msg::kTaxCodeIsBlank : Msg::kTermsCodeIsBlank);
    }
    return codeFields_.Check(field);
  }

  Hook CheckTaxAndTerms() {
    for (const int field : {kTaxCode, kTerms}) {
      if (CheckRequiredCode(field) != Hook::kContinue) return form_.GoTo(field);
    }
    return Hook::kContinue;
  }

  // The codes that a new record takes from the defaults must be on file.
  Hook CheckDefaultCodes() {
    for (const int field : {kTaxCode, kTerms}) {
      if (!form_.IsBlank(field) && codeFields_.Check(field) != Hook::kContinue) {
        return form_.GoTo(field);
      }
    }
    return Hook::kContinue;
  }

  // A record is checked as soon as it is shown.
  Hook LeaveCode() override { return CheckShown(CheckCode()); }
  Hook CheckShown(Hook shown) {
    if (shown == Hook::kRefuse) return shown;
    const Hook checked = isNew() ? CheckDefaultCodes() : CheckTaxAndTerms();
    return checked == Hook::kContinue ? shown : checked;
  }

  Hook CheckDepartment() {
    const auto interface = SettingsRead<TagInterface>();
    if (!interface) return Hook::kRefuse;
    if (traits_.kind != PartyKind::kCustomer ||
        interface->departmentalization != Departmentalization::kByCustomer) {
      return Hook::kContinue;
    }
    if (form_.IsBlank(kDepartment)) return RefuseAt(form_, kDepartment, Msg::kDepartmentIsBlank);
    return InterfaceCheckDepartment(accounts_, record_.department) ? Hook::kContinue
                                                                   : Hook::kRefuse;
  }

  Hook CheckAccount() {
    if (form_.IsBlank(kAccount)) return RefuseAt(form_, kAccount, Msg::kAccountIsBlank);
    const auto account = accountFields_.Require(record_.controlAccount);
    if (account && account->kind == AccountKind::kGeneral) {
      return RefuseAt(form_, kAccount, Msg::kAccountIsGeneral);
    }
    const bool acceptable =
        account && InterfaceRefuseKindAccount(
                       account->number,
                       {LedgerOf(traits_.kind).otherControlAccount, InterfaceAccount::kInventory});
    return acceptable ? Hook::kContinue : form_.GoTo(kAccount);
  }

  Hook CheckRecord() override {
    Hook checked = CheckTaxAndTerms();
    if (checked == Hook::kContinue) checked = CheckDepartment();
    return checked == Hook::kContinue ? CheckAccount() : checked;
  }

  Hook LookUp() {
    if (form_.field() == kCode) {
      return CheckShown(ShowChosen(LookupCustVend(form_.Text(kCode), file_)));
    }
    if (form_.field() == kDepartment) return LookupDeptIntoField(form_, accounts_, EditAccount);
    return accountFields_.HasCursor() ? accountFields_.LookUp() : codeFields_.LookUp();
  }

  Hook OpenBalance() {
    return SaveAndOpen([this] {
      isCash() ? MsgShow(Msg::kNoBalanceForCashType) : EditCVBal(traits_.kind, record_.code);
      return false;
    });
  }

  Hook OpenDefaults() {
    EditCVDefaults(traits_.kind);
    ReadDefaults();
    if (isNew()) {
      form_.Collect();
      const Text<11> typedAccount = record_.controlAccount;
      CustVendTakeDefaults(record_, defaults_);
      record_.address.phone1 = defaults_.address.phone1;
      record_.address.fax = defaults_.address.fax;
      record_.controlAccount = typedAccount;
      ShowRecord();
    }
    return Hook::kContinue;
  }

  const StepTraits& traits_;
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  AccountFields accountFields_{form_, accounts_};
  CodeFields codeFields_{form_};
  TagCustVend defaults_;
  bool prepared_ = false;
};

}  // namespace

void SetupCustomers() { PartyStep(kCustomerStep).RunStep(); }
void SetupVendors() { PartyStep(kVendorStep).RunStep(); }
