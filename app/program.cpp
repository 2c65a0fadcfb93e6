#include "app/program.h"

#include <fmt/core.h>

#include <filesystem>

#include "app/desktop.h"
#include "app/embedded_run.h"
#include "app/main_loop.h"
#include "app/start_checks.h"
#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "base/include/chronotab_link.h"
#include "base/include/office.h"
#include "base/include/shell.h"
#include "base/include/version.h"
#include "menus/backup/backup_menu.h"
#include "menus/extras/extras_menu.h"
#include "menus/file/file_menu.h"
#include "menus/file/start_up.h"
#include "menus/journals/journals_menu.h"
#include "menus/reports/reports_menu.h"
#include "menus/transactions/transactions_menu.h"
#include "platform/framework/application.h"
#include "platform/framework/events.h"
#include "platform/framework/help.h"
#include "platform/framework/main_window.h"
#include "platform/framework/paths.h"
#include "platform/help_menu/help_menu.h"
#include "platform/settings_store/settings_store.h"
#include "platform/values/calendar.h"

extern const std::span<const EmbeddedText> kHelpFiles;

namespace {

constexpr int kFirstReportDestination = 2;
constexpr int kTransactionsMenuPosition = 2;
constexpr std::string_view kWindowPositionFile = "ZQAWPOS.DB";

void SetIdentity() {
  ZqFxAppSetIdentity({.title = "Quillet Accounting", .version = "12"});
  VersionSetProgram({QUILLET_VERSION_PARTS});
}

void SetFolders(std::string_view programFolder) {
  TagAppState& state = AppGetState();
  state.programFolder = programFolder;
  state.commonFolder = JoinPath(PathFolder(programFolder), "COMMON");
  state.baseFolder = JoinPath(programFolder, "ZQA4BASE");
  state.dictionaryFolder = JoinPath(programFolder, "ZQACDICT");
  if (state.dataFolder.empty()) state.dataFolder = ZqFxAppObject().folder;
  if (state.dataFolder.empty()) state.dataFolder = ReadArgumentsFile(programFolder);

  FilesSetPaths(state.programFolder, state.dataFolder, state.baseFolder);
  MenuSetRecordFolders();
}

void RegisterMenuLibraries() {
  FileMenuRegister();
  TransactionsMenuRegister();
  JournalsMenuRegister();
  ReportsMenuRegister();
  ExtrasMenuRegister();
  BackupMenuRegister();
}

// Paths among a command's arguments mean the caller's folder, so with them the program stays there.
void EnterProgramFolder(std::string_view programFolder) {
  std::error_code ignored;
  if (ZqFxAppObject().arguments.empty()) std::filesystem::current_path(programFolder, ignored);
}

void ApplyCommandLine() {
  TagAppState& state = AppGetState();
  const CommandLine& line = ZqFxAppObject();
  if (!line.date.none()) state.today = state.programDate = line.date;
  ZqFxDateSetCurrent(state.programDate);

  ZqFxSetDataFolder(line.folder);
  ZqFxAppSettings().Set(DisplaySlot::kStationId, line.stationId);
  ZqFxAppSettings().Set(DisplaySlot::kUserId, line.userId);
  ZqFxAppSettings().Set(DisplaySlot::kDate, ZqFxDateToText(state.programDate));
}

bool CheckInstallation() {
  if (!CheckModuleVersions() || !CheckRecordManager()) return false;
  ConvertBaseFilesOnce();
  return StartupCheckBaseFiles();
}

// A user who turns back at the door has left by choice; a run without a user has failed.
ExitStatus StatusWithoutCompany() {
  return StartupFailed() || ZqFxAppIsEmbedded() ? kExitFailure : kExitSuccess;
}

ExitStatus StartAndRun() {
  if (!CheckInstallation()) return kExitFailure;
  ApplyCommandLine();
  const CommandLine& line = ZqFxAppObject();
  if (!line.embedded) WinPosStoreOpen(kWindowPositionFile);
  if (!line.folder.empty() && !CheckCompanyFolder(line.folder)) return kExitFailure;
  ZqFxAppShowMainWindow();

  MainLoop loop;
  if (!loop.OpenCompany()) return StatusWithoutCompany();
  LinkLoadLibraries(FilesGetDataFolder(), FilesGetBaseFolder());
  if (!loop.RunStartUpChain()) return StatusWithoutCompany();
  if (!line.embedded) AppFinishDesktop();
  StartCompanionProgram();

  loop.Run();
  // A command that was refused, or is unknown, lacked nothing that its arguments could give.
  if (line.embedded && ZqFxUserWasNeeded() && !loop.pendingCommandFailed()) {
    SayWhatTheRunLacked(line);
  }
  if (!line.embedded || !loop.pendingCommandFailed()) return kExitSuccess;
  fmt::print(stderr, "zqa12: Command {} is unknown, or not allowed to this user.\n", line.command);
  return kExitFailure;
}

}  // namespace

void AppSetUpFramework(std::string_view programFolder) {
  SetIdentity();
  SetFolders(programFolder);
  AppGetState().reportDestination = kFirstReportDestination;
  ZqWRegInit(JoinPath(programFolder, kSettingsStoreName));
  ZqFxHelpSwitchFile(kHelpFiles);
  RegisterMenuLibraries();
}

void AppCreateDesktop() {
  if (!ZqFxAppIsEmbedded()) BuildMenus();
  HelpMenuAttach(Version);
  if (!ZqFxAppIsEmbedded()) ZqFxAppCreateMainWindow();
}

void AppFinishDesktop() {
  ModulesMenuEnable();
  LinkAttachChronotabMenu(ZqFxMenuHandle(kTransactionsMenuPosition));
  LoadToolbar();
}

bool AppShutdown() {
  SaveToolbar();
  LinkFreeLibraries();
  OfficeLibraryUnload(OfficeCom::kStart);
  ZqFxAppHideMainWindow();
  const bool committed = ZqFxCommit();
  ZqFxEndCommand();
  WinPosStoreClose();
  HelpMenuRelease();
  const bool closed = ZqFxCheckCommit(RecMgrShutdown());
  ZqFxAppShutdown();
  return committed && closed;
}

ExitStatus AppMain(std::string_view programFolder, std::span<const std::string> words) {
  SetIdentity();
  const ParsedCommandLine parsed = ZqFxAppParseCommandLine(words);
  if (parsed.verdict != ParsedCommandLine::Verdict::kRun) {
    const bool bad = parsed.verdict == ParsedCommandLine::Verdict::kBadOption;
    fmt::print(bad ? stderr : stdout, "{}\n", parsed.text);
    return bad ? kExitBadOption : kExitSuccess;
  }
  if (!parsed.line.embedded && !ZqFxDisplayAvailable()) {
    fmt::print(stderr, "zqa12: There is no display. Start it from a desktop, or see --help.\n");
    return kExitFailure;
  }

  ZqFxAppSetCommandLine(parsed.line);
  ZqFxStartDisplay(ZqFxDisplayAvailable() ? DisplayMode::kDesktop : DisplayMode::kNone);
  AppSetUpFramework(programFolder);
  EnterProgramFolder(programFolder);
  AppCreateDesktop();
  const ExitStatus status = StartAndRun();
  return AppShutdown() && !ZqFxUserWasNeeded() ? status : kExitFailure;
}
