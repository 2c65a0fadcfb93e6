#include "menus/file/start_up.h"

#include <fmt/core.h>

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "platform/framework/message_box.h"
#include "platform/values/calendar.h"

namespace {

bool startupFailed = false;

}  // namespace

void StartupMarkFailed() { startupFailed = true; }

bool StartupFailed() { return startupFailed; }

bool StartupCheckBaseFiles() {
  startupFailed = false;
  TagAppState& state = AppGetState();
  state.exitCode = kExitRequested;
  state.today = state.programDate = ZqFxDateToday();
  ZqFxDateSetCurrent(state.today);

  const Presence presence = FilesCheckBaseFolder(state.baseFolder);
  if (presence) return true;
  ZqFxMsgBoxText(fmt::format(" A file is missing from the Quillet BASE subdirectory : {} ",
                             FileGetName(presence.missing)));
  return false;
}
