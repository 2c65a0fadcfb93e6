#include "platform/recmgr/record_file.h"

#include <algorithm>

#include "platform/recmgr/engine/engine.h"
#include "platform/recmgr/engine/failure_note.h"
#include "platform/recmgr/engine/keys.h"
#include "platform/values/code_page.h"
#include "platform/values/text.h"

using recmgr::Handle;
using recmgr::ViewOf;

namespace {

Handle* HandleOf(const RawFile& file) { return recmgr::Engine::Instance().Find(file.handle()); }

const KeySpec* CurrentKeyOf(const Handle* handle) {
  return handle ? handle->SpecOfKey(handle->key()) : nullptr;
}

Outcome OutcomeOf(const RawFile& file, Status status, Operation operation) {
  if (status == Status::kOk) return {};
  return file.ErrorOf(status, operation);
}

std::vector<std::byte> ToBytes(std::string_view text) {
  const ConstBytes bytes = std::as_bytes(std::span(text));
  return {bytes.begin(), bytes.end()};
}

}  // namespace

RawFile::RawFile(RawFile&& other) noexcept { *this = std::move(other); }

RawFile& RawFile::operator=(RawFile&& other) noexcept {
  if (this == &other) return *this;
  Close();
  handle_ = std::exchange(other.handle_, FileHandle::kNone);
  mode_ = other.mode_;
  fileNumber_ = other.fileNumber_;
  path_ = std::move(other.path_);
  return *this;
}

RawFile::~RawFile() { Close(); }

Outcome RawFile::Open(std::string_view path, OpenMode mode, int16_t fileNumber) {
  Close();
  path_ = path;
  mode_ = mode;
  fileNumber_ = fileNumber;
  const Result<FileHandle> opened = RecMgrOpen(path_, mode);
  handle_ = *opened;
  return OutcomeOf(*this, opened.status(), Operation::kOpen);
}

void RawFile::Close() {
  if (isOpen()) (void)RecMgrClose(std::exchange(handle_, FileHandle::kNone));
}

void RawFile::Attach(FileHandle handle) {
  Close();
  handle_ = handle;
}

void RawFile::UseKey(KeyNumber key) { (void)RecMgrSetKey(handle_, key.value); }

Outcome RawFile::CreateIndex(const KeySpec& key) {
  return OutcomeOf(*this, RecMgrCreateIndex(handle_, key), Operation::kCreateIndex);
}

Outcome RawFile::DropLastIndex() {
  return OutcomeOf(*this, RecMgrDropLastIndex(handle_), Operation::kDropIndex);
}

Outcome RawFile::Get(Operation operation, const KeyValue& key, Bytes record, Lock lock) {
  Handle* handle = HandleOf(*this);
  if (!handle) return ErrorOf(Status::kFileNotOpen, operation);
  const KeySpec* spec = key.segments().empty() ? nullptr : CurrentKeyOf(handle);
  const std::string probe = spec ? recmgr::MakeProbe(*spec, key) : std::string();
  return OutcomeOf(*this, handle->Get(operation, probe, {}, record, lock), operation);
}

Outcome RawFile::GetDirect(Position position, Bytes record, Lock lock) {
  return OutcomeOf(*this, RecMgrGetDirect(handle_, position, record, lock), Operation::kGetDirect);
}

// Earlier versions stored some codes in lower case, which a code field now types in capitals.
Outcome RawFile::GetEqualAnyCase(std::string_view text, Bytes record) {
  Outcome read = Get(Operation::kGetEqual, text, record);
  const KeySpec* spec = CurrentKeyOf(HandleOf(*this));
  if (!read.missing() || !spec || spec->segments.size() != 1) return read;
  const KeySegment& segment = spec->segments.front();
  if (segment.foldCase ||
      static_cast<size_t>(segment.offset) + static_cast<size_t>(segment.length) > record.size()) {
    return read;
  }

  const std::string_view wanted = TrimRight(text);
  const auto code = [&] {
    const std::string_view bytes(reinterpret_cast<const char*>(record.data()) + segment.offset,
                                 segment.length);
    return TrimRight(bytes.substr(0, bytes.find('\0')));
  };
  const Outcome notFound = read;
  for (read = Get(Operation::kGetGreaterOrEqual, ToUpper(wanted), record);
       read && !ComesAfterEverySpelling(code(), wanted);
       read = Get(Operation::kGetNext, {}, record)) {
    if (EqualNoCase(code(), wanted)) return read;
  }
  return read.failed() ? read : notFound;
}

Outcome RawFile::Write(Operation operation, Bytes record) {
  return OutcomeOf(*this, RecMgrWrite(operation, handle_, record), operation);
}

Outcome RawFile::Delete() { return Write(Operation::kDelete, {}); }

Result<uint32_t> RawFile::Count() {
  const Result<uint32_t> count = RecMgrRecordCount(handle_);
  return count ? count : ErrorOf(count.status(), Operation::kStat);
}

Result<FileStat> RawFile::Stat() {
  const Result<FileStat> stat = RecMgrStat(handle_);
  return stat ? stat : ErrorOf(stat.status(), Operation::kStat);
}

void RawFile::Unlock() { (void)RecMgrUnlock(handle_); }

void RawFile::Unlock(Position position) { (void)RecMgrUnlock(handle_, position); }

std::vector<std::byte> RawFile::KeyBytes(const KeyValue& key) const {
  const KeySpec* spec = CurrentKeyOf(HandleOf(*this));
  return ToBytes(spec ? recmgr::MakeProbe(*spec, key) : "");
}

FileError RawFile::ErrorOf(Status status, Operation operation) const {
  FileError error{status, operation, mode_, fileNumber_, path_};
  recmgr::AddNoteTo(error);
  return error;
}

// The start is kept as a sort key. Cut to the matching segments it also lies before negative
// numbers in the others, which a zero-filled probe would pass over.
RawWalk::RawWalk(RawFile& file, const KeyValue& start, size_t matching, Lock lock)
    : file_(file), matching_(matching), lock_(lock) {
  const KeySpec* spec = CurrentKeyOf(HandleOf(file));
  if (!spec || start.segments().empty()) return;
  start_ = ToBytes(recmgr::SortKeyOfProbe(*spec, recmgr::MakeProbe(*spec, start)));
  if (matching > 0) start_.resize(recmgr::KeyLength(*spec, matching));
}

void RawWalk::Start(Bytes record) {
  Handle* handle = HandleOf(file_);
  const std::string_view start = ViewOf(start_);
  outcome_ = {};
  const Operation operation = start.empty() ? Operation::kGetFirst : Operation::kGetGreaterOrEqual;
  if (!handle) return Take(Status::kFileNotOpen, operation, record, 0);
  const Status status = handle->GetFirstFrom(start, matching_ > 0 ? start : "", record, lock_);
  Take(status, operation, record, handle->lastLength());
}

void RawWalk::Advance(Bytes record) {
  Handle* handle = HandleOf(file_);
  if (!handle) return Take(Status::kFileNotOpen, Operation::kGetNext, record, 0);
  const std::string_view prefix = matching_ > 0 ? ViewOf(start_) : std::string_view();
  const Status status = handle->GetNextWithin(prefix, record, lock_);
  Take(status, Operation::kGetNext, record, handle->lastLength());
}

void RawWalk::Take(Status status, Operation operation, Bytes record, size_t length) {
  done_ = status != Status::kOk;
  if (!done_) {
    // A short record must not show the tail of the one before it.
    if (length < record.size()) std::ranges::fill(record.subspan(length), std::byte{0});
  } else if (!IsMissing(status)) {
    outcome_ = file_.ErrorOf(status, operation);
  }
}
