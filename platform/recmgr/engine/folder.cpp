#include "platform/recmgr/engine/folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/recmgr/engine/disk.h"
#include "platform/recmgr/engine/patience.h"

namespace recmgr {
namespace {

constexpr char kLockFileName[] = "/.quillet-lock";

enum FolderByte : int64_t { kPresenceByte, kQueueByte, kWriterByte };
constexpr int64_t kBytesPerFile = int64_t{1} << 32;

// Stations agree on a file's range through a hash (FNV-1a) of its name.
int64_t BaseOf(std::string_view fileName) {
  constexpr uint64_t kOffsetBasis = 0xCBF29CE484222325, kPrime = 0x100000001B3;
  constexpr uint64_t kRanges = INT64_MAX / kBytesPerFile - 2;
  uint64_t hash = kOffsetBasis;
  for (const unsigned char byte : fileName) hash = (hash ^ byte) * kPrime;
  return static_cast<int64_t>(hash % kRanges + 1) * kBytesPerFile;
}

struct flock RangeOf(Folder::Hold hold, int64_t offset, int64_t length) {
  constexpr short kTypes[] = {F_UNLCK, F_RDLCK, F_WRLCK};
  return {.l_type = kTypes[static_cast<int>(hold)],
          .l_whence = SEEK_SET,
          .l_start = offset,
          .l_len = length};
}

}  // namespace

Folder::Folder(std::string path) : path_(std::move(path)), lockPath_(path_ + kLockFileName) {
  // A station that is leaving may remove the file between our open and our lock.
  for (Patience patience;;) {
    OpenLockFile();
    if (descriptor_ < 0 && writeAccess_ != Status::kFileExists) return;
    if (descriptor_ >= 0 && TryHold(Hold::kShared, kPresenceByte) && IsCurrent()) return;
    Disown();
    if (!patience.Pause()) break;
  }
  writeAccess_ = Status::kFileLocked;
}

void Folder::OpenLockFile() {
  constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  descriptor_ = open(lockPath_.c_str(), O_RDWR | kFlags);
  if (descriptor_ < 0 && errno == ENOENT) {
    descriptor_ = open(lockPath_.c_str(), O_RDWR | O_CREAT | O_EXCL | kFlags, DEFFILEMODE);
    // It holds no data, and every user of the folder must be able to lock it.
    if (descriptor_ >= 0) fchmod(descriptor_, DEFFILEMODE);
  }
  writeAccess_ = descriptor_ >= 0 ? Status::kOk : StatusOfErrno(errno);
  if (writeAccess_ == Status::kPermissionDenied) {
    descriptor_ = open(lockPath_.c_str(), O_RDONLY | kFlags);
  }
}

Folder::~Folder() {
  if (IsCurrent() && TryHold(Hold::kExclusive, kPresenceByte)) RemoveFile(lockPath_);
  Disown();
}

bool Folder::IsCurrent() const {
  const auto ours = StampOf(descriptor_);
  const auto named = StampOf(lockPath_);
  return ours && named && ours->id == named->id;
}

void Folder::Disown() {
  if (descriptor_ >= 0) close(descriptor_);
  descriptor_ = -1;
}

bool Folder::TryLockWriter() {
  if (!firstInLine_) firstInLine_ = TryHold(Hold::kExclusive, kQueueByte);
  holdsWriterLock_ = firstInLine_ && TryHold(Hold::kExclusive, kWriterByte);
  if (holdsWriterLock_) LeaveQueue();
  return holdsWriterLock_;
}

void Folder::LeaveQueue() {
  if (firstInLine_) TryHold(Hold::kNone, kQueueByte);
  firstInLine_ = false;
}

void Folder::UnlockWriter() {
  TryHold(Hold::kNone, kWriterByte);
  holdsWriterLock_ = false;
}

// The locks belong to the descriptor, so they survive when this process copies the whole folder.
bool Folder::TryHold(Hold hold, int64_t offset, int64_t length) {
  if (descriptor_ < 0) return hold != Hold::kExclusive;
  struct flock range = RangeOf(hold, offset, length);
  return fcntl(descriptor_, F_OFD_SETLK, &range) == 0;
}

bool Folder::HeldByOthers(int64_t offset) const {
  struct flock range = RangeOf(Hold::kExclusive, offset, 1);
  return fcntl(descriptor_, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

FileLocks::FileLocks(std::shared_ptr<Folder> folder, std::string_view fileName)
    : folder_(std::move(folder)), base_(BaseOf(fileName)) {}

Folder::Hold FileLocks::OpenHold() const {
  if (exclusiveOpens_ > 0) return Folder::Hold::kExclusive;
  return opens_ > 0 ? Folder::Hold::kShared : Folder::Hold::kNone;
}

Status FileLocks::Open(OpenMode mode) {
  const bool exclusive = mode == OpenMode::kExclusive;
  const Folder::Hold wanted = exclusive ? Folder::Hold::kExclusive : Folder::Hold::kShared;
  if (folder_ && wanted > OpenHold() && !folder_->TryHold(wanted, base_)) {
    if (!exclusive) return Status::kFileLocked;
    const Status access = folder_->writeAccess();
    return access == Status::kOk ? Status::kIncompatibleMode : access;
  }
  ++opens_;
  exclusiveOpens_ += exclusive;
  return Status::kOk;
}

void FileLocks::Close(OpenMode mode) {
  const Folder::Hold before = OpenHold();
  --opens_;
  exclusiveOpens_ -= mode == OpenMode::kExclusive;
  if (folder_ && OpenHold() != before) folder_->TryHold(OpenHold(), base_);
}

bool FileLocks::TryLock(Position position) {
  if (folder_ && !records_.contains(position) &&
      !folder_->TryHold(Folder::Hold::kExclusive, OffsetOf(position))) {
    return false;
  }
  ++records_[position];
  return true;
}

void FileLocks::Unlock(Position position) {
  if (--records_[position] > 0) return;
  records_.erase(position);
  if (folder_) folder_->TryHold(Folder::Hold::kNone, OffsetOf(position));
}

bool FileLocks::LockedByOthers(Position position) const {
  return folder_ && exclusiveOpens_ == 0 && !records_.contains(position) &&
         folder_->HeldByOthers(OffsetOf(position));
}

void FileLocks::Abandon() {
  if (folder_ && isOpen()) folder_->TryHold(Folder::Hold::kNone, base_, kBytesPerFile);
  folder_.reset();
}

}  // namespace recmgr
