#include <algorithm>
#include <cstring>

#include "platform/recmgr/engine/handle.h"
#include "platform/recmgr/engine/keys.h"
#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {

Status Handle::Write(Operation operation, Bytes record) {
  if (mode_ == OpenMode::kReadOnly) return Status::kReadOnly;
  if (operation == Operation::kDelete) return Delete();
  if (operation != Operation::kInsert && operation != Operation::kUpdate) {
    return Status::kInvalidOperation;
  }
  const FileSpec& spec = file_->spec();
  if (std::ssize(record) < spec.recordLength) return Status::kBufferTooShort;
  if (!spec.variableLength) record = record.first(spec.recordLength);
  return operation == Operation::kInsert ? Insert(record) : Update(ViewOf(record));
}

Status Handle::Insert(Bytes record) {
  RETURN_IF_FAILED(transaction_.Write(*file_));
  newRecord_ = ViewOf(record);
  RETURN_IF_FAILED(NumberRecord(newRecord_));
  const Position position = file_->NewPosition();
  if (position == Position::kNone) return Status::kDiskFull;
  RETURN_IF_FAILED(CheckTemporaryKeys(position, newRecord_));
  RETURN_IF_FAILED(Settle(file_->table().Insert(position, newRecord_), position, newRecord_));
  // A record that needed no number may lie in constant memory.
  if (newRecord_ != ViewOf(record)) std::memcpy(record.data(), newRecord_.data(), record.size());
  return Status::kOk;
}

Status Handle::Update(std::string_view data) {
  RETURN_IF_FAILED(CheckCurrentRecord());
  RETURN_IF_FAILED(CheckTemporaryKeys(position_, data));
  RETURN_IF_FAILED(Settle(file_->table().Update(position_, image_, data), position_, data));
  if (singleLock_ == position_) UnlockSingle();
  return Status::kOk;
}

Status Handle::Delete() {
  RETURN_IF_FAILED(CheckCurrentRecord());
  RETURN_IF_FAILED(Settle(file_->table().Delete(position_), position_, {}));
  Unlock(position_);
  return Status::kOk;
}

// An auto-increment segment counts where it leads a key, whose far end then has the highest value.
Status Handle::NumberRecord(std::string& data) {
  for (int key = 0; key < permanentKeys(); ++key) {
    const KeySpec& spec = file_->spec().keys[key];
    const KeySegment& segment = spec.segments.front();
    char* field = data.data() + segment.offset;
    if (segment.type != SegmentType::kAutoIncrement || ReadInteger(field, segment.length) != 0) {
      continue;
    }
    Row row;
    const Status status = segment.descending
                              ? Seek(key, Direction::kForward, {}, row)
                              : Seek(key, Direction::kBackward, PastAllPlaces(spec), row);
    ticket_ = Ticket::kNone;
    if (status != Status::kOk && status != Status::kEndOfFile) return status;
    const int64_t highest =
        status == Status::kOk ? ReadInteger(row.data.data() + segment.offset, segment.length) : 0;
    if (highest == HighestInteger(segment.length)) return Status::kDuplicateKey;
    WriteInteger(std::max<int64_t>(highest, 0) + 1, field, segment.length);
  }
  return Status::kOk;
}

Status Handle::CheckCurrentRecord() {
  if (!hasRecord_) return Status::kNoCurrentRecord;
  RETURN_IF_FAILED(transaction_.Write(*file_));
  if (file_->locks().LockedByOthers(position_)) {
    transaction_.GiveWay();
    return Status::kRecordLocked;
  }
  // Read under this transaction's writer lock, with nothing written since: it is what is stored.
  if (imageVersion_ != 0 && imageVersion_ == file_->writeVersion()) return Status::kOk;
  Row row;
  const Status status = file_->table().Fetch(position_, row);
  if (status != Status::kOk && status != Status::kInvalidPosition) return status;
  return status == Status::kOk && row.data == image_ ? status : Status::kChangedByOtherStation;
}

Status Handle::CheckTemporaryKeys(Position position, std::string_view data) {
  const auto admits = [&](const auto& index) { return index->Admits(position, data); };
  return std::ranges::all_of(indexes_, admits) ? Status::kOk : Status::kDuplicateKey;
}

// Takes the result of a write to the table. Empty data is a delete.
Status Handle::Settle(Status status, Position position, std::string_view data) {
  if (status == Status::kDuplicateKey || status == Status::kKeyNotModifiable) return status;
  if (status != Status::kOk) {
    // SQLite may have dropped the file's earlier writes along with this one.
    if (file_->isWorkFile()) {
      file_->Disconnect();
    } else {
      transaction_.Fail(status, *file_);
    }
    return status;
  }
  file_->NoteWrite(position, data);
  if (!data.empty()) MakeCurrent(position, data);
  hasRecord_ = !data.empty();
  wroteRecord_ = true;
  return Status::kOk;
}

void Handle::RecordWritten(Position position, std::string_view data) {
  for (const auto& index : indexes_) index->Put(position, data);
}

// The handle that made the write can make it again. One that only read it must read again.
void Handle::WriteUndone(Position position, std::string_view data) {
  RecordWritten(position, data);
  if (position != position_ || !wroteRecord_) return;
  hasRecord_ = !data.empty();
  imageVersion_ = 0;
  if (hasRecord_) image_ = data;
}

}  // namespace recmgr
