// Where a lookup list gets its rows. It only steps and searches, and keeps no more than the rows on
// show, so a file of any size opens at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/lookup/column.h"
#include "platform/recmgr/record_file.h"

// A cursor over rows. After a read that fails, the current row is undefined until the next
// ReturnTo, search, or read of the first or last row.
class LookUpRows {
 public:
  virtual ~LookUpRows() = default;

  // kGetFirst, kGetLast, kGetNext or kGetPrevious. "Missing" when there is no such row.
  virtual Outcome Read(Operation operation) = 0;
  // The first row that does not sort before the text.
  virtual Outcome Search(std::string_view text) = 0;
  // Names the current row for ReturnTo.
  virtual Position position() const = 0;
  virtual Outcome ReturnTo(Position position) = 0;
  virtual ConstBytes record() const = 0;

  // The offset of the member that orders the rows, which is the one searched.
  virtual int sortOffset() const { return kNoOffset; }
  // False when the rows cannot be put in the order of that member.
  virtual bool SortBy(int /*offset*/) { return false; }
  // Goes on to the next order that one of the columns shows.
  virtual void SwitchSort(const LookUpColumns& /*columns*/) {}
};

template <class Record>
const Record& RecordIn(ConstBytes bytes) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return *reinterpret_cast<const Record*>(bytes.data());
}

// The records of an open file, in the order of its current key. The row read last is the file's
// current record. The file's key and position are the caller's to restore (LookState).
class TagLookUpFile : public LookUpRows {
 public:
  TagLookUpFile(RawFile& file, size_t recordLength);

  // Only the records whose key begins with these segments; the search goes by the segment after
  // them. The values are copied.
  void LimitTo(const KeyValue& leading);
  // Whether there was a row for that record, which may come from another handle of the file.
  Outcome MoveTo(ConstBytes record);

  // The keys that the user may switch between, in turn. When there are none: all that begin with
  // the limiting segments and go on with a column of the list.
  std::vector<KeyNumber> sortKeys;
  // Rewrites the typed text before it is searched for, as by filling a number up with zeros.
  std::function<std::string(std::string_view typed)> buildKey;
  // While the list is in the order of the number at that offset, "12" finds "00012".
  void ZeroFillNumbers(int offset, size_t digits);

  Outcome Read(Operation operation) override;
  Outcome Search(std::string_view text) override;
  Position position() const override { return file_.position(); }
  Outcome ReturnTo(Position position) override;
  ConstBytes record() const override { return record_; }
  int sortOffset() const override;
  bool SortBy(int offset) override;
  void SwitchSort(const LookUpColumns& columns) override;

  RawFile& file() const { return file_; }

 protected:
  // Sees each record read: it may change what is shown of it, or pass over it by giving false.
  virtual bool Admit(Bytes /*record*/) { return true; }

 private:
  struct Limit {
    SegmentValue value;
    std::string text;  // what a text value refers to
  };

  KeyValue LeadingKey() const;
  const KeySegment* SearchedSegment(int key) const;
  std::vector<int> SwitchableKeys() const;
  Outcome Settle(Outcome read, Operation onward);
  Outcome SearchFor(SegmentValue value);
  Outcome SearchText(const KeySegment& segment, std::string_view text);

  RawFile& file_;
  std::vector<std::byte> record_;
  std::vector<Limit> limits_;
};

template <class Record>
class FileRows : public TagLookUpFile {
 public:
  explicit FileRows(RecordFile<Record>& file) : TagLookUpFile(file, sizeof(Record)) {}

  const Record& current() const { return RecordIn<Record>(record()); }

  // May change what is shown of a record, or leave it out by giving false. Prefer LimitTo where
  // the key allows: records that are left out still have to be read.
  std::function<bool(Record&)> admit;

 private:
  bool Admit(Bytes record) override {
    return !admit || admit(*reinterpret_cast<Record*>(record.data()));
  }
};

// The part of MemoryRows that does not depend on the row type.
class IndexedRows : public LookUpRows {
 public:
  Outcome Read(Operation operation) override;
  Outcome Search(std::string_view text) override;
  Position position() const override;
  Outcome ReturnTo(Position position) override;

 protected:
  virtual size_t count() const = 0;
  virtual std::string SearchedText(size_t index) const = 0;
  size_t index() const { return index_; }

 private:
  Outcome MoveTo(size_t index);

  size_t index_ = 0;
};

// Rows that the caller holds, in their order. Key handlers may change them.
template <class Row>
class MemoryRows : public IndexedRows {
 public:
  // `searched` gives the text of a row that typing looks for, without regard to case.
  explicit MemoryRows(std::vector<Row>& rows, std::function<std::string(const Row&)> searched = {})
      : rows_(rows), searched_(std::move(searched)) {}

  Row& current() const { return rows_[index()]; }
  ConstBytes record() const override { return std::as_bytes(std::span(&current(), 1)); }

 private:
  size_t count() const override { return rows_.size(); }
  std::string SearchedText(size_t index) const override {
    return searched_ ? searched_(rows_[index]) : std::string();
  }

  std::vector<Row>& rows_;
  std::function<std::string(const Row&)> searched_;
};

// A column that is worked out from the row. For MemoryRows, Row may be any type.
template <class Row, class Compute>
TagLookUpField ComputedColumn(std::string_view title, std::string_view format, Compute compute) {
  return {.title = std::string(title),
          .format = std::string(format),
          .compute = [compute](ConstBytes row) -> std::string {
            return compute(*reinterpret_cast<const Row*>(row.data()));
          }};
}
