#include "menus/file/company/copy_listing.h"

#include <optional>
#include <string>

#include "base/include/company_files.h"
#include "base/include/messages.h"
#include "menus/file/company/company_staging.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kNoteName = "ZQACOPY.PND";

// Beside the list, where every station that opens a company looks.
std::string NotePath() {
  return JoinPath(PathFolder(FileGetPathIn({}, FileNo::kCompanyList)), kNoteName);
}

// The folder on its first line, the name on its second.
struct Note {
  std::string folder;
  std::string name;
};

std::optional<Note> ReadNote(std::string_view path) {
  const auto text = ReadWholeFile(path);
  if (!text) return std::nullopt;
  const std::vector<std::string> lines = SplitLines(*text);
  if (lines.size() < 2 || lines[0].empty()) return std::nullopt;
  return Note{lines[0], lines[1]};
}

// A list that cannot be read is shown, and counts as naming the folder, so that nothing is added.
bool IsListed(CompanyListFile& list, std::string_view folder) {
  const std::string wanted = AbsolutePath(folder);
  auto walk = list.All();
  for (const TagCompanyListEntry& entry : walk) {
    if (IsSamePath(TrimView(entry.folder.view()), wanted)) return true;
  }
  if (!walk.failed()) return false;
  MsgFileError(walk.error());
  return true;
}

Status Listed(CompanyListFile& list, const Note& note) {
  if (IsListed(list, note.folder)) return Status::kOk;
  const Status added = CompanyListAdd(list, note.name, note.folder);
  return added == Status::kOk ? Reported(RecMgrCommit().outcome) : added;
}

// With the note's hold taken. A copy stopped among the files of its folder is finished first. A
// listing that fails has been shown, and is not tried again.
void ListStopped(CompanyListFile& list, const std::string& path) {
  if (const auto note = ReadNote(path)) {
    CompanyStaging staging(note->folder);
    if (!staging.Begin()) return;  // another station works in that folder
    if (FilesCheckDataFolder(note->folder)) static_cast<void>(Listed(list, *note));
  }
  static_cast<void>(ZqFxFileDelete(path));
}

}  // namespace

bool CompanyCopyAndList(CompanyListFile& list, std::string_view name, ZeroBalances choice,
                        std::string_view source, std::string_view folder) {
  const std::string path = NotePath();
  const auto hold = RecMgrHoldName(path);
  if (!hold) {
    MsgFileError(FileError{.status = Status::kFileLocked, .path = path});
    return false;
  }
  if (ZqFxFileAccess(path)) ListStopped(list, path);
  // A folder that holds books is refused by the copy, and must not be listed under this name.
  const bool noted = !FilesCheckDataFolder(folder);
  if (noted) {
    const Note note{AbsolutePath(folder), std::string(name)};
    if (!Succeeded(WriteWholeFile(path, note.folder + "\n" + note.name + "\n"))) return false;
  }
  const bool copied = CompanyCopyInto(choice, source, folder);
  const bool listed =
      copied && Listed(list, {AbsolutePath(folder), std::string(name)}) == Status::kOk;
  if (noted && (listed || !copied)) static_cast<void>(ZqFxFileDelete(path));
  return listed;
}

void CompanyCopyListStopped(CompanyListFile& list) {
  const std::string path = NotePath();
  if (!ZqFxFileAccess(path)) return;
  const auto hold = RecMgrHoldName(path);
  if (hold) ListStopped(list, path);
}
