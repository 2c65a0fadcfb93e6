#include "menus/file/opening/company_entry.h"

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "base/include/company_list.h"
#include "base/include/messages.h"
#include "base/include/router.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "menus/file/convert/convert_company.h"
#include "menus/file/desktop_commands.h"
#include "messages/company.h"
#include "platform/framework/application.h"
#include "platform/framework/events.h"

namespace {

// A rebuild that was cut short may have left files of a set of one version and files of the
// other, or a file only under the name of its old copy.
void MendCutShortRebuilds(std::string_view folder) {
  FilesCompleteReplacements(folder);
  FilesPutBackOldCopies(folder);
}

// A station that is saving holds its files for a while; they are there all the same.
bool IsHeldByOtherStation(Status status) {
  return IsLocked(status) || status == Status::kIncompatibleMode;
}

FolderState StateOf(const DetectedVersion& detected) {
  switch (detected.version) {
    case FolderVersion::kCurrent: return FolderState::kCurrent;
    case FolderVersion::kDamaged:
      if (IsHeldByOtherStation(detected.unreadable)) return FolderState::kInUse;
      return FolderState::kFilesMissing;
    case FolderVersion::kNone: return FolderState::kFilesMissing;
    default: return FolderState::kEarlierVersion;
  }
}

}  // namespace

FolderState CompanyFolderState(std::string_view folder) {
  MendCutShortRebuilds(folder);
  return StateOf(FilesDetectVersion(folder));
}

// A version that cannot be read is shown as it is detected, and only once.
bool CompanyCheckVersion(std::string_view folder, ConversionStart start) {
  MendCutShortRebuilds(folder);
  const DetectedVersion detected = FilesDetectVersion(folder);
  if (ConvertListOf(detected.version) != nullptr) {
    return ConvertCompanyData(folder, start == ConversionStart::kAsk, false) == Status::kOk;
  }
  const FolderState state = StateOf(detected);
  if (state == FolderState::kFilesMissing) MsgShow(Msg::kCompanyFilesMissing);
  if (state == FolderState::kEarlierVersion) MsgAsk(Msg::kCompanyTooOld, {.buttons = "Continue"});
  return state == FolderState::kCurrent;
}

void CompanySetOpen(std::string_view folder, const TagCompanyListEntry& entry) {
  TagAppState& state = AppGetState();
  state.dataFolder = std::string(folder);
  state.companyEntry = entry;
  FilesSetPaths({}, state.dataFolder, state.baseFolder);
  MenuSetRecordFolders();
  ZqFxSetDataFolder(state.dataFolder);
}

bool CompanyOpenEntry(const TagCompanyListEntry& entry, ConversionStart start) {
  if (!CompanyCheckVersion(entry.folder, start)) return false;
  CompanySetOpen(entry.folder, entry);
  return true;
}

bool ZQACFileOpenSelect(std::string_view name, std::string_view folder, int number,
                        StatusCallback callback) {
  if (CompanyListFile list; CompanyListOpen(list) != Status::kOk) return false;
  if (!CompanyFolderFits(folder)) return false;

  TagCompanyListEntry entry{.state = CompanyListState::kOther};
  entry.name = name;
  entry.folder.SetUnpadded(folder);
  entry.number = number;
  StatusSetCallback(std::move(callback));
  const bool opened = CompanyOpenEntry(entry, ConversionStart::kAtOnce);
  StatusSetCallback({});
  return ZqFxCommit() && opened;
}

void CompanyReturnTo(const TagAppState& before) {
  AppGetState() = before;
  CompanySetOpen(before.dataFolder, before.companyEntry);
  static_cast<void>(UserLoadPasswords());
  static_cast<void>(SettingsSystemLoad());
  RefreshCompanyDisplay();
}
