#include "platform/recmgr/engine/transaction.h"

#include <algorithm>
#include <utility>

#include "platform/recmgr/engine/failure_note.h"
#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {
namespace {

// No station can commit to a file while it is being read, so a long report reads in slices.
constexpr int kReadSliceMilliseconds = 50;
constexpr int kCommitDueMilliseconds = 250;

FileError CommitError(Status status, const Database& file) {
  FileError error{.status = status, .operation = Operation::kCommit, .path = file.path()};
  AddNoteTo(error);
  return error;
}

}  // namespace

bool Transaction::Pause(Patience& patience) {
  EndReads();
  return patience.Pause();
}

void Transaction::EndReads() {
  for (const auto& file : reading_) file->EndRead();
  reading_.clear();
}

void Transaction::EndOverdueReads() {
  if (!reading_.empty() && NowInMilliseconds() - readingSince_ >= kReadSliceMilliseconds)
    EndReads();
}

Status Transaction::Read(Database& file) {
  EndOverdueReads();
  if (file.state() == Database::State::kDisconnected) return Status::kFileNotOpen;
  if (file.state() != Database::State::kIdle) return Status::kOk;
  return Retry([&] { return TryRead(file); });
}

// The log is looked for under the read lock: without one, no save can still owe the file anything.
Status Transaction::TryRead(Database& file) {
  RETURN_IF_FAILED(file.BeginRead());
  if (reading_.empty()) readingSince_ = NowInMilliseconds();
  reading_.push_back(file.shared_from_this());

  Folder& folder = *file.folder();
  if (folder.holdsWriterLock() || !HasLog(folder.path())) return Status::kOk;
  EndReads();
  RETURN_IF_FAILED(TryFinishLog(folder));
  return TryRead(file);
}

Status Transaction::TryFinishLog(Folder& folder) {
  if (!folder.TryLockWriter()) {
    folder.LeaveQueue();
    return Status::kFileLocked;
  }
  const Status status = FinishLog(folder.path());
  folder.UnlockWriter();
  return status;
}

Status Transaction::ReadForUpdate(Database& file) {
  if (!file.isWorkFile()) RETURN_IF_FAILED(LockFolder(file.folder()));
  return Read(file);
}

Status Transaction::Write(Database& file) {
  EndOverdueReads();
  if (file.state() == Database::State::kDisconnected) return Status::kFileNotOpen;
  if (file.isWorkFile()) return Status::kOk;
  RETURN_IF_FAILED(failure_.status);
  if (file.state() != Database::State::kWriting) {
    RETURN_IF_FAILED(LockFolder(file.folder()));
    RETURN_IF_FAILED(Retry([&] { return file.BeginWrite(); }));
    writing_.push_back(file.shared_from_this());
  }
  return file.EnterScopes(depth_);
}

Status Transaction::LockFolder(const std::shared_ptr<Folder>& folder) {
  if (folder->holdsWriterLock()) return Status::kOk;
  RETURN_IF_FAILED(folder->writeAccess());
  Status status =
      Retry([&] { return folder->TryLockWriter() ? Status::kOk : Status::kFileLocked; });
  folder->LeaveQueue();
  RETURN_IF_FAILED(status);

  if (locked_.empty()) lockedSince_ = NowInMilliseconds();
  locked_.push_back(folder);
  if (!HasLog(folder->path())) return Status::kOk;
  EndReads();
  status = FinishLog(folder->path());
  if (status != Status::kOk) UnlockFolder(*folder);
  return status;
}

void Transaction::UnlockFolder(Folder& folder) {
  const auto inFolder = [&](const auto& file) { return file->folder().get() == &folder; };
  if (std::ranges::any_of(writing_, inFolder)) return;
  folder.UnlockWriter();
  std::erase_if(locked_, [&](const auto& locked) { return locked.get() == &folder; });
}

void Transaction::GiveWay() {
  if (std::ranges::none_of(writing_, &Database::hasWrites)) RollbackAndUnlock();
}

void Transaction::RollbackAndUnlock() {
  for (const auto& file : writing_) file->Rollback();
  writing_.clear();
  for (const auto& folder : locked_) folder->UnlockWriter();
  locked_.clear();
}

void Transaction::EndScope(bool keepWrites) {
  if (depth_ == 0) return;
  const size_t depth = depth_--;
  for (const auto& file : writing_) {
    const Status status = file->LeaveScope(depth, keepWrites);
    if (status != Status::kOk) return Fail(status, *file);
  }
}

void Transaction::Fail(Status status, const Database& file) {
  if (failure_.status == Status::kOk) failure_ = CommitError(status, file);
  RollbackAndUnlock();
}

CommitResult Transaction::Commit() {
  EndReads();
  if (inScope()) return {};
  if (failure_.status != Status::kOk) {
    RollbackAndUnlock();
    return {std::exchange(failure_, {})};
  }
  std::erase_if(writing_, [](const auto& file) {
    if (file->hasWrites()) return false;
    file->Rollback();
    return true;
  });
  CommitResult result = CommitFiles();
  RollbackAndUnlock();
  return result;
}

CommitResult Transaction::CommitIfDue() {
  EndOverdueReads();
  const bool due = !locked_.empty() && NowInMilliseconds() - lockedSince_ >= kCommitDueMilliseconds;
  return (due || failure_.status != Status::kOk) && !inScope() ? Commit() : CommitResult{};
}

CommitResult Transaction::CommitFiles() {
  if (writing_.empty()) return {};
  std::vector<LoggedChanges> save;
  if (Outcome prepared = PrepareFiles(save); !prepared) return {prepared};
  if (Outcome locked = LockFiles(); !locked) return {locked};

  Database& first = *writing_.front();
  const Status decisive = save.empty() ? first.Commit() : StoreLogs(save);
  if (decisive != Status::kOk) return {CommitError(decisive, first)};
  if (save.empty()) return {};

  CommitResult result;
  for (const auto& file : writing_) {
    if (const Status status = file->Commit(); status != Status::kOk) {
      file->LeaveToLog();
      result = {CommitError(status, *file), true};
    }
  }
  if (result.outcome) EmptyLogs(save);
  return result;
}

// One file needs no log: its own journal makes the commit all or nothing.
Outcome Transaction::PrepareFiles(std::vector<LoggedChanges>& save) {
  for (const auto& file : writing_) {
    Status status = file->HasMoved() ? Status::kFileNotFound : file->Seal();
    if (status == Status::kOk && writing_.size() > 1)
      status = file->TakeChanges(save.emplace_back());
    if (status != Status::kOk) return CommitError(status, *file);
  }
  return {};
}

// Every round tries every file, so that the readers of all of them drain at the same time.
Outcome Transaction::LockFiles() {
  for (Patience patience;;) {
    Outcome outcome;
    for (const auto& file : writing_) {
      const Status status = file->TryLockExclusively();
      if (status != Status::kOk) outcome = CommitError(status, *file);
    }
    if (outcome.status() != Status::kFileLocked || !Pause(patience)) return outcome;
  }
}

}  // namespace recmgr
