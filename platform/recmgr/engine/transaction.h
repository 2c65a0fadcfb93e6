// The one transaction of the process, across all files and folders, and all waiting for other
// stations. Reads end before every wait, so a waiting station holds up nobody's commit.
#pragma once

#include <memory>
#include <vector>

#include "platform/recmgr/engine/database.h"
#include "platform/recmgr/engine/patience.h"

namespace recmgr {

class Transaction {
 public:
  // Each makes the file's table ready for that use.
  Status Read(Database& file);
  Status ReadForUpdate(Database& file);
  Status Write(Database& file);

  // Takes the writer lock, and finishes what a dead station left in the log.
  Status LockFolder(const std::shared_ptr<Folder>& folder);
  // Gives the writer lock back unless files of the folder are being written.
  void UnlockFolder(Folder& folder);
  // Gives all writer locks back if nothing is written yet.
  void GiveWay();
  void EndReads();
  bool Pause(Patience& patience);

  // Repeats `attempt` while it gives kFileLocked.
  template <class Attempt>
  Status Retry(Attempt attempt) {
    for (Patience patience;;) {
      const Status status = attempt();
      if (status != Status::kFileLocked || !Pause(patience)) return status;
    }
  }

  void BeginScope() { ++depth_; }
  void EndScope(bool keepWrites);
  bool inScope() const { return depth_ > 0; }

  // A write broke down. Everything is undone, and so that no part of the save gets through, writes
  // are refused until the next commit has reported the failure.
  void Fail(Status status, const Database& file);

  CommitResult Commit();
  CommitResult CommitIfDue();

 private:
  Status TryRead(Database& file);
  Status TryFinishLog(Folder& folder);
  void EndOverdueReads();

  CommitResult CommitFiles();
  Outcome PrepareFiles(std::vector<LoggedChanges>& save);
  Outcome LockFiles();
  void RollbackAndUnlock();

  std::vector<std::shared_ptr<Database>> reading_;
  std::vector<std::shared_ptr<Database>> writing_;
  std::vector<std::shared_ptr<Folder>> locked_;
  int64_t readingSince_ = 0;
  int64_t lockedSince_ = 0;
  size_t depth_ = 0;
  FileError failure_;
};

}  // namespace recmgr
