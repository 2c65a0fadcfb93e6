// What a record-file operation gives back. None of these can be dropped unseen.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

// The numbers appear in error boxes and logs, and choose the explanation shown.
enum class [[nodiscard]] Status : int{
    kOk = 0,
    kInvalidOperation = 1,
    kIoError = 2,
    kFileNotOpen = 3,
    kKeyNotFound = 4,
    kDuplicateKey = 5,
    kInvalidKeyNumber = 6,
    kNoCurrentRecord = 8,
    kEndOfFile = 9,
    kKeyNotModifiable = 10,
    kInvalidPath = 11,
    kFileNotFound = 12,
    kDiskFull = 18,
    kBufferTooShort = 22,
    kCannotCreate = 25,
    kInvalidKeyPosition = 27,
    kInvalidRecordLength = 28,
    kDamagedRecord = 29,  // its checksum fails: the file is damaged there
    kNotRecordFile = 30,
    kUnfinishedSave = 31,   // the commit log of a save that stands cannot be carried out
    kWrongKindOfFile = 32,  // a record file, but not of the kind that was expected
    kInvalidPosition = 43,
    kReadOnly = 46,
    kFileExists = 59,
    kChangedByOtherStation = 80,
    kRecordLocked = 84,
    kFileLocked = 85,
    kIncompatibleMode = 88,
    kPermissionDenied = 94,
    kOwnedByOtherEngine = 116,
};

// "There is no such record": an answer, not a failure.
constexpr bool IsMissing(Status status) {
  return status == Status::kKeyNotFound || status == Status::kEndOfFile;
}
constexpr bool IsLocked(Status status) {
  return status == Status::kRecordLocked || status == Status::kFileLocked;
}

enum class Operation : int {
  kOpen = -100,
  kUnlock = -2,
  kCreate = 0,
  kClose = 1,
  kInsert = 2,
  kUpdate = 3,
  kDelete = 4,
  kGetEqual = 5,
  kGetNext = 6,
  kGetPrevious = 7,
  kGetGreater = 8,
  kGetGreaterOrEqual = 9,
  kGetLess = 10,
  kGetLessOrEqual = 11,
  kGetFirst = 12,
  kGetLast = 13,
  kStat = 15,
  kCommit = 20,
  kGetDirect = 23,
  kStepNext = 24,
  kCreateIndex = 31,
  kDropIndex = 32,
  kStepFirst = 33,
  kPeekEqual = 517,  // a get-equal that leaves the handle's current record alone
};

enum class OpenMode : int {
  kShared = -100,
  kNormal = 0,
  kAccelerated = 256,  // shares, like kNormal
  kReadOnly = 512,
  kExclusive = 1024,
};

// Everything that the error box says about a failure.
struct FileError {
  Status status = Status::kOk;
  Operation operation = Operation::kOpen;
  OpenMode mode = OpenMode::kNormal;
  int16_t fileNumber = 0;  // in the catalogue; 0 for any other file
  std::string path;        // with kUnfinishedSave, of the commit log
  uint32_t record = 0;     // the position of a damaged record; 0 for none
};

// Success, or the failure of one operation.
class [[nodiscard]] Outcome {
 public:
  Outcome() = default;
  Outcome(FileError error) : error_(std::move(error)) {}

  explicit operator bool() const { return status() == Status::kOk; }
  Status status() const { return error_.status; }
  bool missing() const { return IsMissing(status()); }
  // Neither success nor "no such record": something to report.
  bool failed() const { return !*this && !missing(); }
  const FileError& error() const { return error_; }

 private:
  FileError error_;
};

// A value, or the reason why there is none. Without success the value is a blank T.
template <class T>
class [[nodiscard]] Result : public Outcome {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(FileError error) : Outcome(std::move(error)) {}

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};
