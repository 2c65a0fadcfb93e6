#include <algorithm>

#include "base/include/app_state.h"
#include "base/include/error_dialogs.h"
#include "base/include/records/system_lookups.h"
#include "base/include/router.h"
#include "base/include/settings.h"
#include "base/include/shell.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"

namespace {

constexpr Status kPreImageOpenError{14};
constexpr Status kVariablePageError{54};

// What the user needs to get away from a damaged company, or to mend it.
bool IsRescue(CommandId command, Status failure) {
  const bool damaged = failure == Status::kIoError || failure == Status::kNotRecordFile ||
                       failure == Status::kDamagedRecord || failure == Status::kWrongKindOfFile ||
                       failure == Status::kUnfinishedSave || failure == Status::kPermissionDenied ||
                       failure == kPreImageOpenError || failure == kVariablePageError;
  return damaged && (command == CommandId::kOpenCompany || command == CommandId::kUtilities ||
                     command == CommandId::kBackupRestore);
}

// The commands on the way into a company, which its rights cannot yet be asked about. Every
// other command, the hidden ones too, needs its right.
bool OnTheWayIn(CommandId command) {
  return command >= CommandId::kShowMessage && command <= CommandId::kConvertCompany;
}

bool MayRun(MenuSlot slot, CommandId command) {
  const bool fileMenu = slot == MenuSlot::kFile;
  if (fileMenu && OnTheWayIn(command)) return true;
  const Status loaded = UserLoadPasswords();
  return loaded == Status::kOk ? UserCheckCommandAccess() : fileMenu && IsRescue(command, loaded);
}

// Says whether the command may go on.
bool Prepare(MenuSlot slot, CommandId command) {
  MenuSetRecordFolders();
  if (!MayRun(slot, command) || !CommandNotify(CommandPhase::kBefore, command)) return false;
  // Both show their own failures and then serve the defaults.
  static_cast<void>(SettingsSystemLoad());
  static_cast<void>(SettingsLookUpsLoad());
  return true;
}

// These paint the banner themselves, or may have left no company open.
bool LeavesBannerAlone(const TagAppState& state) {
  return state.currentCommand == CommandId::kOpenDefaultCompany ||
         state.currentCommand == CommandId::kRefreshDesktop ||
         state.nextCommand == CommandId::kOpenDefaultCompany;
}

}  // namespace

void MenuSetRecordFolders() {
  const TagAppState& state = AppGetState();
  RecMgrSetFolders({.program = state.programFolder,
                    .base = state.baseFolder,
                    .dictionary = state.dictionaryFolder,
                    .data = state.dataFolder});
}

Dispatched MenuRunCurrentCommand(MenuSlot slot, std::span<const MenuCommand> commands,
                                 CommandArgs arguments) {
  TagAppState& state = AppGetState();
  if (!Prepare(slot, state.currentCommand)) state.currentCommand = CommandId::kNone;

  const auto row = std::ranges::find(commands, state.currentCommand, &MenuCommand::id);
  state.viewOnly = false;
  state.inTransactionCommand = slot == MenuSlot::kTransactions || slot == MenuSlot::kJournals;
  if (row != commands.end()) row->run(arguments);
  // What the command wrote to the message log is shown now, or it would wait for another command.
  MsgLogClose();
  state.viewOnly = false;
  state.inTransactionCommand = false;

  CommandNotify(CommandPhase::kAfter, state.currentCommand);
  if (!LeavesBannerAlone(state)) ShellShowCompanyBanner();
  return row != commands.end() ? Dispatched::kRan : Dispatched::kNotHandled;
}
