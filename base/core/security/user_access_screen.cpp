#include <fmt/core.h>

#include <algorithm>

#include "base/business/inventory/warehouse_rights.h"
#include "base/core/security/password_entry.h"
#include "base/include/company_screens.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/users.h"
#include "layouts/RSEditUserAccess.h"
#include "messages/common.h"
#include "messages/security.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSEditUserAccess;

bool HoldsAnyRight(const TagUserRecord& user) {
  for (int16_t id = 1; id <= kSecurityFunctionCount; ++id) {
    if (UserHoldsRight(user, SecurityFunction{id})) return true;
  }
  return false;
}

bool ConfirmUserWithoutRights(std::string_view userId) {
  constexpr int kYes = 1;
  const int answer =
      ZqFxMsgBoxLines({.lines = {fmt::format("No access rights have been granted for {}.", userId),
                                 "Do you want to process User ID"},
                       .buttons = {"Yes", "No"},
                       .icon = BoxIcon::kQuestion});
  if (answer == kYes) return true;
  ZqFxMessageBox(
      "Click Edit User Permits to assign access rights\n"
      "or enter a User Id in the Copy from User field.",
      BoxIcon::kError);
  return false;
}

class UserAccessScreen {
 public:
  UserAccessScreen();

  void Run();

 private:
  Hook StartOver();
  void Show(const TagUserRecord& user, bool onFile);
  Hook LoadUser();
  Hook CopyRights();
  Hook LookUp();
  Hook PickWarehouses();
  Hook Delete();
  Hook Save();
  Outcome DeleteWithWarehouses();
  Outcome WriteWithWarehouses();

  DataFile<TagUserRecord> users_{FileNo::kUsers};
  CWhseUserRights warehouses_;
  Window window_{kLayoutName};
  Form form_{window_};
  PasswordEntry password_{form_, kPassword, kConfirmPassword};
  TagUserRecord user_;
  bool onFile_ = false;  // then the user is the file's current record, and locked
};

UserAccessScreen::UserAccessScreen() {
  form_.Bind(kLimitWarehouses, user_.limitWarehouses);
  form_.onStart = [this] { return StartOver(); };
  form_.OnExit(kUserID, [this] { return LoadUser(); });
  form_.OnExit(kCopyFromUser, [this] { return CopyRights(); });
  ConfirmExitOnEscape(form_);

  KeyBar& keys = form_.keys();
  KeyBarSetup(keys, kKeyLookUp | kKeyDelete, Lines::kUserAccessKeys);
  keys.Bind(Key::kF3, [this] { return LookupUserPermits(user_) ? Save() : Hook::kRefuse; });
  keys.Bind(Key::kF5, [this] { return LookUp(); });
  keys.Bind(Key::kF6, [this] { return Delete(); });
  keys.Bind(Key::kF7, [this] { return PickWarehouses(); });
  keys.Bind(Key::kF10, [this] { return Save(); });
}

void UserAccessScreen::Run() {
  if (FileOpenList(users_) == Status::kOk && warehouses_.OpenRights()) ZqFxFormRun(form_);
}

Hook UserAccessScreen::StartOver() {
  users_.Unlock();
  form_.SetText(kUserID, "");
  Show({}, false);
  return Hook::kContinue;
}

void UserAccessScreen::Show(const TagUserRecord& user, bool onFile) {
  user_ = user;
  onFile_ = onFile;
  warehouses_.SetUser(user.userId);
  password_.Show(user.password);
  form_.SetText(kCopyFromUser, "");
  form_.Show();
  form_.keys().Enable(Key::kF6, onFile);
}

Hook UserAccessScreen::LoadUser() {
  const std::string userId = form_.Text(kUserID);
  if (userId.empty()) return Refuse(Msg::kFieldIsBlank);
  if (TrimView(userId) == kControllerId) return Refuse(Msg::kUserIdIsReserved);
  // Merely passing through the field must not undo what has been entered.
  if (user_.userId == userId) return Hook::kContinue;

  users_.Unlock();
  auto user = users_.Find(userId, Lock::kMultiple);
  if (user.missing()) {
    user->userId = userId;
    UserSetAllRights(*user, false);
  }
  Show(*user, static_cast<bool>(user));
  return user.failed() ? Refuse(user.error()) : Hook::kContinue;
}

Hook UserAccessScreen::CopyRights() {
  if (form_.IsBlank(kCopyFromUser)) return Hook::kContinue;

  const auto other = users_.Peek(form_.Text(kCopyFromUser));
  if (other.missing()) return Refuse(Msg::kUserNotFound);
  if (!other) return Refuse(other.error());
  std::ranges::copy(other->rights, user_.rights);
  return Hook::kContinue;
}

Hook UserAccessScreen::LookUp() {
  const int field = form_.field();
  if (field != kUserID && field != kCopyFromUser) return Hook::kRefuse;

  const auto chosen = LookupUser(form_.Text(field), users_, {.keepPosition = true});
  if (!chosen) return Hook::kRefuse;
  form_.SetText(field, chosen->userId);
  const Hook checked = field == kUserID ? LoadUser() : CopyRights();
  return checked == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
}

Hook UserAccessScreen::PickWarehouses() {
  warehouses_.PickWarehouses();
  return Hook::kRefuse;
}

Hook UserAccessScreen::Delete() {
  if (!MsgConfirm(Msg::kAskDeleteUser)) return Hook::kRefuse;
  if (const Outcome deleted = DeleteWithWarehouses(); !deleted) MsgFileError(deleted.error());
  return Hook::kStartOver;
}

Hook UserAccessScreen::Save() {
  if (!password_.Confirm()) return form_.GoTo(kConfirmPassword);
  if (!HoldsAnyRight(user_) && !ConfirmUserWithoutRights(user_.userId)) return Hook::kRefuse;

  form_.Collect();
  user_.password = password_.Value();
  if (const Outcome written = WriteWithWarehouses(); !written) MsgFileError(written.error());
  return Hook::kStartOver;
}

Outcome UserAccessScreen::DeleteWithWarehouses() {
  RecMgrTransaction transaction;
  Outcome outcome = warehouses_.DeleteUserRights();
  if (outcome) outcome = users_.Delete();
  if (outcome) transaction.Commit();
  return outcome;
}

Outcome UserAccessScreen::WriteWithWarehouses() {
  RecMgrTransaction transaction;
  Outcome outcome = warehouses_.SaveMarks();
  if (outcome) outcome = onFile_ ? users_.Update(user_) : users_.Insert(user_);
  if (outcome) transaction.Commit();
  return outcome;
}

}  // namespace

void UserAccessEdit() {
  if (UserMayRunCommand(CommandId::kUserAccessRights)) UserAccessScreen().Run();
}
