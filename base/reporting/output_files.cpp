#include "base/include/output_files.h"

#include <filesystem>
#include <string>

#include "base/include/catalogue.h"
#include "base/include/messages.h"
#include "messages/import.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/code_page.h"

namespace {

namespace fs = std::filesystem;

// Enough of a file to know what wrote it.
constexpr size_t kHeadLength = 1024;
// The program's own settings lie beside it under this extension.
constexpr std::string_view kSettingsExtension = ".INI";

bool LiesIn(std::string_view path, std::string_view folder) {
  return !folder.empty() && path.starts_with(ZqFxPathAddSlash(AbsolutePath(folder)));
}

// In any folder and in any case: what bears the name of a company's file in another folder is the
// file of another company.
bool HasCatalogueName(std::string_view path) {
  const std::string name = ToUpper(PathName(path));
  for (const FileNo file : FilesAll()) {
    if (name == ToUpper(FileGetName(file))) return true;
  }
  for (int row = 1; row <= kExtraFileCount; ++row) {
    if (name == ToUpper(FileGetExtraName(static_cast<ExtraFileNo>(-row)))) return true;
  }
  return false;
}

bool IsProgramSettings(std::string_view path) {
  return PathFolder(path) == AbsolutePath(FilesGetProgramFolder()) &&
         ToUpper(PathExtension(path)) == kSettingsExtension;
}

bool BelongsToBooksOrProgram(std::string_view path) {
  return HasCatalogueName(path) || RecMgrKeepsFile(path) || IsProgramFile(path) ||
         IsProgramSettings(path) || LiesIn(path, FilesGetBaseFolder()) ||
         LiesIn(path, FilesGetDictionaryFolder());
}

// Where a write through the path lands. A link to a file that is not there yet leads there all
// the same, and a page written through it makes that file.
std::string PlaceOf(std::string_view path) {
  constexpr int kMostLinks = 40;  // as many as the host follows
  std::string place = AbsolutePath(path);
  std::error_code error;
  for (int link = 0; link < kMostLinks && fs::is_symlink(place, error); ++link) {
    const fs::path target = fs::read_symlink(place, error);
    if (error) break;
    place = AbsolutePath((fs::path(place).parent_path() / target).string());
  }
  return place;
}

}  // namespace

std::optional<MessageId> OutputPathObjection(std::string_view path) {
  if (BelongsToBooksOrProgram(PlaceOf(path))) return Msg::kOutputWouldReplaceBooks;
  return std::nullopt;
}

bool OutputMayWrite(std::string_view path) {
  const auto objection = OutputPathObjection(path);
  if (objection) MsgShow(*objection);
  return !objection;
}

std::optional<MessageId> UnattendedOutputObjection(std::string_view path, OwnOutputTest isOwn) {
  if (const auto objection = OutputPathObjection(path)) return objection;
  if (ZqFxFileAccess(path) && !isOwn(ReadFileHead(path, kHeadLength))) {
    return Msg::kExportFileExists;
  }
  return std::nullopt;
}
