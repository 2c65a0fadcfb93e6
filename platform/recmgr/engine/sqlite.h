// Owning wrappers of SQLite's objects that answer in record-manager statuses.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/recmgr/status.h"

struct sqlite3;
struct sqlite3_session;
struct sqlite3_stmt;

namespace recmgr {

struct SqliteRelease {
  void operator()(sqlite3* connection) const;
  void operator()(sqlite3_session* session) const;
  void operator()(sqlite3_stmt* statement) const;
};

// A statement that could not be prepared gives that failure when it is run.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* connection, const std::string& sql);

  bool prepared() const { return statement_ != nullptr; }

  // Parameters count from 1. Bytes are not copied: they must last until the statement is reset.
  Statement& Bind(int parameter, int64_t value);
  Statement& Bind(int parameter, std::string_view bytes);

  // kOk with a row, kEndOfFile behind the last one.
  Status Step();
  void Reset();
  // Runs a statement that gives no rows, and resets it.
  Status Run();

  // Columns count from 0. Bytes last until the next step or reset.
  int64_t Integer(int column) const;
  std::string_view Blob(int column) const;

 private:
  std::unique_ptr<sqlite3_stmt, SqliteRelease> statement_;
  Status failure_ = Status::kFileNotOpen;
};

// Nothing here waits for another process unless WaitWhenBusy says so: it gives kFileLocked.
class Connection {
 public:
  // Never creates the file.
  Status Open(const std::string& path);
  void Close();
  bool isOpen() const { return connection_ != nullptr; }
  bool readOnly() const;
  bool inTransaction() const;
  void WaitWhenBusy(int milliseconds);

  Statement Prepare(const std::string& sql) const { return {connection_.get(), sql}; }
  Status Execute(const std::string& sql);

  // Takes now the lock that COMMIT needs. A refused try already keeps new readers out.
  Status TryLockExclusively();

  // Changesets: what was written between StartRecording and TakeChanges.
  Status StartRecording();
  void StopRecording() { session_.reset(); }
  Status TakeChanges(std::string& changes);
  // kChangedByOtherStation when the changes do not fit the rows that are there.
  Status ApplyChanges(std::string_view changes);

 private:
  std::unique_ptr<sqlite3, SqliteRelease> connection_;
  std::unique_ptr<sqlite3_session, SqliteRelease> session_;
};

std::string StorageVersion();

}  // namespace recmgr
