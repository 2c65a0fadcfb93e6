// Who may work in the open company, and what they may do. The controller may do everything, and so
// may anyone while the company has security switched off. Each check reads the files afresh; one
// that cannot read them shows the error box and refuses.
//
//   if (!UserMayRunCommand(CommandId::kTerms)) return;  // the user has been told
#pragma once

#include <cstdint>
#include <string_view>

#include "base/include/commands.h"
#include "platform/recmgr/status.h"
#include "platform/values/password.h"

class RawFile;
struct TagProduct;
struct TagUserRecord;

inline constexpr std::string_view kControllerId = "CONTROLLER";

// The rights that belong to no menu command. The whole table is data/security/functions.txt.
enum class SecurityFunction : int16_t {
  kProgramDate = 1,
  kDeleteCompany = 2,
  kNewCompany = 3,
  kDropIndexes = 12,
  kRecoverFiles = 13,
  kVerifyFiles = 14,
  kTransactionUtility = 15,
  kEditFormFiles = 41,
  kLedgerAutoImport = 154,
  kPrintPackingList = 155,
  kPrintCheckList = 156,
};

// Whether a check tells the user why it refuses.
enum class Refusal { kSilent, kShown };

// The checks. Those without a user id are about the user who is logged in.

// A command that has no security function is refused without a message.
bool UserMayRunCommand(CommandId command, Refusal refusal = Refusal::kShown);
// For dispatchers: the same for the current command, but opening a company always passes.
bool UserCheckCommandAccess();
bool UserHasAccessRight(SecurityFunction function, Refusal refusal = Refusal::kShown);
// About the user named, whoever is logged in; the controller holds every right.
bool UserHasAccessRight(SecurityFunction function, std::string_view userId, Refusal refusal);
// Whether the user is limited to certain warehouses, as is one whose record cannot be read.
bool UserWarehouseRightsOn(Refusal refusal = Refusal::kSilent);
// A blank code is always allowed.
bool UserHasWarehouseRight(std::string_view warehouse, Refusal refusal = Refusal::kShown);
// Every screen that moves stock asks this of each product it moves, commits or counts: the user
// needs the right to the product's warehouse, and is told so.
bool UserMayMoveStockOf(const TagProduct& product, Refusal refusal = Refusal::kShown);

// A company whose preferences or users file cannot be had counts as protected.
bool UserSecurityActive();
// A failed read is shown, and does not count as empty.
bool UserFileIsEmpty(RawFile& users);

// One right in a user's record.
bool UserHoldsRight(const TagUserRecord& user, SecurityFunction function);
void UserSetRight(TagUserRecord& user, SecurityFunction function, bool granted);
void UserSetAllRights(TagUserRecord& user, bool granted);

// The company's passwords are cached; each dispatcher loads them anew. A failure is shown.
Status UserLoadPasswords();
// Slots 0 to 4 are the level passwords of earlier versions.
inline constexpr int kControllerPasswordSlot = 5;
const PasswordField& UserGetPasswordEntry(int slot);

// Logging in. Success sets the access level and the user id of the application state.

// Asks for a user id and password. True when logged in, and at once when security is off.
bool UserLoginPrompt();

enum class LoginAnswer { kAccepted, kSecurityOff, kUnknownUser, kWrongPassword, kUnreadable };
// Logs in without a prompt, and does not tell the user of a refusal.
LoginAnswer CheckSilentUserId(std::string_view userId, std::string_view password);

enum class SilentLogin {
  kNotNeeded,  // no user id was given, or security is off
  kAccepted,
  kRefused,
  kUnreadable
};
// Logs in with what the command line gave, and shows why that failed.
SilentLogin UserSilentLogin();
