#include "menus/file/desktop_commands.h"

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/shell.h"
#include "messages/common.h"

void ShowPendingMessage() {
  const TagAppState& state = AppGetState();
  MsgShow(state.pendingMessage, state.messageHelpId != 0 ? state.messageHelpId : kOwnHelp);
}

void RefreshCompanyDisplay() {
  ShellRefreshDesktop();
  ShellShowCompanyBanner();
  ShellShowPeriodStatus();
}

void AskExit() {
  if (MsgConfirm(Msg::kAskExitProgram)) AppGetState().exitCode = kExitRequested;
}
