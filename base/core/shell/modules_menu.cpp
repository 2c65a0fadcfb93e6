#include <algorithm>

#include "base/include/app_state.h"
#include "base/include/records/system_preferences.h"
#include "base/include/settings.h"
#include "base/include/shell.h"
#include "platform/framework/files.h"
#include "platform/framework/main_window.h"
#include "platform/values/strings.h"

namespace {

struct Sibling {
  CommandId command;
  std::string_view program;
  SiblingSlot folder;
};
constexpr Sibling kSiblings[] = {
    {CommandId::kPayroll, "ZQWAGES12.EXE", SiblingSlot::kPayroll},
    {CommandId::kOrderEntry, "ZQORDERS12.EXE", SiblingSlot::kOrderEntry},
    {CommandId::kPointOfSale, "ZQTILL12.EXE", SiblingSlot::kPointOfSale},
    {CommandId::kJobCosting, "ZQJOBS12.EXE", SiblingSlot::kJobCosting},
};

// A blank folder means the root, and a relative one lies under the program's.
std::string PathOf(const Sibling& sibling, const TagSystemPref& preferences) {
  std::string folder = ZqFxStrTrim(preferences.siblingFolders[sibling.folder]);
  folder = folder.empty() ? "/" : PathFrom(AppGetState().programFolder, folder);
  return JoinPath(folder, sibling.program);
}

}  // namespace

Result<std::string> ModulesProgramPath(CommandId command) {
  const Sibling* sibling = std::ranges::find(kSiblings, command, &Sibling::command);
  if (sibling == std::end(kSiblings)) return std::string();

  const auto preferences = SettingsReadDirect<TagSystemPref>();
  if (!preferences) return preferences.error();
  return PathOf(*sibling, *preferences);
}

void ModulesMenuEnable() {
  const auto preferences = SettingsReadDirect<TagSystemPref>();
  if (!preferences) return;
  for (const Sibling& sibling : kSiblings) {
    if (ZqFxFileAccess(PathOf(sibling, *preferences))) {
      ZqFxMenuEnableCommand(static_cast<int>(sibling.command));
    }
  }
}
