#include <algorithm>

#include "platform/recmgr/engine/handle.h"
#include "platform/recmgr/engine/keys.h"
#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {
namespace {

using enum Direction;

// Record locks are held while a user sits in a screen, so a long wait would gain nothing.
constexpr int kRecordWaitMilliseconds = 1000;

int WaitOf(Lock lock) {
  const bool waits = lock == Lock::kSingleWait || lock == Lock::kMultipleWait;
  return waits ? std::min(kRecordWaitMilliseconds, WaitLimitInMilliseconds()) : 0;
}

const KeySpec kNoSegments;

}  // namespace

Status Handle::Get(Operation operation, std::string_view probe, Bytes keyFound, Bytes record,
                   Lock lock) {
  if (operation == Operation::kStepFirst || operation == Operation::kStepNext) {
    // Stepping on a fresh handle starts at the beginning.
    const bool goesOn = operation == Operation::kStepNext && anchor_ != Anchor::kNowhere;
    return Move({.key = kInsertionOrder, .fromAnchor = goesOn}, keyFound, record, lock);
  }
  const KeySpec* spec = SpecOfKey(key_);
  if (!spec) {
    if (operation != Operation::kPeekEqual) ForgetRecord();
    return Status::kInvalidKeyNumber;
  }
  switch (operation) {
    case Operation::kGetNext: return Move({key_, kForward, true}, keyFound, record, lock);
    case Operation::kGetPrevious: return Move({key_, kBackward, true}, keyFound, record, lock);
    case Operation::kGetFirst: return Move({key_, kForward}, keyFound, record, lock);
    case Operation::kGetLast:
      return Move({key_, kBackward, false, PastAllPlaces(*spec)}, keyFound, record, lock);
    default: return GetByProbe(operation, probe, keyFound, record, lock);
  }
}

// A bare sort key lies just before the places of all its duplicates.
Status Handle::GetByProbe(Operation operation, std::string_view probe, Bytes keyFound, Bytes record,
                          Lock lock) {
  std::string bound = SortKeyOfProbe(*SpecOfKey(key_), probe);
  const auto move = [&](Direction direction) {
    return Move({key_, direction, false, bound}, keyFound, record, lock);
  };
  switch (operation) {
    case Operation::kPeekEqual:
      return Peek({key_, kForward, false, bound, bound}, keyFound, record);
    case Operation::kGetEqual: {
      const Status status = Move({key_, kForward, false, bound, bound}, keyFound, record, lock);
      if (status != Status::kEndOfFile) return status;
      anchor_ = Anchor::kNowhere;
      ranOffEnd_ = false;
      return Missed(bound);
    }
    case Operation::kGetGreaterOrEqual: return move(kForward);
    case Operation::kGetLess: return move(kBackward);
    case Operation::kGetGreater: AppendPosition(kPastAllPositions, bound); return move(kForward);
    case Operation::kGetLessOrEqual:
      AppendPosition(kPastAllPositions, bound);
      return move(kBackward);
    default: return Status::kInvalidOperation;
  }
}

Status Handle::GetFirstFrom(std::string_view start, std::string_view prefix, Bytes record,
                            Lock lock) {
  ForgetRecord();
  if (!SpecOfKey(key_)) return Status::kInvalidKeyNumber;
  return Move({key_, kForward, false, start, prefix}, {}, record, lock);
}

Status Handle::GetNextWithin(std::string_view prefix, Bytes record, Lock lock) {
  ForgetRecord();
  if (!SpecOfKey(key_)) return Status::kInvalidKeyNumber;
  return Move({key_, kForward, true, {}, prefix}, {}, record, lock);
}

template <class Find>
Status Handle::FindAndLock(Lock lock, Row& row, Find find) {
  if (lock == Lock::kNone) {
    RETURN_IF_FAILED(transaction_.Read(*file_));
    return find();
  }
  for (Patience patience(WaitOf(lock));;) {
    RETURN_IF_FAILED(transaction_.ReadForUpdate(*file_));
    RETURN_IF_FAILED(find());
    if (TryLock(row.position, lock)) return Status::kOk;
    ticket_ = Ticket::kNone;
    transaction_.GiveWay();
    if (!transaction_.Pause(patience)) return Status::kRecordLocked;
  }
}

Status Handle::GetDirect(Position position, Bytes record, Lock lock) {
  ForgetRecord();
  ranOffEnd_ = false;
  ticket_ = Ticket::kNone;
  Row row;
  RETURN_IF_FAILED(FindAndLock(lock, row, [&] { return file_->table().Fetch(position, row); }));
  MakeCurrent(position, row.data);
  return Deliver(row.data, {}, record);
}

Status Handle::FindDamage(DamageFound& found) {
  ForgetRecord();
  anchor_ = Anchor::kNowhere;
  ticket_ = Ticket::kNone;
  RETURN_IF_FAILED(transaction_.Read(*file_));
  return file_->table().FindDamage(found);
}

Status Handle::FindAnyCase(int key, size_t segment, std::string_view text,
                           std::vector<Position>& positions) {
  if (key < 0 || key >= permanentKeys()) return Status::kInvalidKeyNumber;
  ForgetRecord();
  anchor_ = Anchor::kNowhere;
  ticket_ = Ticket::kNone;
  RETURN_IF_FAILED(transaction_.Read(*file_));
  return file_->table().FindAnyCase(key, segment, text, positions);
}

void Handle::ReturnTo(Place place) {
  key_ = place.key;
  anchor_ = place.anchor;
  position_ = place.position;
  image_ = std::move(place.image);
  imageVersion_ = 0;
  hasRecord_ = place.hasRecord;
  wroteRecord_ = place.wroteRecord;
  ticket_ = Ticket::kNone;
}

Status Handle::Peek(const Search& search, Bytes keyFound, Bytes record) {
  RETURN_IF_FAILED(transaction_.Read(*file_));
  Row row;
  const Status status = Locate(search, row);
  ticket_ = Ticket::kNone;
  if (status == Status::kEndOfFile) return Missed(search.bound);
  if (status != Status::kOk) return status;
  return Deliver(row.data, keyFound, record);
}

// A record whose place under a key was damaged still lies where the place was. The record after
// the probe has been read and checked on the way; the one before it is checked here, so that
// damage is not taken for a record that is not there.
Status Handle::Missed(std::string_view bound) {
  if (key_ >= permanentKeys()) return Status::kKeyNotFound;
  Row row;
  Ticket ticket = Ticket::kNone;
  const Status status = file_->table().Seek(key_, kBackward, bound, row, ticket);
  const bool damaged = status == Status::kDamagedRecord || status == Status::kNotRecordFile;
  return damaged ? status : Status::kKeyNotFound;
}

// After a failure there is no current record, but the anchor stays, so a refused get-next can be
// tried again.
Status Handle::Move(const Search& search, Bytes keyFound, Bytes record, Lock lock) {
  Row row;
  const Status status = FindAndLock(lock, row, [&] { return Locate(search, row); });
  ranOffEnd_ = status == Status::kEndOfFile;
  if (status == Status::kOk) {
    MakeCurrent(row.position, row.data);
    return Deliver(row.data, keyFound, record);
  }
  ForgetRecord();
  ticket_ = Ticket::kNone;
  // A walk by position goes on past a damaged record: no other record lies in its place.
  if (status == Status::kDamagedRecord && search.key == kInsertionOrder) {
    anchor_ = Anchor::kRecord;
    position_ = row.position;
    return status;
  }
  if (ranOffEnd_ && search.prefix.empty()) {
    anchor_ = search.direction == kForward ? Anchor::kAfterLast : Anchor::kBeforeFirst;
  } else if (ranOffEnd_ && !search.fromAnchor) {
    anchor_ = Anchor::kNowhere;
  }
  return status;
}

Status Handle::Locate(const Search& search, Row& row) {
  RETURN_IF_FAILED(search.fromAnchor ? SeekFromAnchor(search, row)
                                     : Seek(search.key, search.direction, search.bound, row));
  return row.place.starts_with(search.prefix) ? Status::kOk : Status::kEndOfFile;
}

Status Handle::SeekFromAnchor(const Search& search, Row& row) {
  const int key = search.key;
  RecordTable& table = file_->table();
  if (key < permanentKeys() && table.CanContinue(key, search.direction, ticket_)) {
    return table.Continue(key, search.direction, row);
  }
  const bool forward = search.direction == kForward;
  const KeySpec& spec = key == kInsertionOrder ? kNoSegments : *SpecOfKey(key);
  switch (anchor_) {
    case Anchor::kNowhere: return Status::kNoCurrentRecord;
    case Anchor::kBeforeFirst: return forward ? Seek(key, kForward, {}, row) : Status::kEndOfFile;
    case Anchor::kAfterLast:
      return forward ? Status::kEndOfFile : Seek(key, kBackward, PastAllPlaces(spec), row);
    case Anchor::kRecord: break;
  }
  MakePlace(spec, image_, forward ? Following(position_) : position_, bound_);
  return Seek(key, search.direction, bound_, row);
}

Status Handle::Seek(int key, Direction direction, std::string_view bound, Row& row) {
  if (key < permanentKeys()) return file_->table().Seek(key, direction, bound, row, ticket_);
  ticket_ = Ticket::kNone;
  return indexes_[key - permanentKeys()]->Seek(file_->table(), direction, bound, row);
}

void Handle::MakeCurrent(Position position, std::string_view data) {
  anchor_ = Anchor::kRecord;
  position_ = position;
  image_ = data;
  imageVersion_ = file_->writeVersion();
  hasRecord_ = true;
  wroteRecord_ = false;
}

Status Handle::Deliver(std::string_view data, Bytes keyFound, Bytes record) {
  lastLength_ = data.size();
  if (!keyFound.empty() && SpecOfKey(key_)) ExtractProbe(*SpecOfKey(key_), data, keyFound);
  data.copy(reinterpret_cast<char*>(record.data()), record.size());
  return data.size() <= record.size() ? Status::kOk : Status::kBufferTooShort;
}

}  // namespace recmgr
