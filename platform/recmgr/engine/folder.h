// The locks of one folder: byte ranges of its hidden lock file, which die with the process.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/recmgr/recmgr.h"

namespace recmgr {

// The first station to come creates the lock file and the last to go removes it.
class Folder {
 public:
  enum class Hold { kNone, kShared, kExclusive };

  explicit Folder(std::string path);
  ~Folder();
  Folder(const Folder&) = delete;
  Folder& operator=(const Folder&) = delete;

  const std::string& path() const { return path_; }
  // kOk, or why this station can only read here.
  Status writeAccess() const { return writeAccess_; }
  // Whether the lock file is still the one that other stations would open.
  bool IsCurrent() const;
  // Lets go of the lock file and leaves its locks to the parent process, which shares them.
  void Disown();

  // A refused station stays first in line until it gets the lock or calls LeaveQueue, so one that
  // commits and writes on at once cannot starve it.
  bool TryLockWriter();
  void LeaveQueue();
  void UnlockWriter();
  bool holdsWriterLock() const { return holdsWriterLock_; }

  // Never waits.
  bool TryHold(Hold hold, int64_t offset, int64_t length = 1);
  bool HeldByOthers(int64_t offset) const;

 private:
  void OpenLockFile();

  std::string path_;
  std::string lockPath_;
  int descriptor_ = -1;
  Status writeAccess_ = Status::kOk;
  bool firstInLine_ = false;
  bool holdsWriterLock_ = false;
};

// The opens and record locks of one file, counted over all handles of this process, which
// therefore never blocks itself. Without a folder (a work file) everything is granted.
class FileLocks {
 public:
  FileLocks(std::shared_ptr<Folder> folder, std::string_view fileName);

  Status Open(OpenMode mode);
  void Close(OpenMode mode);
  bool isOpen() const { return opens_ > 0; }

  bool TryLock(Position position);
  void Unlock(Position position);
  bool LockedByOthers(Position position) const;

  // Gives everything up for good: the name now belongs to another file.
  void Abandon();

 private:
  Folder::Hold OpenHold() const;
  int64_t OffsetOf(Position position) const { return base_ + static_cast<uint32_t>(position); }

  std::shared_ptr<Folder> folder_;
  int64_t base_;  // the byte for opens; those of the records follow
  int opens_ = 0;
  int exclusiveOpens_ = 0;
  std::unordered_map<Position, int> records_;
};

}  // namespace recmgr
