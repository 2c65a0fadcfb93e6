#include <span>

#include "base/edit_accounts/company/periods_page.h"
#include "base/include/address_block.h"
#include "base/include/company_screens.h"
#include "base/include/party_screens.h"
#include "base/include/periods.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/company.h"
#include "base/include/screen.h"
#include "base/include/settings_replace.h"
#include "base/include/shell.h"
#include "base/include/users.h"
#include "layouts/RSEditCompanyId.h"
#include "messages/company.h"
#include "messages/company_settings.h"

namespace {

using namespace layouts::RSEditCompanyId;

Hook ListAddresses() {
  DataFile<TagAltAddress> addresses{FileNo::kCompanyAddresses};
  if (FileOpenList(addresses) == Status::kOk) {
    LookupAltAddress(TagAltAddress::kCompanyOwner, addresses);
  }
  return Hook::kRefuse;
}

class CompanyScreen {
 public:
  CompanyScreen();

  void Run();

 private:
  static constexpr int kPeriodsTab = 1;

  void BindFields();
  void OfferF3On(int field, bool offered);
  Hook Load();
  Hook Save();

  ShellHoldPeriodStatus periodStatusHeld_;
  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  TagCompany company_;
  TagCompany companyRead_;
  TagPeriods periodsRead_;
  PeriodsPage periods_{form_};
};

CompanyScreen::CompanyScreen() {
  BindFields();
  form_.onStart = [this] { return Load(); };
  form_.OnExit(kStateId, [this] {
    if (IsForwardKey(form_.lastKey())) periods_.UnlockUnpostedYears();
    return Hook::kContinue;
  });
  form_.onPageChange = [this](int page) {
    if (page == kPeriodsTab) periods_.UnlockUnpostedYears();
  };
  ConfirmExitOnEscape(form_);

  KeyBarSetup(form_.keys(), 0, Lines::kCompanyInformationKeys);
  form_.keys().Bind(Key::kF3, [this] { return periods_.ToggleCurrentPeriod(); });
  form_.keys().Bind(Key::kShiftF5, ListAddresses);
  form_.keys().Bind(Key::kF10, [this] { return Save(); });
  for (const int field : {kCompanyName, kAddress, kAddressLine2, kCityStateZip, kEMail, kCountry,
                          kPhone1, kPhone2, kFax, kFederalId, kStateId}) {
    OfferF3On(field, false);
  }
  OfferF3On(kNumberOfPeriods, true);
  for (const std::span<const int> column :
       {std::span<const int>(kPeriodName), std::span<const int>(kFirstDay),
        std::span<const int>(kLastDay)}) {
    for (const int field : column) OfferF3On(field, true);
  }
}

// F3 changes the current period, so it is offered only on the fields of the periods.
void CompanyScreen::OfferF3On(int field, bool offered) {
  form_.OnEnter(field, [this, offered] {
    form_.keys().Enable(Key::kF3, offered);
    return Hook::kContinue;
  });
}

void CompanyScreen::BindFields() {
  BindAddress(form_,
              {.name = kCompanyName,
               .address1 = kAddress,
               .address2 = kAddressLine2,
               .cityLine = kCityStateZip,
               .phone1 = kPhone1,
               .phone2 = kPhone2,
               .fax = kFax,
               .email = kEMail,
               .country = kCountry},
              company_.address);
  form_.Bind(kFederalId, company_.federalId);
  form_.Bind(kStateId, company_.stateId);
}

void CompanyScreen::Run() {
  if (FileOpenList(general_) == Status::kOk) ZqFxFormRun(form_);
}

Hook CompanyScreen::Load() {
  const auto company = SettingsRead<TagCompany>(general_);
  if (!company) return Hook::kEndForm;
  // Locked until the screen ends, so that one station at a time edits the periods.
  const auto periods = SettingsRead<TagPeriods>(general_, Lock::kMultiple);
  if (!periods) return Hook::kEndForm;

  company_ = companyRead_ = *company;
  periodsRead_ = *periods;
  form_.Show();
  periods_.Show(*periods);
  return Hook::kContinue;
}

Hook CompanyScreen::Save() {
  if (form_.IsBlank(kCompanyName)) return RefuseAt(form_, kCompanyName, Msg::kCompanyNameIsBlank);
  if (const Hook result = periods_.Accept(); result != Hook::kContinue) return result;

  form_.Collect();
  // The transactions and documents on file are stamped again in the same save, so that none stays
  // in a period that no longer holds its date.
  RecMgrTransaction transaction;
  if (const auto failure = SettingsReplace(general_, SettingsEdit{periodsRead_, periods_.periods()},
                                           SettingsEdit{companyRead_, company_})) {
    return *failure;
  }
  if (!Succeeded(PeriodsRestampFiles(periodsRead_, periods_.periods()))) return Hook::kRefuse;
  transaction.Commit();
  return Hook::kEndForm;
}

}  // namespace

void EditCompanyId() {
  if (UserMayRunCommand(CommandId::kCompanyInformation)) CompanyScreen().Run();
}
