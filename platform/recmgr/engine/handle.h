// One open of a record file: its current key and record, its record locks and temporary indexes.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/recmgr/engine/temporary_index.h"
#include "platform/recmgr/engine/transaction.h"

namespace recmgr {

class Handle final : private RecordObserver {
 public:
  // Where get-next and get-previous go on from.
  enum class Anchor { kNowhere, kRecord, kBeforeFirst, kAfterLast };

  // All that reads change.
  struct Place {
    int key;
    Anchor anchor;
    Position position;
    std::string image;
    bool hasRecord;
    bool wroteRecord;
  };

  Handle(Transaction& transaction, std::shared_ptr<Database> file, OpenMode mode);
  ~Handle();
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  Database& file() const { return *file_; }
  OpenMode mode() const { return mode_; }
  Status Count(uint32_t& count);

  int key() const { return key_; }
  // A number that the file lacks is kept too, so that no read goes by the wrong key.
  Status SetKey(int key);
  const KeySpec* SpecOfKey(int key) const;
  Status CreateIndex(const KeySpec& spec);
  Status DropIndex(int key);
  int lastKey() const { return permanentKeys() + static_cast<int>(indexes_.size()) - 1; }

  // `keyFound` may be the memory of `probe`. A step in the order of positions that meets a damaged
  // record goes on after it.
  Status Get(Operation operation, std::string_view probe, Bytes keyFound, Bytes record, Lock lock);
  Status GetDirect(Position position, Bytes record, Lock lock);
  Status FindDamage(DamageFound& found);
  Status FindAnyCase(int key, size_t segment, std::string_view text,
                     std::vector<Position>& positions);
  // For walks, in sort keys. The first record without the prefix gives kEndOfFile, and is not
  // locked.
  Status GetFirstFrom(std::string_view start, std::string_view prefix, Bytes record, Lock lock);
  Status GetNextWithin(std::string_view prefix, Bytes record, Lock lock);

  Position position() const { return hasRecord_ ? position_ : Position::kNone; }
  Place place() const { return {key_, anchor_, position_, image_, hasRecord_, wroteRecord_}; }
  void ReturnTo(Place place);
  size_t lastLength() const { return lastLength_; }
  bool ranOffEnd() const { return ranOffEnd_; }

  Status Write(Operation operation, Bytes record);

  void Unlock(Position position);
  void UnlockSingle();
  void UnlockAll();

 private:
  struct Search {
    int key = 0;
    Direction direction = Direction::kForward;
    bool fromAnchor = false;
    std::string_view bound;  // unless from the anchor
    std::string_view prefix;
  };

  int permanentKeys() const { return static_cast<int>(file_->spec().keys.size()); }

  // Reading.
  Status GetByProbe(Operation operation, std::string_view probe, Bytes keyFound, Bytes record,
                    Lock lock);
  Status Peek(const Search& search, Bytes keyFound, Bytes record);
  Status Missed(std::string_view bound);
  Status Move(const Search& search, Bytes keyFound, Bytes record, Lock lock);
  template <class Find>
  Status FindAndLock(Lock lock, Row& row, Find find);
  Status Locate(const Search& search, Row& row);
  Status SeekFromAnchor(const Search& search, Row& row);
  Status Seek(int key, Direction direction, std::string_view bound, Row& row);
  bool TryLock(Position position, Lock lock);
  void MakeCurrent(Position position, std::string_view data);
  void ForgetRecord() { hasRecord_ = wroteRecord_ = false; }
  Status Deliver(std::string_view data, Bytes keyFound, Bytes record);

  // Writing.
  Status Insert(Bytes record);
  Status Update(std::string_view data);
  Status Delete();
  Status NumberRecord(std::string& data);
  Status CheckCurrentRecord();
  Status CheckTemporaryKeys(Position position, std::string_view data);
  Status Settle(Status status, Position position, std::string_view data);

  void RecordWritten(Position position, std::string_view data) override;
  void WriteUndone(Position position, std::string_view data) override;

  Transaction& transaction_;
  std::shared_ptr<Database> file_;
  OpenMode mode_;
  int key_ = 0;
  std::vector<std::unique_ptr<TemporaryIndex>> indexes_;

  Anchor anchor_ = Anchor::kNowhere;
  Position position_ = Position::kNone;  // with image_, the anchor; it outlives a delete
  std::string image_;                    // the record as this handle last saw it
  uint64_t imageVersion_ = 0;            // the file's write version when it saw it, if writing
  bool hasRecord_ = false;
  bool wroteRecord_ = false;
  Ticket ticket_ = Ticket::kNone;  // of the seek that stands on the anchor
  size_t lastLength_ = 0;
  bool ranOffEnd_ = false;
  std::string bound_;
  std::string newRecord_;

  Position singleLock_ = Position::kNone;
  std::set<Position> multipleLocks_;
};

}  // namespace recmgr
