#include "app/start_checks.h"

#include <fmt/core.h>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/merge_variable.h"
#include "base/include/version.h"
#include "platform/framework/files.h"
#include "platform/settings_store/settings_store.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr int kOldestEngineVersion = 7;
constexpr int kHelpEngineVersion = 1170;
constexpr Status kEngineDidNotStart{-6};
constexpr uint8_t kPresentFileFormat = 0x70;

constexpr std::string_view kBaseFilesSection = "BaseFiles";
constexpr std::string_view kConvertedKey = "Converted";
constexpr std::string_view kArgumentsFile = "ZqAcArgs.ini";
constexpr std::string_view kFilesKeyword = "/FILES:";

// What is wrong with the library, or nothing.
std::string_view ModuleFault(std::string_view file) {
  const auto version = VersionGetFileVersion(file);
  if (!version) return "cannot be located";
  const auto program = VersionGetFileVersion();
  const bool same = program && version->major == program->major && version->minor == program->minor;
  return same ? "" : "is the wrong version";
}

bool CopyVariables(RecordFile<TagColumnVar>& old, const std::string& path) {
  RecordFile<TagColumnVar> fresh;
  if (!Succeeded(fresh.Open(path))) return false;
  auto walk = old.All();
  for (const TagColumnVar& variable : walk) {
    if (!fresh.Insert(variable)) return false;
  }
  return !walk.failed();
}

bool RebuildMergeVariables() {
  const std::string path = FileGetPath(FileNo::kMergeVariables);
  if (!ZqFxFileAccess(path)) return true;

  DataFile<TagColumnVar> old{FileNo::kMergeVariables};
  if (!Succeeded(old.Open())) return false;
  const auto stat = old.Stat();
  if (!stat) return false;
  if (stat->formatVersion >= kPresentFileFormat) return true;

  const std::string draft = JoinPath(PathFolder(path), PathStem(path) + ".V11");
  const FileSpec spec{.recordLength = sizeof(TagColumnVar), .keys = stat->spec.keys};
  if (RecMgrCreate(draft, spec) != Status::kOk) return false;
  const bool copied = CopyVariables(old, draft);
  old.Close();
  // A copy replaces the file all or nothing, so there is no moment without one.
  const bool replaced = copied && ZqFxFileCopy(path, draft);
  return ZqFxFileDelete(draft) && replaced;
}

}  // namespace

bool CheckModuleVersions() {
  for (const std::string_view file : VersionFiles()) {
    if (const std::string_view fault = ModuleFault(file); !fault.empty()) {
      ZqFxMsgBoxText(fmt::format("The file {} {}.", file, fault));
      ZqFxMsgBoxText("Please re-install the application.");
      return false;
    }
  }
  return true;
}

bool CheckRecordManager() {
  if (!RecMgrIsEngineLoaded()) {
    ZqFxMsgBoxText("** ERROR - Btrieve is not resident **");
    return false;
  }
  const EngineVersion version = RecMgrGetEngineVersion();
  if (version.major >= kOldestEngineVersion) return true;
  ZqFxMessageBox(fmt::format("Btrieve version {}.{:2} is in use by another\n"
                             "application.  The application must be closed\n"
                             "prior to running Quillet.",
                             version.major, version.minor),
                 BoxIcon::kError, {}, kHelpEngineVersion);
  return false;
}

bool CheckCompanyFolder(std::string_view folder) {
  const Outcome opened = FileCanOpenInFolder(FileNo::kGeneral, folder);
  if (opened) return true;
  // A general file that is there but does not open is damaged, not a wrong path.
  if (opened.status() == kEngineDidNotStart || FileExistsInFolder(folder, FileNo::kGeneral)) {
    MsgFileError(opened.error());
  } else {
    ZqFxMessageBox("The path is invalid. Please try again.", BoxIcon::kError);
  }
  return false;
}

void ConvertBaseFilesOnce() {
  if (ZqWRegGetInt(kBaseFilesSection, kConvertedKey) != 0) return;
  ZqWRegSetInt(kBaseFilesSection, kConvertedKey, RebuildMergeVariables() ? 1 : 0);
}

std::string ReadArgumentsFile(std::string_view programFolder) {
  const auto text = ReadWholeFile(JoinPath(programFolder, kArgumentsFile));
  const size_t keyword = ToUpper(*text).find(kFilesKeyword);
  if (keyword == std::string::npos) return {};

  const size_t start = keyword + kFilesKeyword.size();
  const std::string folder =
      ZqFxStrTrim(text->substr(start, text->find_first_of("\r\n", start) - start));
  return folder.empty() ? folder : PathFrom(programFolder, folder);
}
