#include "base/edit_accounts/parties/sub_screens.h"
#include "base/include/account_fields.h"
#include "base/include/account_screens.h"
#include "base/include/code_fields.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/party_screens.h"
#include "base/include/records/defaults.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/settings_defaults.h"
#include "base/include/settings_replace.h"
#include "base/include/users.h"
#include "layouts/RSCustomerDefaults.h"
#include "layouts/RSVendorDefaults.h"
#include "messages/ledger.h"
#include "platform/values/picture.h"

namespace {

using namespace layouts::RSCustomerDefaults;
namespace vendor = layouts::RSVendorDefaults;

// The vendors' layout has the customers' fields but their own, under the same numbers.
static_assert(kCity == vendor::kCity && kState == vendor::kState && kZip == vendor::kZip &&
              kAreaCode == vendor::kAreaCode && kCountry == vendor::kCountry &&
              kAccountType == vendor::kAccountType && kAccount == vendor::kAccount &&
              kAccountName == vendor::kAccountName && kTaxTable == vendor::kTaxTable &&
              kTaxDescription == vendor::kTaxDescription && kTermsTable == vendor::kTermsTable &&
              kTermsDescription == vendor::kTermsDescription &&
              kCreditLimit == vendor::kCreditLimit);

class DefaultsScreen {
 public:
  explicit DefaultsScreen(PartyKind kind)
      : isCustomer_(kind == PartyKind::kCustomer),
        ledger_(LedgerOf(kind)),
        window_(ledger_.defaultsLayout) {
    BindFields();
    accountFields_.Add(kAccount, kAccountName, [](const TagAccount& account) {
      if (account.kind == AccountKind::kGeneral) MsgShow(Msg::kAccountIsGeneral);
      return account.kind != AccountKind::kGeneral;
    });
    codeFields_.Add(CodeKind::kTax, kTaxTable, kTaxDescription);
    codeFields_.Add(CodeKind::kTerms, kTermsTable, kTermsDescription);
    form_.onStart = [this] { return Load(); };
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() {
    if (FileOpenList(accounts_, general_) != Status::kOk || !codeFields_.Open()) return;
    const auto interface = SettingsRead<TagInterface>(general_);
    if (!interface) return;
    interface_ = *interface;
    ZqFxFormRun(form_);
  }

 private:
  TagCustVend& PartOf(TagDefaults& defaults) const { return defaults.*ledger_.defaults; }

  // The vendors' layout lacks the customers' own fields, which so keep their values.
  void BindFields() {
    TagAddress& address = record_.address;
    form_.Bind(kCity, address.city);
    form_.Bind(kState, address.state);
    form_.Bind(kZip, address.zip);
    form_.Bind(
        kAreaCode, [this, &address] { form_.SetText(kAreaCode, address.phone1); },
        [this, &address] {
          address.phone1 = form_.PaddedText(kAreaCode) + EmptyMask(" nnn-nnnn");
          address.fax = address.phone2 = address.phone1;
        });
    form_.Bind(kCountry, address.country);
    form_.Bind(kDepartment, record_.department);
    BindAccountType(form_, kAccountType, record_);
    BindPriceGroup(form_, kPriceGroup, record_);
    form_.Bind(kAccount, record_.defaultAccount);
    form_.Bind(kTaxTable, record_.taxCode);
    form_.Bind(kTermsTable, record_.termsCode);
    form_.Bind(kFinanceCharge, record_.financeChargeRate);
    form_.Bind(kCreditLimit, record_.creditLimit);
  }

  Hook Load() {
    auto defaults = general_.Read<TagDefaults>();
    if (defaults.failed()) MsgFileError(defaults.error());
    if (defaults.missing()) *defaults = BuiltInDefaults();
    if (defaults.failed() || (defaults.missing() && !Succeeded(general_.Save(*defaults)))) {
      return Hook::kEndForm;
    }
    record_ = read_ = PartOf(*defaults);
    form_.Show();
    accountFields_.ShowNames();
    codeFields_.ShowDescriptions();
    return Hook::kContinue;
  }

  Hook LookUp() {
    if (form_.field() == kDepartment) return LookupDeptIntoField(form_, accounts_, EditAccount);
    return accountFields_.HasCursor() ? accountFields_.LookUp() : codeFields_.LookUp();
  }

  Hook Save() {
    form_.Collect();
    if (isCustomer_ && interface_.departmentalization == Departmentalization::kByCustomer &&
        !record_.department.blank() && !InterfaceCheckDepartment(accounts_, record_.department)) {
      return form_.GoTo(kDepartment);
    }
    if (!form_.IsBlank(kAccount) && AcctIsControlAccount(record_.defaultAccount, interface_)) {
      return form_.GoTo(kAccount);
    }
    return SettingsReplacePart(general_, ledger_.defaults, SettingsEdit{read_, record_})
        .value_or(Hook::kEndForm);
  }

  bool isCustomer_;
  const PartyLedger& ledger_;
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  SettingsFile general_;
  Window window_;
  Form form_{window_};
  AccountFields accountFields_{form_, accounts_};
  CodeFields codeFields_{form_};
  TagInterface interface_;
  TagCustVend record_;
  TagCustVend read_;
};

}  // namespace

void EditCVDefaults(PartyKind kind) {
  const CommandId own =
      kind == PartyKind::kCustomer ? CommandId::kCustomerDefaults : CommandId::kVendorDefaults;
  if (UserMayRunCommand(own)) DefaultsScreen(kind).Run();
}
