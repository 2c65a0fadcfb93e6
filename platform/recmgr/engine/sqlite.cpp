#include "platform/recmgr/engine/sqlite.h"

#define SQLITE_ENABLE_SESSION
#include <sqlite3.h>

#include <cerrno>

#include "platform/recmgr/engine/disk.h"

namespace recmgr {
namespace {

constexpr int kPrimaryCodeMask = 0xFF;

// A failed COMMIT leaves its system error only with the file.
Status StatusOfSystemFailure(sqlite3* connection) {
  int error = sqlite3_system_errno(connection);
  if (error == 0) sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &error);
  return StatusOfErrno(error);
}

Status StatusOf(int code, sqlite3* connection) {
  switch (code & kPrimaryCodeMask) {
    case SQLITE_OK:
    case SQLITE_ROW: return Status::kOk;
    case SQLITE_DONE: return Status::kEndOfFile;
    case SQLITE_BUSY: return Status::kFileLocked;
    case SQLITE_FULL: return Status::kDiskFull;
    case SQLITE_PERM:
    case SQLITE_READONLY: return Status::kPermissionDenied;
    case SQLITE_ERROR:  // our statements are sound, so the tables are not ours
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Status::kNotRecordFile;
    case SQLITE_ABORT: return Status::kChangedByOtherStation;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR: return StatusOfSystemFailure(connection);
    default: return Status::kIoError;
  }
}

// Before the first connection. SQLite would otherwise count every allocation under a lock, for
// figures that nothing here reads.
void ConfigureOnce() {
  static const bool configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
  (void)configured;
}

}  // namespace

void SqliteRelease::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }
void SqliteRelease::operator()(sqlite3_session* session) const { sqlite3session_delete(session); }
void SqliteRelease::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement::Statement(sqlite3* connection, const std::string& sql) {
  if (!connection) return;
  sqlite3_stmt* statement = nullptr;
  failure_ =
      StatusOf(sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr), connection);
  statement_.reset(statement);
}

Statement& Statement::Bind(int parameter, int64_t value) {
  if (statement_) sqlite3_bind_int64(statement_.get(), parameter, value);
  return *this;
}

Statement& Statement::Bind(int parameter, std::string_view bytes) {
  // A null pointer would bind NULL instead of an empty blob.
  const char* data = bytes.empty() ? "" : bytes.data();
  if (statement_ && sqlite3_bind_blob64(statement_.get(), parameter, data, bytes.size(),
                                        SQLITE_STATIC) != SQLITE_OK) {
    statement_.reset();
    failure_ = Status::kIoError;
  }
  return *this;
}

Status Statement::Step() {
  if (!statement_) return failure_;
  const int code = sqlite3_step(statement_.get());
  if (code == SQLITE_ROW) return Status::kOk;
  return StatusOf(code, sqlite3_db_handle(statement_.get()));
}

void Statement::Reset() { sqlite3_reset(statement_.get()); }

Status Statement::Run() {
  const Status status = Step();
  Reset();
  return status == Status::kEndOfFile ? Status::kOk : status;
}

int64_t Statement::Integer(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string_view Statement::Blob(int column) const {
  sqlite3_value* value = sqlite3_column_value(statement_.get(), column);
  const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
  return {bytes, bytes ? static_cast<size_t>(sqlite3_value_bytes(value)) : 0};
}

Status Connection::Open(const std::string& path) {
  Close();
  ConfigureOnce();
  sqlite3* connection = nullptr;
  const int code = sqlite3_open_v2(path.c_str(), &connection,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
  connection_.reset(connection);
  if (code != SQLITE_OK) {
    const Status status = connection ? StatusOf(code, connection) : Status::kIoError;
    Close();
    return status;
  }
  // Files come from anywhere; none of ours holds code.
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(connection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  return Status::kOk;
}

void Connection::Close() {
  session_.reset();
  connection_.reset();
}

bool Connection::readOnly() const { return sqlite3_db_readonly(connection_.get(), "main") != 0; }

bool Connection::inTransaction() const {
  return connection_ && !sqlite3_get_autocommit(connection_.get());
}

void Connection::WaitWhenBusy(int milliseconds) {
  sqlite3_busy_timeout(connection_.get(), milliseconds);
}

Status Connection::Execute(const std::string& sql) {
  if (!connection_) return Status::kFileNotOpen;
  return StatusOf(sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr),
                  connection_.get());
}

Status Connection::TryLockExclusively() {
  sqlite3_file* file = nullptr;
  sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file);
  return StatusOf(file->pMethods->xLock(file, SQLITE_LOCK_EXCLUSIVE), connection_.get());
}

Status Connection::StartRecording() {
  sqlite3_session* session = nullptr;
  int code = sqlite3session_create(connection_.get(), "main", &session);
  session_.reset(session);
  if (code == SQLITE_OK) code = sqlite3session_attach(session, nullptr);
  return StatusOf(code, connection_.get());
}

Status Connection::TakeChanges(std::string& changes) {
  const auto append = [](void* text, const void* bytes, int length) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(bytes), length);
    return SQLITE_OK;
  };
  // The compact form, without the old values: commit numbers tell whether it still applies.
  const int code = sqlite3session_patchset_strm(session_.get(), append, &changes);
  StopRecording();
  return StatusOf(code, connection_.get());
}

Status Connection::ApplyChanges(std::string_view changes) {
  const auto refuse = [](void*, int, sqlite3_changeset_iter*) { return SQLITE_CHANGESET_ABORT; };
  return StatusOf(
      sqlite3changeset_apply(connection_.get(), static_cast<int>(changes.size()),
                             const_cast<char*>(changes.data()), nullptr, refuse, nullptr),
      connection_.get());
}

std::string StorageVersion() { return std::string("SQLite ") + sqlite3_libversion(); }

}  // namespace recmgr
