#include "menus/file/company/company_staging.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/framework/files.h"
#include "platform/framework/paths.h"

namespace {

namespace fs = std::filesystem;

// Beside the folder, because only there does a rename put it in place at once.
std::string Beside(std::string_view folder, std::string_view suffix) {
  const std::string whole = AbsolutePath(folder);
  return JoinPath(PathFolder(whole), "." + PathName(whole) + std::string(suffix));
}

std::vector<std::string> NamesIn(std::string_view folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (fs::directory_iterator entry(std::string(folder), error), end; !error && entry != end;
       entry.increment(error)) {
    names.push_back(entry->path().filename());
  }
  return names;
}

void RemoveFolder(std::string_view folder) {
  for (const std::string& name : NamesIn(folder)) {
    static_cast<void>(RecMgrReleaseFile(JoinPath(folder, name)));
  }
  std::error_code ignored;
  fs::remove_all(std::string(folder), ignored);
}

Outcome FolderError(std::string_view path) {
  return FileError{
      .status = Status::kInvalidPath, .operation = Operation::kCreate, .path = std::string(path)};
}

// Every file still in `from` takes its name in `to`. `from` is whole once it has this name, so a
// stop here is finished by the next company made there. Hidden files are the record manager's own,
// and those of `to` must stay.
Outcome MoveEach(std::string_view from, std::string_view to) {
  for (const std::string& name : NamesIn(from)) {
    if (name.starts_with('.')) continue;
    if (Outcome moved = ZqFxFileReplace(JoinPath(to, name), JoinPath(from, name)); !moved)
      return moved;
  }
  RemoveFolder(from);
  return {};
}

}  // namespace

CompanyStaging::CompanyStaging(std::string_view folder)
    : folder_(AbsolutePath(folder)),
      work_(Beside(folder, ".unfinished")),
      placing_(Beside(folder, ".placing")) {}

CompanyStaging::~CompanyStaging() { Discard(); }

Outcome CompanyStaging::Begin() {
  hold_ = RecMgrHoldName(work_);
  if (!hold_) return FileError{.status = Status::kFileLocked, .path = folder_};
  if (Outcome cleared = Clear(); !cleared) return cleared;
  return ZqFxDirCreate(work_);
}

Outcome CompanyStaging::Clear() {
  if (IsFolder(placing_)) {
    if (Outcome finished = MoveEach(placing_, folder_); !finished) return finished;
  }
  RemoveFolder(work_);
  return {};
}

Outcome CompanyStaging::Place() {
  for (const std::string& name : NamesIn(work_)) {
    const std::string path = JoinPath(work_, name);
    if (Outcome released = RecMgrReleaseFile(path).outcome; !released) return released;
    if (IsFolder(JoinPath(folder_, name))) return FolderError(JoinPath(folder_, name));
  }
  std::error_code error;
  if (IsFolder(folder_) && NamesIn(folder_).empty()) fs::remove(folder_, error);
  if (!IsFolder(folder_)) {
    Outcome renamed = ZqFxFileRename(folder_, work_);
    if (!renamed) static_cast<void>(ZqFxDirCreate(folder_));
    return renamed;
  }
  if (Outcome renamed = ZqFxFileRename(placing_, work_); !renamed) return renamed;
  return MoveEach(placing_, folder_);
}

void CompanyStaging::Discard() {
  if (!hold_) return;
  RemoveFolder(work_);
  hold_.reset();
}
