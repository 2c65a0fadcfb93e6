// Hands the framework what it needs of this library, as soon as the library is loaded.
#include "base/core/messages/message_file.h"
#include "base/include/help.h"
#include "platform/framework/events.h"
#include "platform/framework/message_box.h"
#include "platform/framework/window.h"
#include "screens/screen_library.h"

namespace {

[[maybe_unused]] const bool kStarted = [] {
  ZqFxScrnLibLoad({ScrnLoadDialogResource, LoadRscString});
  ZqFxSetCommitFailureHandler(MsgCommitFailure);
  ZqFxSetHelpHandler([](int helpId) { HelpShowTopic(helpId); });
  return true;
}();

}  // namespace
