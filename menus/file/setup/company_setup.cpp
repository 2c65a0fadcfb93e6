#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/setup_steps.h"
#include "menus/file/setup/party_steps.h"

namespace {

class CompanyStep {
 public:
  CompanyStep() {
    TagAddress& address = company_.address;
    int field = 1;
    const auto bind = [&](auto&... texts) { (form_.Bind(field++, texts), ...); };
    bind(address.name, address.address1, address.address2, address.cityLine, address.country,
         address.phone1, address.phone2, address.fax, company_.federalId, company_.stateId);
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
    company_ = *company;
    return static_cast<bool>(company);
  }

  // The fields go into the record as it now stands, so that its other members are kept.
  Hook Save() {
    if (!Read()) return Hook::kRefuse;
    form_.Collect();
    const Outcome saved = general_.Update(company_);
    if (Succeeded(saved)) return Hook::kEndForm;
    return saved.status() == Status::kChangedByOtherStation ? Hook::kStartOver : Hook::kRefuse;
  }

  SettingsFile general_;
  Window window_{"RSSetupComp"};
  Form form_{window_};
  TagCompany company_;
};

}  // namespace

void SetupCompanyInfo() { CompanyStep().Run(); }
