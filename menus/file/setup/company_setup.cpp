#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/settings_replace.h"
#include "base/include/setup_steps.h"
#include "layouts/RSSetupComp.h"
#include "menus/file/setup/party_steps.h"

namespace {

using namespace layouts::RSSetupComp;

class CompanyStep {
 public:
  CompanyStep() {
    TagAddress& address = company_.address;
    form_.Bind(kCompanyName, address.name);
    form_.Bind(kAddress, address.address1);
    form_.Bind(kAddressLine2, address.address2);
    form_.Bind(kCityStateZip, address.cityLine);
    form_.Bind(kCountry, address.country);
    form_.Bind(kPhone1, address.phone1);
    form_.Bind(kPhone2, address.phone2);
    form_.Bind(kFax, address.fax);
    form_.Bind(kFederalId, company_.federalId);
    form_.Bind(kStateId, company_.stateId);
    form_.onStart = [this] {
      if (!Read()) return Hook::kEndForm;
      form_.Show();
      return Hook::kContinue;
    };
    KeyBarSetup(form_.keys());
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() {
    if (FileOpenList(general_) != Status::kOk) return;
    ZqFxFormRun(form_);
    window_.Hide();
    SetupAskStepDone(SetupStep::kCompany, general_);
  }

 private:
  bool Read() {
    const auto company = SettingsRead<TagCompany>(general_);
    company_ = read_ = *company;
    return static_cast<bool>(company);
  }

  Hook Save() {
    form_.Collect();
    return SettingsReplace(general_, SettingsEdit{read_, company_}).value_or(Hook::kEndForm);
  }

  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  TagCompany company_;
  TagCompany read_;
};

}  // namespace

void SetupCompanyInfo() { CompanyStep().Run(); }
