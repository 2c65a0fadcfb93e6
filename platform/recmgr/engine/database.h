// This process's one connection to a record file, shared by all its handles.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/recmgr/engine/commit_log.h"
#include "platform/recmgr/engine/disk.h"
#include "platform/recmgr/engine/folder.h"
#include "platform/recmgr/engine/record_table.h"

namespace recmgr {

// Hears of every change that this process makes to a file. `data` is empty for a record that is
// gone.
class RecordObserver {
 public:
  virtual void RecordWritten(Position position, std::string_view data) = 0;
  virtual void WriteUndone(Position position, std::string_view data) = 0;

 protected:
  ~RecordObserver() = default;
};

// Nothing here waits: what another station stands in the way of gives kFileLocked.
class Database : public std::enable_shared_from_this<Database> {
 public:
  enum class State { kDisconnected, kIdle, kReading, kWriting };

  // A work file has no folder, and is in the state kWriting for as long as it is connected.
  Database(std::string path, std::shared_ptr<Folder> folder);
  ~Database() { Disconnect(); }

  // A file of an earlier build is first brought over, in a transaction of its own, once `lock` has
  // taken the folder's writer lock; the caller gives that back.
  Status Connect(const std::function<Status()>& lock);
  // Drops what is not committed. Handles that remain get kFileNotOpen.
  void Disconnect();

  const std::string& path() const { return path_; }
  const std::shared_ptr<Folder>& folder() const { return folder_; }
  bool isWorkFile() const { return !folder_; }
  State state() const { return state_; }
  const FileSpec& spec() const { return spec_; }
  // As of the last connect or commit.
  const FileStamp& stamp() const { return stamp_; }
  // Whether the path no longer leads to this file.
  bool HasMoved() const;
  FileLocks& locks() { return locks_; }
  // Only while reading or writing.
  RecordTable& table() { return *table_; }

  Status BeginRead();
  void EndRead();

  Status BeginWrite();
  // Position::kNone when they are used up.
  Position NewPosition();
  // Follows each write to the table.
  void NoteWrite(Position position, std::string_view data);
  bool hasWrites() const { return !written_.empty(); }
  // Changes with every write, undo and end of the write transaction; 0 when not writing. Bytes read
  // at one value are still the stored ones while the value stands, since no other station can write
  // under this one's writer lock.
  uint64_t writeVersion() const { return state_ == State::kWriting ? writeVersion_ : 0; }

  // Scopes are numbered from 1, the outermost. A file enters them only when it is written.
  Status EnterScopes(size_t depth);
  Status LeaveScope(size_t depth, bool keepWrites);

  // The steps of a commit, in their order; TakeChanges only for one that is logged.
  Status Seal();
  Status TakeChanges(LoggedChanges& changes);
  Status TryLockExclusively() { return connection_.TryLockExclusively(); }
  Status Commit();
  void Rollback();
  // Ends a failed commit whose changes the log will bring back, so nothing is reported undone.
  void LeaveToLog();

  Status FlushWorkFile();

  void AddObserver(RecordObserver* observer) { observers_.push_back(observer); }
  void RemoveObserver(RecordObserver* observer) { std::erase(observers_, observer); }

 private:
  struct Statements {
    Statement begin, beginWrite, commit, readHeader, writeHeader, enterScope, undoScope, leaveScope;
  };

  Status Inspect();
  Status BringOver(const std::function<Status()>& lock);
  void PrepareStatements();
  Status Begin(Statement& begin, State state);
  Status ReadHeader();
  void EndTransaction();
  void ReportUndone(const std::vector<Position>& positions);

  std::string path_;
  std::shared_ptr<Folder> folder_;
  FileLocks locks_;
  Connection connection_;
  Statements sql_;
  FileSpec spec_;
  std::optional<RecordTable> table_;
  FileStamp stamp_;
  State state_ = State::kDisconnected;
  uint8_t formatVersion_ = 0;
  int64_t commitNumber_ = 0;
  int64_t identity_ = 0;
  int64_t lastPosition_ = 0;  // never goes back, not even when an insert is undone
  std::vector<Position> written_;
  uint64_t writeVersion_ = 1;
  std::vector<size_t> scopeStarts_;  // into written_
  std::vector<RecordObserver*> observers_;
};

}  // namespace recmgr
