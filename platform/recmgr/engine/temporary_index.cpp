#include "platform/recmgr/engine/temporary_index.h"

#include "platform/recmgr/engine/keys.h"
#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {

Status TemporaryIndex::Build(Transaction& transaction, Database& file) {
  Row row;
  Ticket ticket = Ticket::kNone;
  for (;;) {
    RETURN_IF_FAILED(transaction.Read(file));
    RecordTable& table = file.table();
    std::string bound;
    AppendPosition(Following(row.position), bound);
    const Status status =
        table.CanContinue(kInsertionOrder, Direction::kForward, ticket)
            ? table.Continue(kInsertionOrder, Direction::kForward, row)
            : table.Seek(kInsertionOrder, Direction::kForward, bound, row, ticket);
    if (status != Status::kOk) return status == Status::kEndOfFile ? Status::kOk : status;
    if (!Admits(row.position, row.data)) return Status::kDuplicateKey;
    Put(row.position, row.data);
  }
}

Status TemporaryIndex::Seek(RecordTable& table, Direction direction, std::string_view bound,
                            Row& row) {
  const bool forward = direction == Direction::kForward;
  for (;;) {
    auto entry = places_.lower_bound(bound);
    if (entry == (forward ? places_.end() : places_.begin())) return Status::kEndOfFile;
    if (!forward) --entry;

    const Position position = PositionOfPlace(*entry);
    const Status status = table.Fetch(position, row);
    if (status == Status::kInvalidPosition) {
      Put(position, {});
      continue;
    }
    RETURN_IF_FAILED(status);
    MakePlace(spec_, row.data, position, place_);
    row.place = *entry;
    if (place_ == *entry) return Status::kOk;
    Put(position, row.data);
  }
}

bool TemporaryIndex::Admits(Position position, std::string_view data) {
  if (spec_.duplicates) return true;
  MakePlace(spec_, data, position, place_);
  const std::string_view sortKey = SortKeyOfPlace(place_);
  const auto entry = places_.lower_bound(sortKey);
  return entry == places_.end() || !entry->starts_with(sortKey) || places_.contains(place_);
}

void TemporaryIndex::Put(Position position, std::string_view data) {
  if (const auto known = byPosition_.find(position); known != byPosition_.end()) {
    places_.erase(known->second);
    byPosition_.erase(known);
  }
  if (data.empty()) return;
  MakePlace(spec_, data, position, place_);
  byPosition_[position] = places_.insert(place_).first;
}

}  // namespace recmgr
