// A handle's keys and locks.
#include "platform/recmgr/engine/handle.h"

#include "platform/recmgr/engine/file_format.h"
#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {

Handle::Handle(Transaction& transaction, std::shared_ptr<Database> file, OpenMode mode)
    : transaction_(transaction), file_(std::move(file)), mode_(mode) {
  file_->AddObserver(this);
}

Handle::~Handle() {
  UnlockAll();
  file_->RemoveObserver(this);
}

Status Handle::Count(uint32_t& count) {
  RETURN_IF_FAILED(transaction_.Read(*file_));
  return file_->table().Count(count);
}

Status Handle::SetKey(int key) {
  key_ = key;
  return SpecOfKey(key) ? Status::kOk : Status::kInvalidKeyNumber;
}

const KeySpec* Handle::SpecOfKey(int key) const {
  if (key < 0) return nullptr;
  if (key < permanentKeys()) return &file_->spec().keys[key];
  return key <= lastKey() ? &indexes_[key - permanentKeys()]->spec() : nullptr;
}

Status Handle::CreateIndex(const KeySpec& spec) {
  RETURN_IF_FAILED(CheckKey(spec, file_->spec().recordLength));
  auto index = std::make_unique<TemporaryIndex>(spec);
  RETURN_IF_FAILED(index->Build(transaction_, *file_));
  indexes_.push_back(std::move(index));
  key_ = lastKey();
  return Status::kOk;
}

Status Handle::DropIndex(int key) {
  if (key < permanentKeys() || key > lastKey()) return Status::kInvalidKeyNumber;
  indexes_.erase(indexes_.begin() + (key - permanentKeys()));
  if (key_ >= key) key_ = key_ == key ? 0 : key_ - 1;
  return Status::kOk;
}

bool Handle::TryLock(Position position, Lock lock) {
  if (lock == Lock::kSingle || lock == Lock::kSingleWait) {
    if (!file_->locks().TryLock(position)) return false;
    UnlockSingle();
    singleLock_ = position;
  } else if (!multipleLocks_.contains(position)) {
    if (!file_->locks().TryLock(position)) return false;
    multipleLocks_.insert(position);
  }
  return true;
}

void Handle::Unlock(Position position) {
  if (position == singleLock_) UnlockSingle();
  if (multipleLocks_.erase(position) > 0) file_->locks().Unlock(position);
}

void Handle::UnlockSingle() {
  if (singleLock_ != Position::kNone) file_->locks().Unlock(singleLock_);
  singleLock_ = Position::kNone;
}

void Handle::UnlockAll() {
  UnlockSingle();
  for (const Position position : multipleLocks_) file_->locks().Unlock(position);
  multipleLocks_.clear();
}

}  // namespace recmgr
