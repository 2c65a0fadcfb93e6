#include "app/main_loop.h"

#include <utility>

#include "base/include/app_state.h"
#include "base/include/calculator.h"
#include "base/include/shell.h"
#include "base/include/users.h"
#include "messages/common.h"
#include "platform/framework/application.h"
#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/framework/main_window.h"
#include "platform/framework/message_box.h"
#include "platform/framework/process.h"
#include "platform/help_menu/help_menu.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kHelpModules = 479;

bool ExitRequested() { return AppGetState().exitCode == kExitRequested; }

bool OpensCompany(CommandId command) {
  return command == CommandId::kOpenDefaultCompany || command == CommandId::kConvertCompany;
}

// A handler chains to these without wanting to be run again first.
bool RunsDirectlyNext(CommandId command) {
  return OpensCompany(command) || command == CommandId::kOpenCompany || command == CommandId::kExit;
}

bool IsAboutKey(Key key) {
  return key == Key::kShiftF10 || key == CtrlKey('B') || key == CtrlKey('U') || key == CtrlKey('V');
}

CommandId AppKeyToCommand(Key key) {
  if (IsAboutKey(key)) return CommandId{kHelpMenuAbout};
  switch (key) {
    case Key::kEsc: return CommandId::kAskExit;
    case Key::kF1: return CommandId::kHelpTopic;
    case Key::kF4: return CommandId::kProgramDate;
    case Key::kShiftF1: return CommandId::kHelpIndex;
    default: return CommandId::kNone;
  }
}

// Any command may have changed these.
void ShowSession() {
  const TagAppState& state = AppGetState();
  ZqFxSetDataFolder(state.dataFolder);
  ZqFxAppSettings().Set(DisplaySlot::kUserId, state.userId);
  ZqFxAppSettings().Set(DisplaySlot::kDate, ZqFxDateToText(state.programDate));
}

// The bar is on only here, so that no command starts while another runs.
CommandId WaitForCommand() {
  ShowSession();
  ZqFxMenuBarEnable(true);
  const DesktopEvent event = ZqFxEventGet();
  ZqFxMenuBarEnable(false);

  AppGetState().fromMenu = event.key == Key::kMenuPick;
  if (event.key == Key::kMenuPick) return CommandId{event.command};
  if (event.key == Key::kShiftF2) CalculatorPopup();
  return AppKeyToCommand(event.key);
}

}  // namespace

void MainLoop::Run() {
  while (RunPass()) continue;
}

bool MainLoop::RunPass() {
  TagAppState& state = AppGetState();
  state.currentCommand = CommandId::kNone;
  pending_ = TakePendingCommand();
  const bool goesOn = RunCommand(pending_ != CommandId::kNone ? pending_ : WaitForCommand());

  // What a stopped chain left behind must not be taken for the next command's doing.
  state.currentCommand = CommandId::kNone;
  state.nextCommand = CommandId::kNoChain;
  state.exitCode = 0;
  return goesOn && !ZqFxAppIsEmbedded();
}

bool MainLoop::OpenCompany() {
  Dispatch(CommandId::kOpenDefaultCompany);
  return !ExitRequested();
}

bool MainLoop::RunStartUpChain() {
  CommandId& current = AppGetState().currentCommand;
  if (current != CommandId::kEasySetup && current != CommandId::kBackupRestore) {
    current = CommandId::kNone;
  }
  return RunChain(true) == ChainEnd::kDone;
}

CommandId MainLoop::TakePendingCommand() {
  if (!ZqFxAppAutoRun() || ZqFxAppPendingCommand() == 0) return CommandId::kNone;
  ZqFxAppSetAutoRun(false);
  AppGetState().fromMenu = true;
  ShowSession();
  return CommandId{ZqFxAppPendingCommand()};
}

bool MainLoop::RunCommand(CommandId command) {
  if (command == CommandId::kExit) return !ZqFxAppConfirmExit();
  if (command == CommandId::kNone || AppRunSibling(command)) return true;

  if (Dispatch(command) == Dispatched::kNotHandled && command == pending_) {
    pendingCommandFailed_ = true;
  }
  // After Esc on the desktop the user has just been asked.
  if (ExitRequested()) return command != CommandId::kAskExit && !ZqFxAppConfirmExit();
  return RunChain(false) != ChainEnd::kLeaveProgram;
}

// A handler that wants another command run first makes that the current one and itself the next.
MainLoop::ChainEnd MainLoop::RunChain(bool startingUp) {
  TagAppState& state = AppGetState();
  while (state.nextCommand != CommandId::kNoChain) {
    if (startingUp || !RunsDirectlyNext(state.nextCommand)) {
      AppDispatchCurrent();
      if (ExitRequested()) return ChainEnd::kStopped;
    }
    const CommandId next = std::exchange(state.nextCommand, CommandId::kNoChain);
    Dispatch(next);
    if (ExitRequested()) return OpensCompany(next) ? ChainEnd::kLeaveProgram : ChainEnd::kStopped;
  }

  // Creating a company asks for Easy Setup by leaving it as the current command.
  if (state.currentCommand == CommandId::kEasySetup && lastDispatched_ != CommandId::kEasySetup) {
    AppDispatchCurrent();
  }
  return ExitRequested() ? ChainEnd::kLeaveProgram : ChainEnd::kDone;
}

Dispatched MainLoop::AppDispatchCurrent() {
  const CommandId command = lastDispatched_ = AppGetState().currentCommand;
  Dispatched result = Dispatched::kNotHandled;
  if (MenuRoutesCommand(command)) {
    const CommandArgs arguments = ZqFxAppObject().arguments;
    result = router_(command, command == pending_ ? arguments : CommandArgs());
  } else if (HelpMenuCommand(static_cast<int>(command))) {
    result = Dispatched::kRan;
  }
  ZqFxEndCommand();
  return result;
}

Dispatched MainLoop::Dispatch(CommandId command) {
  AppGetState().currentCommand = command;
  return AppDispatchCurrent();
}

bool MainLoop::AppRunSibling(CommandId command) {
  const auto path = ModulesProgramPath(command);
  if (!path) return true;
  if (path->empty()) return false;
  // Each program of the Modules menu needs its right, as the menus' commands do.
  if (UserLoadPasswords() != Status::kOk || !UserMayRunCommand(command)) {
    if (command == pending_) pendingCommandFailed_ = true;
    return true;
  }

  const StartResult result = ZqFxFileAccess(*path)
                                 ? StartProgram({.path = *path, .folder = PathFolder(*path)})
                                 : StartResult::kNoSuchFolder;
  if (result == StartResult::kStarted) {
    Dispatch(CommandId::kRefreshDesktop);
  } else if (result == StartResult::kNoSuchFolder) {
    AppGetState().pendingMessage = Msg::kProgramNotInstalled;
    AppGetState().messageHelpId = kHelpModules;
    Dispatch(CommandId::kShowMessage);
  } else {
    ZqFxMessageBox(*path + " could not be started. Check that it is a program that you may run.",
                   BoxIcon::kInformation);
  }
  return true;
}
