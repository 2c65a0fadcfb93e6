#include "menus/file/start_up.h"

#include <fmt/core.h>

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "platform/framework/message_box.h"
#include "platform/values/calendar.h"

void StartupMarkFailed() { AppGetState().startupFailed = true; }

bool StartupFailed() { return AppGetState().startupFailed; }

bool StartupCheckBaseFiles() {
  TagAppState& state = AppGetState();
  state.startupFailed = false;
  state.exitCode = kExitRequested;
  state.today = state.programDate = ZqFxDateToday();
  ZqFxDateSetCurrent(state.today);

  const Presence presence = FilesCheckBaseFolder(state.baseFolder);
  if (presence) return true;
  ZqFxMsgBoxText(fmt::format(" A file is missing from the Quillet BASE subdirectory : {} ",
                             FileGetName(presence.missing)));
  return false;
}
