#include "menus/file/opening/open_commands.h"

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "base/include/records/system_lookups.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "menus/file/convert/convert_company.h"
#include "menus/file/desktop_commands.h"
#include "menus/file/exchange/journal_import.h"
#include "menus/file/opening/company_entry.h"
#include "menus/file/opening/company_open.h"
#include "menus/file/start_up.h"
#include "menus/file/station/station_id.h"

namespace {

enum class Entry { kLoggedIn, kPasswordRefused, kFailed };

// Both loads show their own failures and then serve the defaults.
void PrepareCompany() {
  FileCreateItemDescriptions();
  static_cast<void>(SettingsSystemLoad());
  static_cast<void>(SettingsLookUpsLoad());
}

Entry EnterAtStartUp() {
  PrepareCompany();
  if (!StationCheck()) return Entry::kFailed;
  RefreshCompanyDisplay();
  switch (UserSilentLogin()) {
    case SilentLogin::kAccepted: return Entry::kLoggedIn;
    case SilentLogin::kNotNeeded:
      return UserLoginPrompt() ? Entry::kLoggedIn : Entry::kPasswordRefused;
    default: return Entry::kFailed;
  }
}

// The main loop runs the restore, and then this command again.
void ChainRestore(TagAppState& state) {
  state.nextCommand = state.currentCommand;
  state.currentCommand = CommandId::kBackupRestore;
  state.userLevel = UserLevel::kUnrestricted;
  state.exitCode = 0;
}

}  // namespace

void OpenDefaultCompany() {
  TagAppState& state = AppGetState();
  state.exitCode = kExitRequested;
  state.userLevel = UserLevel::kChecked;
  state.userId = Text<15>();

  Opening opening = CompanyOpenDefault();
  if (opening == Opening::kRestoreFirst) return ChainRestore(state);
  for (; opening == Opening::kOpened; opening = CompanyOpen()) {
    const Entry entry = EnterAtStartUp();
    if (entry == Entry::kFailed) return StartupMarkFailed();
    if (entry == Entry::kLoggedIn) {
      state.exitCode = 0;
      GLTransferAutoImport();
      return;
    }
  }
  if (opening == Opening::kFailed) StartupMarkFailed();
}

void OpenAnotherCompany() {
  TagAppState& state = AppGetState();
  while (true) {
    const TagAppState before = state;
    if (CompanyOpen() != Opening::kOpened) return;
    PrepareCompany();
    // Nobody is logged in to it yet, whoever was to the company before.
    state.userLevel = UserLevel::kChecked;
    state.userId = Text<15>();
    RefreshCompanyDisplay();
    if (UserLoginPrompt()) {
      GLTransferAutoImport();
      return;
    }
    // At once, so that the list's keys go by the rights of the user who is logged in.
    CompanyReturnTo(before);
  }
}

void ConvertOpenCompany() {
  TagAppState& state = AppGetState();
  // The exit code is the outcome. Books that were not converted are not opened: the failure has
  // been shown.
  const Status status = ConvertCompanyWithScreen(state.dataFolder);
  state.exitCode = static_cast<int>(status);
  if (status == Status::kOk && !UserLoginPrompt()) state.exitCode = kExitRequested;
}
