#include "menus/file/utilities/utility_run.h"

#include "base/include/error_dialogs.h"
#include "base/include/messages.h"
#include "messages/utilities.h"
#include "platform/framework/events.h"

bool UtilityRun::UtilityCheckBreak() {
  if (stopped_) return true;
  if (!ZqFxPollEscape()) return false;
  constexpr int kYes = 2;
  if (MsgAsk(Msg::kAskStopUtility, {.buttons = "No,Yes", .defaultButton = 1}) != kYes) return false;
  stopped_ = true;
  completing_ = std::make_unique<ProgressWindow>("Completing current file");
  return true;
}

void UtilityRun::Log(std::string_view text) {
  MsgLogOpen();
  MsgLogWrite(text);
}
