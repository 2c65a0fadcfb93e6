// An open record file that closes itself.
//
//   const auto account = accounts.Find("1110");
//   if (account.failed()) return account.error();
//
//   auto walk = lines.Matching({journal, entry});
//   for (const TagGLTranLine& line : walk) total += line.amount;
//   if (walk.failed()) return walk.error();
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/recmgr/key_value.h"
#include "platform/recmgr/recmgr.h"

template <class Record>
Bytes BytesOf(Record& record) {
  static_assert(std::is_trivially_copyable_v<Record> && alignof(Record) == 1);
  return {reinterpret_cast<std::byte*>(&record), sizeof record};
}
template <class Record>
ConstBytes BytesOf(const Record& record) {
  return BytesOf(const_cast<Record&>(record));
}

// Where RawFile::ReadMatching put each key's records among all that it handed over, by the numbers
// of the keys. Empty after a failure.
class MatchedRanges {
 public:
  struct Range {
    uint32_t first;
    uint32_t end;
  };
  Range Of(size_t key) const {
    const uint32_t group = groupOfKey_[key];
    return {groupStarts_[group], groupStarts_[group + 1]};
  }

 private:
  friend class RawFile;

  std::vector<uint32_t> groupOfKey_;   // keys of the same prefix share a group
  std::vector<uint32_t> groupStarts_;  // the first record of each group, and the end
};

// Records as bytes: for files with several layouts, and for code that serves any file.
class RawFile {
 public:
  RawFile() = default;
  RawFile(RawFile&& other) noexcept;
  RawFile& operator=(RawFile&& other) noexcept;
  ~RawFile();

  // `fileNumber` only goes into the errors.
  Outcome Open(std::string_view path, OpenMode mode = OpenMode::kNormal, int16_t fileNumber = 0);
  void Close();
  // Takes over a handle that was opened elsewhere, and lets go of it again without closing it.
  void Attach(FileHandle handle);
  FileHandle Detach() { return std::exchange(handle_, FileHandle::kNone); }
  bool isOpen() const { return handle_ != FileHandle::kNone; }
  FileHandle handle() const { return handle_; }
  const std::string& path() const { return path_; }

  // A key that the file lacks makes the next read fail with Status::kInvalidKeyNumber.
  void UseKey(KeyNumber key);
  KeyNumber key() const { return KeyNumber(RecMgrGetKey(handle_)); }
  Outcome CreateIndex(const KeySpec& key);
  Outcome DropLastIndex();

  Outcome Get(Operation operation, const KeyValue& key, Bytes record, Lock lock = Lock::kNone);
  Outcome GetDirect(Position position, Bytes record, Lock lock = Lock::kNone);
  // By a current key of one text segment that minds the case: the record of the text as it is
  // spelled, else the first whose key differs from it in case alone.
  Outcome GetEqualAnyCase(std::string_view text, Bytes record);
  Outcome Write(Operation operation, Bytes record);
  Outcome Delete();  // the current record
  Position position() const { return RecMgrPosition(handle_); }
  size_t lastLength() const { return RecMgrLastLength(handle_); }
  Result<uint32_t> Count();
  Result<FileStat> Stat();

  void Unlock();  // all locks of this handle
  void Unlock(Position position);

  // Reads into `record` every record whose current key begins with one of `count` keys and hands
  // it to `keep`, which numbers them from 0, and gives where each key's lie in `ranges`. A key's
  // records are those that a Matching walk gives, in its order, but all keys' are read in one
  // pass through the file in key order, where a key a few records past the last one's is reached
  // by reading on rather than by a new search. A failure ends the pass; it may come from a record
  // that no Matching walk of these keys would have read.
  using KeyOf = std::function<KeyValue(size_t key)>;
  Outcome ReadMatching(size_t count, const KeyOf& keyOf, Bytes record,
                       const std::function<void()>& keep, MatchedRanges& ranges);

  // The bytes of a probe for the current key.
  std::vector<std::byte> KeyBytes(const KeyValue& key) const;
  FileError ErrorOf(Status status, Operation operation) const;

 private:
  FileHandle handle_ = FileHandle::kNone;
  OpenMode mode_ = OpenMode::kNormal;
  int16_t fileNumber_ = 0;
  std::string path_;
};

// The part of a walk that does not depend on the record type.
class RawWalk {
 public:
  // Whether a read failed; reaching the last record is no failure.
  bool failed() const { return outcome_.failed(); }
  const FileError& error() const { return outcome_.error(); }
  Outcome outcome() const { return failed() ? outcome_ : Outcome(); }

 protected:
  // Starts at or after `start`, and ends where the first `matching` segments differ from it.
  RawWalk(RawFile& file, const KeyValue& start, size_t matching, Lock lock);
  void Start(Bytes record);
  void Advance(Bytes record);
  bool done() const { return done_; }

 private:
  // `length` is that of the record read, if one was.
  void Take(Status status, Operation operation, Bytes record, size_t length);

  RawFile& file_;
  std::vector<std::byte> start_;  // empty for the whole file
  size_t matching_;
  Lock lock_;
  Outcome outcome_;
  bool done_ = false;
};

// Records in key order, for a range-for. The one at hand is the file's current record, so the
// loop may update or delete it, and Peek at others.
template <class Record>
class [[nodiscard]] Walk : public RawWalk {
 public:
  Walk(RawFile& file, const KeyValue& start, size_t matching, Lock lock)
      : RawWalk(file, start, matching, lock) {}

  struct End {};
  struct Iterator {
    Record& operator*() const { return walk->record_; }
    void operator++() { walk->Advance(BytesOf(walk->record_)); }
    bool operator!=(End) const { return !walk->done(); }
    Walk* walk;
  };
  Iterator begin() {
    Start(BytesOf(record_));
    return {this};
  }
  End end() const { return {}; }

 private:
  Record record_{};
};

template <class Record>
class RecordFile : public RawFile {
 public:
  // Reads by the current key; the record found becomes the current record.
  Result<Record> Find(const KeyValue& key, Lock lock = Lock::kNone) {
    return Read(Operation::kGetEqual, key, lock);
  }
  // A code as the user typed it, by a key that minds the case (see GetEqualAnyCase).
  Result<Record> FindAnyCase(std::string_view code) {
    Result<Record> record = Record{};
    if (auto read = GetEqualAnyCase(code, BytesOf(*record)); !read) return read.error();
    return record;
  }
  Result<Record> AtOrAfter(const KeyValue& key, Lock lock = Lock::kNone) {
    return Read(Operation::kGetGreaterOrEqual, key, lock);
  }
  Result<Record> After(const KeyValue& key, Lock lock = Lock::kNone) {
    return Read(Operation::kGetGreater, key, lock);
  }
  Result<Record> AtOrBefore(const KeyValue& key, Lock lock = Lock::kNone) {
    return Read(Operation::kGetLessOrEqual, key, lock);
  }
  Result<Record> Before(const KeyValue& key, Lock lock = Lock::kNone) {
    return Read(Operation::kGetLess, key, lock);
  }
  Result<Record> First(Lock lock = Lock::kNone) { return Read(Operation::kGetFirst, {}, lock); }
  Result<Record> Last(Lock lock = Lock::kNone) { return Read(Operation::kGetLast, {}, lock); }
  Result<Record> Next(Lock lock = Lock::kNone) { return Read(Operation::kGetNext, {}, lock); }
  Result<Record> Previous(Lock lock = Lock::kNone) {
    return Read(Operation::kGetPrevious, {}, lock);
  }
  Result<Record> At(Position position, Lock lock = Lock::kNone) {
    Result<Record> record = Record{};
    if (auto read = GetDirect(position, BytesOf(*record), lock); !read) return read.error();
    return record;
  }
  // Like Find, but the current record stays what it was.
  Result<Record> Peek(const KeyValue& key) { return Read(Operation::kPeekEqual, key, Lock::kNone); }

  template <class Keep>
  Outcome ReadMatching(size_t count, const KeyOf& keyOf, MatchedRanges& ranges, Keep keep) {
    Record record{};
    return RawFile::ReadMatching(
        count, keyOf, BytesOf(record), [&] { keep(std::as_const(record)); }, ranges);
  }

  Walk<Record> All(Lock lock = Lock::kNone) { return {*this, {}, 0, lock}; }
  Walk<Record> From(const KeyValue& key, Lock lock = Lock::kNone) { return {*this, key, 0, lock}; }
  // The records whose key begins with these segments.
  Walk<Record> Matching(const KeyValue& key, Lock lock = Lock::kNone) {
    return {*this, key, key.segments().size(), lock};
  }

  Outcome Insert(Record record) { return Write(Operation::kInsert, BytesOf(record)); }
  // Replaces the current record.
  Outcome Update(Record record) { return Write(Operation::kUpdate, BytesOf(record)); }

 private:
  Result<Record> Read(Operation operation, const KeyValue& key, Lock lock) {
    Result<Record> record = Record{};
    if (auto read = Get(operation, key, BytesOf(*record), lock); !read) return read.error();
    return record;
  }
};
