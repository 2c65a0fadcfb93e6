#include <optional>

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/records/passwords.h"
#include "base/include/records/product.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/user.h"
#include "base/include/settings.h"
#include "base/include/users.h"
#include "keys/users.h"
#include "messages/documents.h"
#include "messages/security.h"
#include "platform/values/strings.h"

namespace {

std::optional<TagPasswords> cachedPasswords;

// Passwords that were never loaded must not pass for blank ones.
bool UserControllerPasswordBlank() {
  return cachedPasswords && !PasswordIsSet(cachedPasswords->controllerPassword);
}

bool RightsApply() {
  return AppGetState().userLevel != UserLevel::kUnrestricted && UserSecurityActive();
}

bool Deny(MessageId reason, Refusal refusal) {
  if (refusal == Refusal::kShown) MsgShow(reason);
  return false;
}

// What the users file says about one user id.
struct Standing {
  bool openToAll = false;  // there are no users, and the controller has no password
  std::optional<TagUserRecord> user;
};

Standing ReadStanding(std::string_view userId, Refusal refusal) {
  DataFile<TagUserRecord> users(FileNo::kUsers);
  if (!Succeeded(users.Open())) return {};
  if (UserControllerPasswordBlank() && UserFileIsEmpty(users)) return {.openToAll = true};

  const auto user = users.Find(userId);
  if (user) return {.user = *user};
  if (user.failed()) MsgFileError(user.error());
  if (user.missing()) Deny(Msg::kUserNotFound, refusal);
  return {};
}

bool CheckRight(SecurityFunction function, std::string_view userId, Refusal refusal) {
  const Standing standing = ReadStanding(userId, refusal);
  if (!standing.user) return standing.openToAll;
  return UserHoldsRight(*standing.user, function) || Deny(Msg::kAccessDenied, refusal);
}

std::optional<SecurityFunction> FunctionOfCommand(CommandId command) {
  DataFile<TagSecurityFunction> functions(FileNo::kSecurityFunctions);
  if (!Succeeded(functions.Open())) return std::nullopt;

  functions.UseKey(SecurityFunctionKey::kCommand);
  const auto function = functions.Find(command);
  if (function.failed()) MsgFileError(function.error());
  if (!function) return std::nullopt;
  return SecurityFunction{*function->id};
}

std::optional<size_t> IndexOf(SecurityFunction function) {
  const int id = static_cast<int>(function);
  if (id < 1 || id > kSecurityFunctionCount) return std::nullopt;
  return id - 1;
}

char StoredRight(bool granted) { return ZqFxCharEncode(granted ? 'Y' : 'N'); }

}  // namespace

bool UserMayRunCommand(CommandId command, Refusal refusal) {
  // These are the way back from damaged books, whose users may be unreadable.
  if (command == CommandId::kBackupRestore || command == CommandId::kUtilities) return true;
  if (!RightsApply()) return true;

  const auto function = FunctionOfCommand(command);
  return function && CheckRight(*function, AppGetState().userId, refusal);
}

bool UserCheckCommandAccess() {
  const CommandId command = AppGetState().currentCommand;
  return command == CommandId::kOpenCompany || command == CommandId::kOpenDefaultCompany ||
         UserMayRunCommand(command);
}

bool UserHasAccessRight(SecurityFunction function, Refusal refusal) {
  return !RightsApply() || CheckRight(function, AppGetState().userId, refusal);
}

// Whoever is logged in, the answer is about the user named.
bool UserHasAccessRight(SecurityFunction function, std::string_view userId, Refusal refusal) {
  if (!UserSecurityActive() || TrimView(userId) == kControllerId) return true;
  return CheckRight(function, userId, refusal);
}

bool UserWarehouseRightsOn(Refusal refusal) {
  if (!RightsApply()) return false;
  const Standing standing = ReadStanding(AppGetState().userId, refusal);
  return standing.user ? standing.user->limitWarehouses.letter != 'N' : !standing.openToAll;
}

bool UserHasWarehouseRight(std::string_view warehouse, Refusal refusal) {
  if (ZqFxStrIsBlank(warehouse) || !UserWarehouseRightsOn(refusal)) return true;

  DataFile<TagWarehouseRight> rights(FileNo::kWarehouseRights);
  if (!Succeeded(rights.Open())) return false;
  const auto right = rights.Find({AppGetState().userId, warehouse});
  return right.missing() ? Deny(Msg::kWarehouseAccessDenied, refusal) : Succeeded(right);
}

bool UserMayMoveStockOf(const TagProduct& product, Refusal refusal) {
  return UserHasWarehouseRight(product.warehouse, Refusal::kSilent) ||
         Deny(Msg::kLineWarehouseDenied, refusal);
}

bool UserSecurityActive() {
  if (FileCheckAccess(FileGetPath(FileNo::kUsers)) == Status::kFileNotFound) return true;
  const auto preferences = SettingsRead<TagSystemPref>();
  return !preferences || preferences->userAccessRights;
}

bool UserFileIsEmpty(RawFile& users) {
  TagUserRecord user;
  const Outcome first = users.Get(Operation::kGetFirst, {}, BytesOf(user));
  if (first.failed()) MsgFileError(first.error());
  return first.missing();
}

bool UserHoldsRight(const TagUserRecord& user, SecurityFunction function) {
  const auto index = IndexOf(function);
  return index && ZqFxCharDecode(user.rights[*index]) == 'Y';
}

void UserSetRight(TagUserRecord& user, SecurityFunction function, bool granted) {
  if (const auto index = IndexOf(function)) user.rights[*index] = StoredRight(granted);
}

void UserSetAllRights(TagUserRecord& user, bool granted) {
  for (char& right : user.rights) right = StoredRight(granted);
}

Status UserLoadPasswords() {
  cachedPasswords.reset();
  SettingsFile general;
  if (const Outcome opened = general.Open(); !Succeeded(opened)) return opened.status();

  const auto passwords = SettingsRead<TagPasswords>(general);
  if (passwords) cachedPasswords = *passwords;
  return passwords.status();
}

const PasswordField& UserGetPasswordEntry(int slot) {
  static constexpr PasswordField kNone;
  if (!cachedPasswords || slot < 0 || slot > kControllerPasswordSlot) return kNone;
  return slot == kControllerPasswordSlot ? cachedPasswords->controllerPassword
                                         : cachedPasswords->levelPasswords[slot];
}
