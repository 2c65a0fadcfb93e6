#include "platform/recmgr/recmgr.h"

#include <fstream>
#include <map>
#include <memory>
#include <utility>

#include "platform/recmgr/engine/disk.h"
#include "platform/recmgr/engine/engine.h"
#include "platform/recmgr/engine/failure_note.h"
#include "platform/recmgr/engine/file_format.h"
#include "platform/recmgr/engine/keys.h"

using recmgr::Engine;
using recmgr::Handle;
using recmgr::ViewOf;

namespace {

constexpr int kEngineMajorVersion = 7;

Handle* Find(FileHandle file) { return Engine::Instance().Find(file); }

recmgr::Transaction& TheTransaction() { return Engine::Instance().transaction(); }

template <class Action>
Status With(FileHandle file, Action action) {
  Handle* handle = Find(file);
  if (!handle) return Status::kFileNotOpen;
  if constexpr (std::is_void_v<decltype(action(*handle))>) {
    action(*handle);
    return Status::kOk;
  } else {
    return action(*handle);
  }
}

TagRecMgrFolders& Folders() {
  static TagRecMgrFolders folders;
  return folders;
}

}  // namespace

Status RecMgrCreate(std::string_view path, const FileSpec& spec, CreateMode mode) {
  recmgr::FileCache& files = Engine::Instance().files();
  return mode == CreateMode::kWorkFile ? files.CreateWorkFile(std::string(path), spec)
                                       : files.CreateOrReplace(std::string(path), spec);
}

Result<FileHandle> RecMgrOpen(std::string_view path, OpenMode mode) {
  FileHandle handle = FileHandle::kNone;
  const Status status = Engine::Instance().Open(std::string(path), mode, handle);
  if (status == Status::kOk) return handle;
  FileError error{.status = status, .mode = mode, .path = std::string(path)};
  recmgr::AddNoteTo(error);
  return error;
}

Status RecMgrClose(FileHandle file) { return Engine::Instance().Close(file); }

Result<FileStat> RecMgrStat(FileHandle file) {
  const Result<uint32_t> count = RecMgrRecordCount(file);
  if (!count) return count.error();
  return FileStat{Find(file)->file().spec(), recmgr::kFormatVersion, *count};
}

Result<uint32_t> RecMgrRecordCount(FileHandle file) {
  Handle* handle = Find(file);
  if (!handle) return FileError{Status::kFileNotOpen, Operation::kStat};
  uint32_t count = 0;
  const Status status = handle->Count(count);
  if (status == Status::kOk) return count;
  return FileError{status, Operation::kStat, handle->mode(), 0, handle->file().path()};
}

const FileSpec* RecMgrGetFileSpec(FileHandle file) {
  const Handle* handle = Find(file);
  return handle ? &handle->file().spec() : nullptr;
}

bool RecMgrEndFile(FileHandle file) {
  const Handle* handle = Find(file);
  return handle && handle->ranOffEnd();
}

Status RecMgrGet(Operation operation, FileHandle file, Bytes key, Bytes record, Lock lock) {
  return With(
      file, [&](Handle& handle) { return handle.Get(operation, ViewOf(key), key, record, lock); });
}

Status RecMgrGetDirect(FileHandle file, Position position, Bytes record, Lock lock) {
  return With(file, [&](Handle& handle) { return handle.GetDirect(position, record, lock); });
}

size_t RecMgrLastLength(FileHandle file) {
  const Handle* handle = Find(file);
  return handle ? handle->lastLength() : 0;
}

Position RecMgrPosition(FileHandle file) {
  const Handle* handle = Find(file);
  return handle ? handle->position() : Position::kNone;
}

bool RecMgrKeyMatches(FileHandle file, ConstBytes record, ConstBytes key, size_t segments) {
  const KeySpec* spec = RecMgrGetKeySpec(file, RecMgrGetKey(file));
  if (!spec) return false;
  std::string whole(ViewOf(record));
  whole.resize(Find(file)->file().spec().recordLength);
  std::string place;
  recmgr::MakePlace(*spec, whole, Position::kNone, place);
  std::string prefix = recmgr::SortKeyOfProbe(*spec, ViewOf(key));
  prefix.resize(recmgr::KeyLength(*spec, segments));
  return place.starts_with(prefix);
}

Result<DamageFound> RecMgrFindDamage(FileHandle file) {
  Handle* handle = Find(file);
  if (!handle) return FileError{Status::kFileNotOpen, Operation::kStepFirst};
  DamageFound found;
  const Status status = handle->FindDamage(found);
  if (status == Status::kOk) return found;
  FileError error{status, Operation::kStepFirst, handle->mode(), 0, handle->file().path()};
  recmgr::AddNoteTo(error);
  return error;
}

Result<std::vector<Position>> RecMgrFindAnyCase(FileHandle file, int key, size_t segment,
                                                std::string_view text) {
  Handle* handle = Find(file);
  if (!handle) return FileError{Status::kFileNotOpen, Operation::kStepFirst};
  std::vector<Position> positions;
  const Status status = handle->FindAnyCase(key, segment, text, positions);
  if (status == Status::kOk) return positions;
  FileError error{status, Operation::kStepFirst, handle->mode(), 0, handle->file().path()};
  recmgr::AddNoteTo(error);
  return error;
}

Status RecMgrWrite(Operation operation, FileHandle file, Bytes record) {
  return With(file, [&](Handle& handle) { return handle.Write(operation, record); });
}

Status RecMgrUnlock(FileHandle file) {
  return With(file, [](Handle& handle) { handle.UnlockAll(); });
}

Status RecMgrUnlock(FileHandle file, Position position) {
  return With(file, [&](Handle& handle) { handle.Unlock(position); });
}

Status RecMgrUnlockSingle(FileHandle file) {
  return With(file, [](Handle& handle) { handle.UnlockSingle(); });
}

void RecMgrWait(int tenthsOfSecond) {
  constexpr int64_t kMicrosecondsPerTenth = 100'000;
  TheTransaction().GiveWay();
  TheTransaction().EndReads();
  recmgr::SleepMicroseconds(tenthsOfSecond * kMicrosecondsPerTenth);
}

int RecMgrGetKey(FileHandle file) {
  const Handle* handle = Find(file);
  return handle ? handle->key() : 0;
}

Status RecMgrSetKey(FileHandle file, int key) {
  return With(file, [&](Handle& handle) { return handle.SetKey(key); });
}

const KeySpec* RecMgrGetKeySpec(FileHandle file, int key) {
  const Handle* handle = Find(file);
  return handle ? handle->SpecOfKey(key) : nullptr;
}

Status RecMgrCreateIndex(FileHandle file, const KeySpec& key) {
  return With(file, [&](Handle& handle) { return handle.CreateIndex(key); });
}

Status RecMgrDropLastIndex(FileHandle file) {
  return With(file, [](Handle& handle) { return handle.DropIndex(handle.lastKey()); });
}

Status RecMgrDropIndex(FileHandle file, int key) {
  return With(file, [&](Handle& handle) { return handle.DropIndex(key); });
}

std::span<const unsigned char, 256> RecMgrGetCollatingSequence() { return recmgr::kFoldedWeights; }

CommitResult RecMgrCommit() { return TheTransaction().Commit(); }

CommitResult RecMgrCommitIfDue() { return TheTransaction().CommitIfDue(); }

CommitResult RecMgrReleaseFile(std::string_view path) {
  CommitResult result = RecMgrCommit();
  if (!result.outcome) return result;
  const std::string name(path);
  const Status status = Engine::Instance().files().Release(name);
  if (status == Status::kOk) return {};
  return {FileError{.status = status, .operation = Operation::kClose, .path = name}};
}

void RecMgrRemoveLeftovers(std::string_view path) {
  recmgr::RemoveFile(recmgr::JournalOf(std::string(path)));
}

bool RecMgrKeepsFile(std::string_view path) {
  const std::string file(path);
  if (recmgr::NameOf(file).starts_with(recmgr::kHiddenFilePrefix)) return true;
  const std::string journal = recmgr::JournalOf({});
  if (file.ends_with(journal) && RecMgrKeepsFile(file.substr(0, file.size() - journal.size()))) {
    return true;
  }
  // A pipe or a device is never a record file, and reading one could wait for good.
  const auto stamp = recmgr::StampOf(file);
  if (!stamp || !stamp->regular) return false;
  std::ifstream stream(file, std::ios::binary);
  std::string head(recmgr::kRecordFileSignature.size(), '\0');
  stream.read(head.data(), std::ssize(head));
  return stream && head == recmgr::kRecordFileSignature;
}

namespace {

// The names that this process holds, by the number of their hold.
std::map<RecMgrNameHold::Id, std::unique_ptr<recmgr::FileLocks>>& NameHolds() {
  static std::map<RecMgrNameHold::Id, std::unique_ptr<recmgr::FileLocks>> holds;
  return holds;
}

}  // namespace

RecMgrNameHold::~RecMgrNameHold() {
  const auto held = NameHolds().find(id_);
  if (held == NameHolds().end()) return;
  held->second->Close(OpenMode::kExclusive);
  NameHolds().erase(held);
}

RecMgrNameHold& RecMgrNameHold::operator=(RecMgrNameHold&& other) noexcept {
  if (this != &other) {
    RecMgrNameHold dropped(std::move(*this));
    id_ = std::exchange(other.id_, Id::kNone);
  }
  return *this;
}

std::optional<RecMgrNameHold> RecMgrHoldName(std::string_view path) {
  static int last = 0;
  auto name = Engine::Instance().files().HoldName(std::string(path));
  if (!name) return std::nullopt;
  const auto id = static_cast<RecMgrNameHold::Id>(++last);
  NameHolds().emplace(id, std::move(name));
  return RecMgrNameHold(id);
}

RecMgrTransaction::RecMgrTransaction() { TheTransaction().BeginScope(); }

RecMgrTransaction::~RecMgrTransaction() { Rollback(); }

void RecMgrTransaction::Commit() {
  if (std::exchange(open_, false)) TheTransaction().EndScope(true);
}

void RecMgrTransaction::Rollback() {
  if (std::exchange(open_, false)) TheTransaction().EndScope(false);
}

void RecMgrSetFolders(const TagRecMgrFolders& folders) { Folders() = folders; }

const TagRecMgrFolders& RecMgrGetFolders() { return Folders(); }

// The engine is linked in and starts by itself.
bool RecMgrIsEngineLoaded() { return true; }

EngineVersion RecMgrGetEngineVersion() {
  return {.major = kEngineMajorVersion, .storage = recmgr::StorageVersion()};
}

CommitResult RecMgrShutdown() { return Engine::Instance().Shutdown(); }
