#include "platform/framework/system/host_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/framework/events.h"
#include "platform/framework/files.h"
#include "platform/recmgr/recmgr.h"

namespace {

Status StatusOf(int error) {
  switch (error) {
    case ENOENT: return Status::kFileNotFound;
    case EEXIST: return Status::kFileExists;
    case EACCES:
    case EPERM: return Status::kPermissionDenied;
    case EROFS: return Status::kReadOnly;
    case ENOSPC:
    case EDQUOT: return Status::kDiskFull;
    case EISDIR:
    case ENOTDIR:
    case ELOOP:
    case ENAMETOOLONG: return Status::kInvalidPath;
    default: return Status::kIoError;
  }
}

}  // namespace

FileError HostError(Operation operation, std::string_view path) {
  return {.status = StatusOf(errno), .operation = operation, .path = std::string(path)};
}

Outcome PrepareToTouch(std::string_view path) {
  // ZqFxCommit comes first because it undoes, and does not commit, what an aborted command wrote.
  if (!ZqFxCommit()) {
    return FileError{
        .status = Status::kIoError, .operation = Operation::kCommit, .path = std::string(path)};
  }
  return RecMgrReleaseFile(path).outcome;
}

Result<Stream> OpenForReading(std::string_view path) {
  if (IsFolder(path)) return FileError{.status = Status::kInvalidPath, .path = std::string(path)};
  Stream stream(std::fopen(std::string(path).c_str(), "rbe"));
  if (!stream) return HostError(Operation::kOpen, path);
  return stream;
}

void SyncFolderOf(std::string_view path) {
  const int folder = open(JoinPath(PathFolder(path), ".").c_str(), O_RDONLY | O_CLOEXEC);
  if (folder < 0) return;
  fsync(folder);
  close(folder);
}
