#include <optional>

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/users.h"
#include "layouts/RSGetUserPassword.h"
#include "messages/security.h"
#include "platform/framework/application.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSGetUserPassword;

using UsersFile = DataFile<TagUserRecord>;

// Readies the passwords and the users file. An answer means that there is nobody to check.
std::optional<LoginAnswer> PrepareLogin(UsersFile& users) {
  if (UserLoadPasswords() != Status::kOk) return LoginAnswer::kUnreadable;
  const auto preferences = SettingsRead<TagSystemPref>();
  if (!preferences) return LoginAnswer::kUnreadable;
  if (!preferences->userAccessRights) return LoginAnswer::kSecurityOff;
  if (!Succeeded(users.Open())) return LoginAnswer::kUnreadable;
  return std::nullopt;
}

LoginAnswer Admit(const PasswordField& stored, std::string_view password, UserLevel level,
                  const Text<15>& userId) {
  if (!PasswordCheck(stored, password)) return LoginAnswer::kWrongPassword;
  AppGetState().userLevel = level;
  AppGetState().userId = userId;
  return LoginAnswer::kAccepted;
}

Result<LoginAnswer> LogIn(UsersFile& users, std::string_view userId, std::string_view password) {
  if (TrimView(userId) == kControllerId) {
    return Admit(UserGetPasswordEntry(kControllerPasswordSlot), password, UserLevel::kUnrestricted,
                 {});
  }
  if (ZqFxStrIsBlank(userId)) return LoginAnswer::kUnknownUser;

  const auto user = users.Find(userId);
  if (user.failed()) return user.error();
  if (!user) return LoginAnswer::kUnknownUser;
  return Admit(user->password, password, UserLevel::kChecked, user->userId);
}

class LoginPrompt {
 public:
  explicit LoginPrompt(UsersFile& users);

  bool Run();

 private:
  static constexpr int kMostAttempts = 5;

  Hook Check();
  Hook RefusePassword();
  static Hook AskToLeave();

  UsersFile& users_;
  Window window_{kLayoutName};
  Form form_{window_};
  int failures_ = 0;
  bool accepted_ = false;
};

LoginPrompt::LoginPrompt(UsersFile& users) : users_(users) {
  KeyBarSetup(form_.keys());
  form_.keys().Remove(Key::kF2);
  form_.keys().Bind(Key::kF10, [this] { return Check(); });
  form_.OnExit(kPassword,
               [this] { return IsBackwardKey(form_.lastKey()) ? Hook::kContinue : Check(); });
  form_.onEscape = AskToLeave;
}

bool LoginPrompt::Run() {
  const auto& station = AppGetState().stationId;
  if (station != TagAppState().stationId) form_.SetText(kUserID, station);
  ZqFxFormRun(form_);
  return accepted_;
}

Hook LoginPrompt::Check() {
  if (form_.IsBlank(kUserID)) return form_.GoTo(kUserID);

  const auto answer = LogIn(users_, form_.Text(kUserID), form_.Text(kPassword));
  if (!answer) return Refuse(answer.error());
  if (*answer == LoginAnswer::kUnknownUser) return RefuseAt(form_, kUserID, Msg::kUserNotFound);
  if (*answer == LoginAnswer::kWrongPassword) return RefusePassword();
  accepted_ = true;
  return Hook::kEndForm;
}

Hook LoginPrompt::RefusePassword() {
  if (++failures_ == kMostAttempts) {
    MsgShow(Msg::kTooManyWrongPasswords);
    return form_.EndWith(Key::kEsc);
  }
  form_.SetText(kPassword, "");
  return RefuseAt(form_, kPassword, Msg::kWrongPassword);
}

Hook LoginPrompt::AskToLeave() {
  constexpr int kTryAgain = 1;
  const int answer = ZqFxMsgBoxLines({.lines = {"You must enter a valid User Id followed by a",
                                                "valid Password to enter this company's records."},
                                      .buttons = {"OK", "Cancel"},
                                      .icon = BoxIcon::kWarning});
  return answer == kTryAgain ? Hook::kContinue : Hook::kEndForm;
}

SilentLogin Fail(SilentLogin result, std::string_view reason) {
  ZqFxMessageBox(reason, BoxIcon::kError);
  return result;
}

}  // namespace

bool UserLoginPrompt() {
  UsersFile users(FileNo::kUsers);
  if (const auto answer = PrepareLogin(users)) return answer == LoginAnswer::kSecurityOff;
  return LoginPrompt(users).Run();
}

LoginAnswer CheckSilentUserId(std::string_view userId, std::string_view password) {
  UsersFile users(FileNo::kUsers);
  if (const auto answer = PrepareLogin(users)) return *answer;
  const auto answer = LogIn(users, userId, password);
  return answer ? *answer : LoginAnswer::kUnreadable;
}

SilentLogin UserSilentLogin() {
  const CommandLine& line = ZqFxAppObject();
  if (ZqFxStrIsBlank(line.userId)) return SilentLogin::kNotNeeded;

  // As the prompt's field takes it.
  switch (CheckSilentUserId(ToUpper(line.userId), line.password)) {
    case LoginAnswer::kAccepted: return SilentLogin::kAccepted;
    case LoginAnswer::kSecurityOff: return SilentLogin::kNotNeeded;
    case LoginAnswer::kUnknownUser:
      return Fail(SilentLogin::kRefused, "Invalid user id. Please try again.");
    case LoginAnswer::kWrongPassword:
      return Fail(SilentLogin::kRefused, "Invalid user password. Please try again.");
    case LoginAnswer::kUnreadable: break;
  }
  return Fail(SilentLogin::kUnreadable,
              "Unexpected error while validating user id and password. Please try again.");
}
