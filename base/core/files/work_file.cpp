#include "base/include/work_file.h"

#include <fmt/core.h>

#include <cstdio>

#include "base/include/catalogue.h"
#include "base/include/error_dialogs.h"
#include "platform/framework/paths.h"
#include "platform/values/text.h"

namespace {

constexpr int kMostWorkFiles = 25;

// Creating is the test for a free name, so that two stations never settle on the same one.
Result<std::string> CreateNumbered(std::string_view stem, std::string_view folder,
                                   const FileSpec& spec) {
  Status status = Status::kFileExists;
  for (int number = 1; number <= kMostWorkFiles && status == Status::kFileExists; ++number) {
    const std::string path = JoinPath(folder, fmt::format("{}.{:03}", stem, number));
    status = RecMgrCreate(path, spec, CreateMode::kWorkFile);
    if (status == Status::kOk) return path;
  }
  return FileError{.status = status, .operation = Operation::kCreate};
}

// Not ZqFxFileDelete, which commits: a work file may go halfway through a save.
void Discard(const std::string& path) { std::remove(path.c_str()); }

}  // namespace

Status FileCreateTempIn(RawFile& file, std::string_view baseName, std::string_view folder,
                        const FileSpec& spec, OpenMode mode) {
  const auto path = CreateNumbered(TrimRight(baseName.substr(0, baseName.find('.'))), folder, spec);
  const Outcome opened = path ? file.Open(*path, mode) : Outcome(path.error());
  if (opened) return Status::kOk;
  if (path) Discard(*path);
  FileError error = opened.error();
  error.path = baseName;
  MsgDbErrorDialog(kButtonContinue | kButtonHelp, Logged::kNo, error);
  return opened.status();
}

Status FileCreateTemp(RawFile& file, std::string_view baseName, const FileSpec& spec,
                      OpenMode mode) {
  return FileCreateTempIn(file, baseName, FilesGetDataFolder(), spec, mode);
}

void FileDeleteTemp(RawFile& file) {
  if (!file.isOpen()) return;
  const std::string path = file.path();
  file.Close();
  Discard(path);
}
