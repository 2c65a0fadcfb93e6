#include "platform/recmgr/engine/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace recmgr {
namespace {

FileStamp StampFrom(const struct stat& facts) {
  constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
  return {.id = {facts.st_dev, facts.st_ino},
          .size = facts.st_size,
          .changedAt = facts.st_ctim.tv_sec * kNanosecondsPerSecond + facts.st_ctim.tv_nsec,
          .regular = S_ISREG(facts.st_mode)};
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? resolved : "";
}

}  // namespace

Status StatusOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return Status::kFileNotFound;
    case ELOOP:
    case ENAMETOOLONG: return Status::kInvalidPath;
    case EEXIST: return Status::kFileExists;
    case EACCES:
    case EPERM:
    case EROFS: return Status::kPermissionDenied;
    case EDQUOT:
    case EFBIG:
    case ENOSPC: return Status::kDiskFull;
    default: return Status::kIoError;
  }
}

std::optional<FileStamp> StampOf(const std::string& path) {
  struct stat facts;
  if (stat(path.c_str(), &facts) != 0) return std::nullopt;
  return StampFrom(facts);
}

std::optional<FileStamp> StampOf(int descriptor) {
  struct stat facts;
  if (fstat(descriptor, &facts) != 0) return std::nullopt;
  return StampFrom(facts);
}

bool Exists(const std::string& path) { return StampOf(path).has_value(); }

std::string ResolvePath(const std::string& path) {
  if (std::string resolved = RealPath(path); !resolved.empty()) return resolved;
  const bool bareName = path.find('/') == std::string::npos;
  const std::string folder = RealPath(bareName ? "." : FolderOf(path) + "/");
  if (folder.empty()) return {};
  return (folder == "/" ? folder : folder + "/") + NameOf(path);
}

std::string FolderOf(std::string_view resolvedPath) {
  const size_t slash = resolvedPath.rfind('/');
  return std::string(resolvedPath.substr(0, slash == 0 ? 1 : slash));
}

std::string NameOf(std::string_view resolvedPath) {
  return std::string(resolvedPath.substr(resolvedPath.rfind('/') + 1));
}

Status CreateEmptyFile(const std::string& path, Readers readers) {
  const mode_t mode = readers == Readers::kOwner ? S_IRUSR | S_IWUSR : DEFFILEMODE;
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (descriptor < 0) return StatusOfErrno(errno);
  close(descriptor);
  return Status::kOk;
}

void RemoveFile(const std::string& path) { unlink(path.c_str()); }

Status Sync(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return StatusOfErrno(errno);
  // Some network file systems cannot flush a folder, and need not.
  const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  const Status status = synced ? Status::kOk : StatusOfErrno(errno);
  close(descriptor);
  return status;
}

Status Publish(const std::string& draft, const std::string& path) {
  if (const Status status = Sync(draft); status != Status::kOk) return status;
  if (rename(draft.c_str(), path.c_str()) != 0) return StatusOfErrno(errno);
  return Sync(FolderOf(path));
}

}  // namespace recmgr
