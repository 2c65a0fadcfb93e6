#include "platform/framework/application.h"

#include <utility>

#include "platform/framework/desktop/desktop_state.h"
#include "platform/values/strings.h"

namespace {

struct Application {
  AppIdentity identity{.title = "Quillet Accounting"};
  CommandLine line;
  bool autoRun = false;
  DisplayInformation display;
  std::vector<Form*> runningForms;
};

Application& TheApplication() {
  static Application application;
  return application;
}

}  // namespace

void ZqFxAppSetIdentity(AppIdentity identity) { TheApplication().identity = std::move(identity); }

const std::string& ZqFxAppTitle() { return TheApplication().identity.title; }

std::string ZqFxAppVersionText() {
  return ZqFxStrTrim(ZqFxAppTitle() + " " + TheApplication().identity.version);
}

void ZqFxAppSetCommandLine(CommandLine line) {
  ZqFxAppSetAutoRun(line.command != 0);
  TheApplication().line = std::move(line);
}

const CommandLine& ZqFxAppObject() { return TheApplication().line; }

bool ZqFxAppIsEmbedded() { return ZqFxAppObject().embedded; }

bool ZqFxAppAutoRun() { return TheApplication().autoRun; }

void ZqFxAppSetAutoRun(bool autoRun) { TheApplication().autoRun = autoRun; }

int ZqFxAppPendingCommand() { return ZqFxAppObject().command; }

std::vector<Form*>& ZqFxAppRunningForms() { return TheApplication().runningForms; }

void DisplayInformation::Set(DisplaySlot slot, std::string_view text) {
  texts_[static_cast<int>(slot)] = TrimView(text);
  DesktopTextsChanged();
}

DisplayInformation& ZqFxAppSettings() { return TheApplication().display; }
