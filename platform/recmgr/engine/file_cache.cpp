#include "platform/recmgr/engine/file_cache.h"

#include <algorithm>
#include <cerrno>

#include "platform/recmgr/engine/file_format.h"
#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {
namespace {

// A company and the program-wide files fit.
constexpr size_t kCacheCapacity = 100;
constexpr char kDraftName[] = "/.quillet-draft";

bool InUse(Database& file) {
  return file.locks().isOpen() || file.state() == Database::State::kWriting;
}

bool IsValidPath(const std::string& path) {
  return !path.empty() && path.find('\0') == std::string::npos;
}

Status CreateFormatted(const std::string& path, const FileSpec& spec, Readers readers) {
  RETURN_IF_FAILED(CreateEmptyFile(path, readers));
  const Status status = Format(path, spec);
  if (status != Status::kOk) RemoveFile(path);
  return status;
}

Status CheckCreation(const std::string& path, const std::string& resolved, const FileSpec& spec) {
  if (!IsValidPath(path)) return Status::kInvalidPath;
  RETURN_IF_FAILED(CheckSpec(spec));
  if (resolved.empty()) return Status::kCannotCreate;
  const auto stamp = StampOf(resolved);
  return stamp && !stamp->regular ? Status::kCannotCreate : Status::kOk;
}

}  // namespace

Status FileCache::Open(const std::string& path, OpenMode mode, std::shared_ptr<Database>& file) {
  if (!IsValidPath(path)) return Status::kInvalidPath;
  for (Patience patience;;) {
    const auto stamp = StampOf(path);
    if (!stamp) return StatusOfErrno(errno);
    if (!stamp->regular) return Status::kNotRecordFile;

    if (Entry* entry = FindCurrent(path, *stamp)) {
      entry->lastUse = ++uses_;
      file = entry->file;
    } else {
      RETURN_IF_FAILED(Connect(path, file));
    }
    const bool wasOpen = file->locks().isOpen();
    RETURN_IF_FAILED(file->locks().Open(mode));
    // Until the open lock was ours, another station could still replace the file.
    if (wasOpen || (!file->HasMoved() && file->stamp().id == stamp->id)) return Status::kOk;
    file->locks().Close(mode);
    Retire(file);
    if (!transaction_.Pause(patience)) return Status::kFileLocked;
  }
}

// A file that changed while we were not using it may have been copied over, which SQLite would not
// always notice.
FileCache::Entry* FileCache::FindCurrent(const std::string& path, const FileStamp& stamp) {
  for (Entry& entry : entries_) {
    Database& file = *entry.file;
    if (file.stamp().id != stamp.id) continue;
    const bool renamed = entry.openedAs != path && file.HasMoved();
    const bool connected = file.state() != Database::State::kDisconnected;
    if (connected && !renamed && (InUse(file) || file.stamp() == stamp)) return &entry;
    Retire(entry.file);
    break;
  }
  return nullptr;
}

std::shared_ptr<Database> FileCache::FindByPath(const std::string& resolvedPath) const {
  for (const Entry& entry : entries_) {
    if (entry.file->path() == resolvedPath) return entry.file;
  }
  return nullptr;
}

Status FileCache::Connect(const std::string& path, std::shared_ptr<Database>& file) {
  const std::string resolved = ResolvePath(path);
  if (resolved.empty()) return Status::kFileNotFound;
  const auto folder = workFiles_.contains(resolved) ? nullptr : FolderAt(FolderOf(resolved));
  Retire(FindByPath(resolved));
  if (entries_.size() >= kCacheCapacity) RetireLeastUsed();

  file = std::make_shared<Database>(resolved, folder);
  const bool wasLocked = folder && folder->holdsWriterLock();
  const auto lock = [&] { return transaction_.LockFolder(folder); };
  const Status status = transaction_.Retry([&] { return file->Connect(lock); });
  if (folder && !wasLocked && folder->holdsWriterLock()) transaction_.UnlockFolder(*folder);
  RETURN_IF_FAILED(status);
  entries_.push_back({file, path, ++uses_});
  return Status::kOk;
}

std::shared_ptr<Folder> FileCache::FolderAt(const std::string& path) {
  std::erase_if(folders_, [](const auto& folder) { return folder.second.expired(); });
  std::shared_ptr<Folder> folder = folders_[path].lock();
  if (!folder || !folder->IsCurrent()) folders_[path] = folder = std::make_shared<Folder>(path);
  return folder;
}

Status FileCache::Close(Database& file, OpenMode mode) {
  file.locks().Close(mode);
  if (!file.isWorkFile() || file.locks().isOpen()) return Status::kOk;
  const Status status = file.FlushWorkFile();
  Retire(file.shared_from_this());
  // A destructor cannot report the failure, so the next open must not find a part of the records.
  if (status != Status::kOk) RemoveFile(file.path());
  return status;
}

void FileCache::Retire(std::shared_ptr<Database> file) {
  if (!file) return;
  if (file->hasWrites()) transaction_.Fail(Status::kFileNotFound, *file);
  file->Disconnect();
  std::erase_if(entries_, [&](const Entry& entry) { return entry.file == file; });
}

void FileCache::RetireLeastUsed() {
  const Entry* oldest = nullptr;
  for (const Entry& entry : entries_) {
    if (!InUse(*entry.file) && (!oldest || entry.lastUse < oldest->lastUse)) oldest = &entry;
  }
  if (oldest) Retire(oldest->file);
}

Status FileCache::CreateWorkFile(const std::string& path, const FileSpec& spec) {
  const std::string resolved = ResolvePath(path);
  RETURN_IF_FAILED(CheckCreation(path, resolved, spec));
  RETURN_IF_FAILED(CreateFormatted(resolved, spec, Readers::kOwner));
  Retire(FindByPath(resolved));
  std::erase_if(workFiles_, [](const std::string& other) { return !Exists(other); });
  workFiles_.insert(resolved);
  return Status::kOk;
}

Status FileCache::CreateOrReplace(const std::string& path, const FileSpec& spec) {
  const std::string resolved = ResolvePath(path);
  RETURN_IF_FAILED(CheckCreation(path, resolved, spec));
  if (Exists(resolved)) RETURN_IF_FAILED(transaction_.Commit().outcome.status());

  // The writer lock keeps out a station that has closed the file but not yet committed to it.
  const std::shared_ptr<Folder> folder = FolderAt(FolderOf(resolved));
  const bool wasLocked = folder->holdsWriterLock();
  RETURN_IF_FAILED(transaction_.LockFolder(folder));
  const Status status = Replace(resolved, spec, folder);
  if (!wasLocked) transaction_.UnlockFolder(*folder);
  return status;
}

Status FileCache::Replace(const std::string& path, const FileSpec& spec,
                          const std::shared_ptr<Folder>& folder) {
  const std::shared_ptr<Database> old = FindByPath(path);
  if (old && old->hasWrites() && !old->HasMoved()) return Status::kFileLocked;

  FileLocks ownLocks(folder, NameOf(path));
  FileLocks& locks = old && old->folder() == folder ? old->locks() : ownLocks;
  if (locks.Open(OpenMode::kExclusive) != Status::kOk) return Status::kFileLocked;

  const std::string draft = folder->path() + kDraftName;
  RemoveFile(draft);
  Status status = CreateFormatted(draft, spec, Readers::kEveryone);
  if (status == Status::kOk) {
    // A journal that a dead station left would be played back into the new file.
    RemoveFile(JournalOf(path));
    status = Publish(draft, path);
  }
  locks.Close(OpenMode::kExclusive);
  if (status != Status::kOk) {
    RemoveFile(draft);
    return status;
  }
  Retire(old);
  workFiles_.erase(path);
  return Status::kOk;
}

Status FileCache::Release(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  if (resolved.empty()) return Status::kOk;

  // Reading it completes or undoes the save of a station that died.
  std::shared_ptr<Database> file;
  Status status = Status::kOk;
  if ((HasLog(FolderOf(resolved)) || Exists(JournalOf(resolved))) &&
      Open(resolved, OpenMode::kReadOnly, file) == Status::kOk) {
    status = transaction_.Read(*file);
    transaction_.EndReads();
    file->locks().Close(OpenMode::kReadOnly);
  }
  file = FindByPath(resolved);
  if (file && file->isWorkFile()) return file->FlushWorkFile();
  if (file && file->hasWrites()) return Status::kFileLocked;
  if (file && !InUse(*file)) Retire(file);
  workFiles_.erase(resolved);
  return status;
}

std::unique_ptr<FileLocks> FileCache::HoldName(const std::string& path) {
  const std::string resolved = ResolvePath(path);
  if (resolved.empty()) return nullptr;
  auto locks = std::make_unique<FileLocks>(FolderAt(FolderOf(resolved)), NameOf(resolved));
  if (locks->Open(OpenMode::kExclusive) != Status::kOk) return nullptr;
  return locks;
}

void FileCache::Clear() {
  std::erase_if(entries_, [](const Entry& entry) { return !InUse(*entry.file); });
}

void FileCache::DisownFolders() {
  for (const auto& [path, known] : folders_) {
    if (const auto folder = known.lock()) folder->Disown();
  }
}

}  // namespace recmgr
