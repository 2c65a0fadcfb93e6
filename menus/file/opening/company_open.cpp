#include "menus/file/opening/company_open.h"

#include "base/include/app_state.h"
#include "base/include/messages.h"
#include "base/include/router.h"
#include "keys/program.h"
#include "menus/file/company/copy_listing.h"
#include "menus/file/opening/company_entry.h"
#include "menus/file/opening/company_list_window.h"
#include "menus/file/opening/new_user_screen.h"
#include "messages/company.h"
#include "platform/framework/application.h"
#include "platform/values/code_page.h"

namespace {

constexpr int kAnswerRestore = 2;
constexpr int kAnswerOpenAnother = 3;

Opening ThroughList(CompanyListFile& list, std::string_view start, Key firstKey = Key::kNone) {
  return CompanyListRun(list, start, firstKey) ? Opening::kOpened : Opening::kLeft;
}

// Without a backup library the restoring is the user's, while the box waits.
void ExplainRestore(std::string_view folder) {
  if (MenuHandlesCommand(CommandId::kBackupRestore)) return;
  ZqFxMessageBox("Copy all the files of your latest backup into this folder, then choose OK:\n" +
                     DecodeText(folder),
                 BoxIcon::kInformation);
}

Opening OpenOrRestore(CompanyListFile& list, FolderState state, std::string_view folder,
                      const TagCompanyListEntry& entry) {
  if (state == FolderState::kInUse) return Opening::kFailed;
  const bool missing = state == FolderState::kFilesMissing;
  if (missing) {
    const int answer = MsgAsk(Msg::kAskCompanyFilesMissing);
    if (answer == kAnswerOpenAnother) return ThroughList(list, entry.name);
    if (answer != kAnswerRestore) return Opening::kLeft;
    ExplainRestore(folder);
  }
  CompanySetOpen(folder, entry);
  return missing ? Opening::kRestoreFirst : Opening::kOpened;
}

// It need not be in the list, nor fit into a row.
Opening OpenGivenFolder(CompanyListFile& list) {
  const TagAppState given = AppGetState();
  const FolderState state = CompanyFolderState(given.dataFolder);
  if (state == FolderState::kEarlierVersion &&
      !CompanyCheckVersion(given.dataFolder, ConversionStart::kAsk)) {
    return Opening::kFailed;
  }
  return OpenOrRestore(list, state, given.dataFolder, given.companyEntry);
}

Opening OpenDefaultRow(CompanyListFile& list) {
  list.UseKey(CompanyListKey::kState);
  auto row = list.First();
  if (row.missing()) {
    if (!NewUserScreen(list)) return ThroughList(list, {}, Key::kF8);
    row = list.First();
  }
  if (!Succeeded(row)) return Opening::kFailed;

  const FolderState state = CompanyFolderState(row->folder);
  if (state == FolderState::kEarlierVersion) return ThroughList(list, row->name, Key::kEnter);
  return OpenOrRestore(list, state, row->folder, *row);
}

}  // namespace

Opening CompanyOpenDefault() {
  CompanyListFile list;
  bool created = false;
  if (CompanyListOpen(list, {}, created) != Status::kOk) return Opening::kFailed;
  CompanyCopyListStopped(list);
  if (!AppGetState().dataFolder.empty()) return OpenGivenFolder(list);

  const bool broughtOver = created && *list.Count() > 0;
  if (broughtOver && !ZqFxAppAutoRun()) {
    ZqFxMessageBox("Cannot open default company. Please try again.", BoxIcon::kError);
    return Opening::kFailed;
  }
  return OpenDefaultRow(list);
}

Opening CompanyOpen() {
  CompanyListFile list;
  if (CompanyListOpen(list) != Status::kOk) return Opening::kFailed;
  CompanyCopyListStopped(list);
  return ThroughList(list, AppGetState().companyEntry.name);
}
