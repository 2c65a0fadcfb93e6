#include "platform/recmgr/engine/database.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/recmgr/engine/file_format.h"
#include "platform/recmgr/engine/keys.h"
#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {
namespace {

// A spill would lock readers out long before the commit.
constexpr char kSharedFileSettings[] =
    "PRAGMA synchronous = EXTRA; PRAGMA cache_spill = OFF; PRAGMA cache_size = -32768;"
    "PRAGMA temp_store = MEMORY";
constexpr char kWorkFileSettings[] =
    "PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY; PRAGMA cache_size = -32768";

}  // namespace

Database::Database(std::string path, std::shared_ptr<Folder> folder)
    : path_(std::move(path)), folder_(std::move(folder)), locks_(folder_, NameOf(path_)) {}

Status Database::Connect(const std::function<Status()>& lock) {
  RETURN_IF_FAILED(connection_.Open(path_));
  RETURN_IF_FAILED(connection_.Execute(isWorkFile() ? kWorkFileSettings : kSharedFileSettings));
  RETURN_IF_FAILED(connection_.Execute("BEGIN"));
  RETURN_IF_FAILED(Inspect());
  RETURN_IF_FAILED(connection_.Execute("COMMIT"));
  if (formatVersion_ != kFormatVersion) RETURN_IF_FAILED(BringOver(lock));
  table_.emplace(connection_, spec_);
  PrepareStatements();
  state_ = State::kIdle;
  return isWorkFile() ? Begin(sql_.begin, State::kWriting) : Status::kOk;
}

Status Database::Inspect() {
  RETURN_IF_FAILED(ReadSpec(connection_, spec_, formatVersion_));
  const auto stamp = StampOf(path_);
  if (!stamp) return StatusOfErrno(errno);
  stamp_ = *stamp;
  // SQLite notices missing pages, but would read the rest of a cut one as zeros.
  return stamp_.size % kStoragePageSize == 0 ? Status::kOk : Status::kNotRecordFile;
}

// Another station may have brought it over while this one waited for the lock.
Status Database::BringOver(const std::function<Status()>& lock) {
  if (!isWorkFile()) RETURN_IF_FAILED(lock());
  RETURN_IF_FAILED(connection_.Execute("BEGIN IMMEDIATE"));
  Status status = Inspect();
  if (status == Status::kOk && formatVersion_ != kFormatVersion)
    status = recmgr::BringOver(connection_, spec_, formatVersion_);
  if (status == Status::kOk) status = connection_.Execute("COMMIT");
  if (status != Status::kOk) {
    (void)connection_.Execute("ROLLBACK");
    return status;
  }
  RETURN_IF_FAILED(connection_.Execute("BEGIN"));
  RETURN_IF_FAILED(Inspect());
  return connection_.Execute("COMMIT");
}

void Database::PrepareStatements() {
  const auto prepare = [this](const char* sql) { return connection_.Prepare(sql); };
  sql_ = {.begin = prepare("BEGIN"),
          .beginWrite = prepare("BEGIN IMMEDIATE"),
          .commit = prepare("COMMIT"),
          .readHeader = prepare("SELECT commit_number, last_position, identity FROM header"),
          .writeHeader = prepare("UPDATE header SET commit_number = ?, last_position = ?"),
          .enterScope = prepare("SAVEPOINT scope"),
          .undoScope = prepare("ROLLBACK TO scope"),
          .leaveScope = prepare("RELEASE scope")};
}

void Database::Disconnect() {
  table_.reset();
  sql_ = {};
  connection_.Close();
  locks_.Abandon();
  written_.clear();
  scopeStarts_.clear();
  ++writeVersion_;
  state_ = State::kDisconnected;
}

bool Database::HasMoved() const {
  const auto now = StampOf(path_);
  return !now || now->id != stamp_.id;
}

Status Database::Begin(Statement& begin, State state) {
  if (state_ == State::kDisconnected) return Status::kFileNotOpen;
  // SQLite would take the journal of the file that now has the name for ours.
  if (HasMoved()) return Status::kFileNotFound;
  Status status = begin.Run();
  if (status == Status::kOk) status = ReadHeader();
  if (status == Status::kOk) {
    ++writeVersion_;
    state_ = state;
  } else {
    EndTransaction();
  }
  return status;
}

Status Database::ReadHeader() {
  const Status status = sql_.readHeader.Step();
  if (status == Status::kOk) {
    commitNumber_ = sql_.readHeader.Integer(0);
    lastPosition_ = std::max(lastPosition_, sql_.readHeader.Integer(1));
    identity_ = sql_.readHeader.Integer(2);
  }
  sql_.readHeader.Reset();
  return status == Status::kEndOfFile ? Status::kNotRecordFile : status;
}

void Database::EndTransaction() {
  ++writeVersion_;
  if (state_ == State::kDisconnected) return;
  table_->EndSeeks();
  table_->ForgetHighest();
  connection_.StopRecording();
  if (connection_.inTransaction()) (void)connection_.Execute("ROLLBACK");
  written_.clear();
  scopeStarts_.clear();
  state_ = State::kIdle;
}

Status Database::BeginRead() { return Begin(sql_.begin, State::kReading); }

void Database::EndRead() {
  if (state_ != State::kReading) return;
  table_->EndSeeks();
  (void)sql_.commit.Run();
  EndTransaction();
}

Status Database::BeginWrite() {
  if (connection_.isOpen() && connection_.readOnly()) return Status::kPermissionDenied;
  EndRead();
  RETURN_IF_FAILED(Begin(sql_.beginWrite, State::kWriting));
  const Status status = connection_.StartRecording();
  if (status != Status::kOk) EndTransaction();
  return status;
}

Position Database::NewPosition() {
  if (lastPosition_ >= static_cast<int64_t>(kPastAllPositions) - 1) return Position::kNone;
  return static_cast<Position>(++lastPosition_);
}

void Database::NoteWrite(Position position, std::string_view data) {
  ++writeVersion_;
  if (!isWorkFile()) written_.push_back(position);
  for (RecordObserver* observer : observers_) observer->RecordWritten(position, data);
}

Status Database::EnterScopes(size_t depth) {
  while (scopeStarts_.size() < depth) {
    RETURN_IF_FAILED(sql_.enterScope.Run());
    scopeStarts_.push_back(written_.size());
  }
  return Status::kOk;
}

Status Database::LeaveScope(size_t depth, bool keepWrites) {
  if (scopeStarts_.size() < depth) return Status::kOk;
  if (!keepWrites) {
    ++writeVersion_;
    table_->EndSeeks();
    table_->ForgetHighest();
    RETURN_IF_FAILED(sql_.undoScope.Run());
    const std::vector<Position> undone(written_.begin() + scopeStarts_.back(), written_.end());
    written_.resize(scopeStarts_.back());
    ReportUndone(undone);
  }
  scopeStarts_.pop_back();
  return sql_.leaveScope.Run();
}

void Database::ReportUndone(const std::vector<Position>& positions) {
  if (observers_.empty()) return;
  for (const Position position : positions) {
    Row row;
    if (table_->Fetch(position, row) != Status::kOk) row.data = {};
    for (RecordObserver* observer : observers_) observer->WriteUndone(position, row.data);
  }
}

Status Database::Seal() {
  table_->EndSeeks();
  return sql_.writeHeader.Bind(1, ++commitNumber_).Bind(2, lastPosition_).Run();
}

Status Database::TakeChanges(LoggedChanges& changes) {
  changes = {path_, commitNumber_, identity_};
  return connection_.TakeChanges(changes.changes);
}

Status Database::Commit() {
  RETURN_IF_FAILED(sql_.commit.Run());
  EndTransaction();
  if (const auto now = StampOf(path_); now && now->id == stamp_.id) stamp_ = *now;
  return Status::kOk;
}

void Database::Rollback() {
  const std::vector<Position> undone = std::exchange(written_, {});
  EndTransaction();
  if (undone.empty() || BeginRead() != Status::kOk) return;
  ReportUndone(undone);
  EndRead();
}

void Database::LeaveToLog() { EndTransaction(); }

Status Database::FlushWorkFile() {
  if (state_ != State::kWriting || HasMoved()) return Status::kOk;
  Status status = Seal();
  if (status == Status::kOk) status = Commit();
  if (status == Status::kOk) status = Begin(sql_.begin, State::kWriting);
  if (status != Status::kOk) Disconnect();
  return status;
}

}  // namespace recmgr
