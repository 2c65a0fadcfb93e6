#include "bench/support/installation.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

#include "base/include/app_state.h"
#include "base/include/arg_string.h"
#include "base/include/catalogue.h"
#include "base/include/router.h"
#include "base/include/system_preferences.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"
#include "tools/sample/sample_company.h"

void InstallProgram(const std::string& home) {
  std::filesystem::copy(QUILLET_STAGE, home, std::filesystem::copy_options::recursive);
  FilesSetPaths(home);
}

void CreateBenchCompany(const std::string& folder) {
  Require(CreateEmptyCompany(folder, "Bench", ZqFxDateYearStart()) == Status::kOk, "a company");
  OpenBenchCompany(folder);
  Require(SettingsSystemLoad() == Status::kOk, "its preferences");
}

void OpenBenchCompany(const std::string& folder) {
  FilesSetPaths({}, folder);
  AppGetState().dataFolder = folder;
  AppGetState().userLevel = UserLevel::kUnrestricted;
  MenuSetRecordFolders();
}

Process ReportProcess(const std::string& folder, CommandId command, const std::string& htmlPath,
                      std::string_view moreArguments) {
  std::string arguments = CArgString().Add("input", "default").Add("output", htmlPath).text();
  if (!moreArguments.empty()) arguments.append(" ").append(moreArguments);
  const Date today = ZqFxDateCurrent();
  return {{std::filesystem::path(FilesGetProgramFolder()) / "zqa12", folder, "--embedded", "--date",
           fmt::format("{}-{:02}-{:02}", today.year(), today.month(), today.day()), "--command",
           std::to_string(static_cast<int>(command)), "--arguments", arguments}};
}

BenchDesktop::BenchDesktop(const ScratchFolder& scratch, Date today) {
  InstallProgram(scratch.PathOf("program"));
  FixClock(today);
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  ZqFxStartDisplay(DisplayMode::kDesktop);
}

BenchDesktop::~BenchDesktop() { ZqFxStopDisplay(); }
