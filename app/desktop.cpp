#include "app/desktop.h"

#include <utility>

#include "app/menu_tables.h"
#include "base/include/app_state.h"
#include "base/include/router.h"
#include "platform/framework/ini_file.h"
#include "platform/framework/paths.h"
#include "platform/framework/process.h"
#include "platform/framework/toolbar.h"

namespace {

constexpr std::string_view kToolbarFile = "zqastb.ini";
constexpr std::string_view kDefaultToolbar = "Default";
constexpr std::string_view kCompanionFile = "WINPOP.INI";

std::string ToolbarPath() { return JoinPath(AppGetState().baseFolder, kToolbarFile); }

void EnableIfKnown(int command) {
  const CommandId id{command};
  if (id == CommandId::kExit || MenuHandlesCommand(id)) ZqFxMenuEnableCommand(command);
}

void EnableKnownItems(std::span<const TagMenuEntry> items) {
  for (const TagMenuEntry& item : items) {
    EnableIfKnown(item.command);
    EnableKnownItems(item.items);
  }
}

}  // namespace

void BuildMenus() {
  EnableKnownItems(AppMenuBar());
  ZqFxMenuInit(AppMenuBar());
}

void LoadToolbar() {
  auto toolbar = ZqFxToolbarLoad(ToolbarPath(), AppGetState().stationId);
  if (toolbar.empty()) toolbar = ZqFxToolbarLoad(ToolbarPath(), kDefaultToolbar);
  for (const ToolbarButton& button : toolbar) EnableIfKnown(button.command);
  ZqFxToolbarShow(std::move(toolbar));
}

void SaveToolbar() {
  const std::vector<ToolbarButton>& toolbar = ZqFxToolbarButtons();
  if (toolbar.empty()) return;
  // Without its own section the station gets the default layout again: nothing to report.
  static_cast<void>(ZqFxToolbarSave(ToolbarPath(), AppGetState().stationId, toolbar));
}

void StartCompanionProgram() {
  const std::string& programFolder = AppGetState().programFolder;
  std::string path = IniFile::Load(JoinPath(programFolder, kCompanionFile))->Get("windows", "run");
  if (path.empty()) return;
  path = PathFrom(programFolder, path);
  static_cast<void>(StartProgram({.path = path, .folder = PathFolder(path)}));
}
