#include "base/reporting/output_path.h"

#include "base/include/catalogue.h"
#include "base/include/messages.h"
#include "base/include/output_files.h"
#include "messages/common.h"
#include "platform/framework/files.h"
#include "platform/framework/text_file.h"
#include "platform/report_engine/dialogs.h"
#include "platform/values/strings.h"

namespace {

bool RefuseUnreachable() {
  MsgBoxLines({"The file could not be accessed. Try one of the following:", "",
               " Make sure the specified folder exists.",
               " Make sure the folder that contains the file is not read-only.",
               // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one line, written in two
               " Make sure the file name does not contain any of the following characters: "
               "| / < > ? [ ] : or *",
               " Make sure the file/path name doesn't contain more than 218 characters."});
  return false;
}

bool RefuseWith(std::string_view text) {
  ZqFxMessageBox(text, BoxIcon::kError);
  return false;
}

// Leaves no trace: a replacement that is never closed is dropped, and nothing is appended.
bool CanWrite(const std::string& path, WriteMode mode) {
  return static_cast<bool>(ZqFxTextFileCreate(path, mode));
}

}  // namespace

std::optional<std::string> CompleteOutputPath(std::string_view typed, std::string_view extension) {
  std::string path = ZqFxStrTrim(typed);
  if (path.empty() || path.ends_with('/') || PathStem(path).empty()) {
    MsgShow(Msg::kFolderIsBlank);
    return std::nullopt;
  }
  if (PathExtension(path).empty()) path += extension;
  if (!path.starts_with('/')) path = JoinPath(FilesGetProgramFolder(), path);
  if (!OutputMayWrite(path)) return std::nullopt;
  return path;
}

// The old file is left for the engine to replace, so it outlives a report that comes to nothing.
bool CheckExportFile(const std::string& path) {
  if (!IsFolder(PathFolder(path))) return RefuseUnreachable();
  if (!ZqFxFileAccess(path)) return CanWrite(path, WriteMode::kReplace) || RefuseUnreachable();
  if (!CanWrite(path, WriteMode::kAppend)) {
    return RefuseWith(
        "The destination file may be in use by another application. Please, try againg.");
  }
  if (!ConfirmOverwrite()) return false;
  return CanWrite(path, WriteMode::kReplace) ||
         RefuseWith("The destination file cannot be overwritten. Please, try again.");
}
