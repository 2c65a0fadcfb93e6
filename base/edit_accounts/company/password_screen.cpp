#include "base/core/security/password_entry.h"
#include "base/include/app_state.h"
#include "base/include/company_screens.h"
#include "base/include/records/passwords.h"
#include "base/include/records/station.h"
#include "base/include/screen.h"
#include "base/include/settings_replace.h"
#include "base/include/special_lookups.h"
#include "base/include/users.h"
#include "layouts/RSEditPassword.h"
#include "messages/security.h"

namespace {

using namespace layouts::RSEditPassword;

Hook ListStations() {
  LookupPrinter({});
  return Hook::kRefuse;
}

class PasswordScreen {
 public:
  PasswordScreen();

  void Run();

 private:
  Hook Load();
  Hook Save();

  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  PasswordEntry password_{form_, kControllerPassword, kConfirmPassword};
  TagPasswords read_;
  bool wasBlank_ = false;
};

PasswordScreen::PasswordScreen() {
  form_.onStart = [this] { return Load(); };
  ConfirmExitOnEscape(form_);
  KeyBarSetup(form_.keys(), kKeyLookUp);
  form_.keys().SetCaption(Key::kF5, "Stations");
  form_.keys().Bind(Key::kF5, ListStations);
  form_.keys().Bind(Key::kF10, [this] { return Save(); });
}

void PasswordScreen::Run() {
  if (FileOpenList(general_) == Status::kOk) ZqFxFormRun(form_);
}

Hook PasswordScreen::Load() {
  const auto passwords = SettingsRead<TagPasswords>(general_);
  if (!passwords) return Hook::kEndForm;
  read_ = *passwords;
  password_.Show(passwords->controllerPassword);
  wasBlank_ = password_.blank();
  return Hook::kContinue;
}

Hook PasswordScreen::Save() {
  if (!password_.Confirm()) return Hook::kRefuse;
  // Whoever logs in as the controller while security is on needs a password for it.
  if (password_.blank() && UserSecurityActive()) {
    return RefuseAt(form_, kControllerPassword, Msg::kControllerPasswordNeeded);
  }

  TagPasswords passwords = read_;
  passwords.controllerPassword = password_.Value();
  if (const auto failure = SettingsReplace(general_, SettingsEdit{read_, passwords})) {
    return *failure;
  }

  // Whoever sets the first password while security is on is the controller, and must not be
  // locked out by it. With security off the rights follow it as it stands, when it is turned on.
  if (wasBlank_ && !password_.blank() && UserSecurityActive()) {
    AppGetState().userLevel = UserLevel::kUnrestricted;
  }
  return Hook::kEndForm;
}

}  // namespace

void EditPassword() {
  if (UserMayRunCommand(CommandId::kPasswords)) PasswordScreen().Run();
}
