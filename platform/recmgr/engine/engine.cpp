#include "platform/recmgr/engine/engine.h"

#include <fmt/core.h>
#include <pthread.h>

#include <cstdlib>

#include "platform/recmgr/engine/return_if_failed.h"

namespace recmgr {

Engine* Engine::instance_ = nullptr;

Engine& Engine::Start() {
  instance_ = new Engine;
  std::atexit(CommitAtExit);
  // SQLite's idea of the locks it holds is copied into a child, the locks themselves are not.
  pthread_atfork([] { instance_->transaction_.EndReads(); }, nullptr, ReplaceAfterFork);
  return *instance_;
}

void Engine::ReplaceAfterFork() {
  Engine* parent = instance_;
  parent->files_.DisownFolders();
  instance_ = new Engine;
  instance_->parent_ = parent;
  instance_->lastHandle_ = parent->lastHandle_;
}

void Engine::CommitAtExit() {
  while (instance_->transaction_.inScope()) instance_->transaction_.EndScope(false);
  const CommitResult result = instance_->Shutdown();
  if (result.outcome || result.saveStands) return;
  fmt::print(stderr, "The last changes to {} could not be saved (status {}).\n",
             result.outcome.error().path, static_cast<int>(result.outcome.status()));
}

// Numbers go round, so that a handle kept after its close does not reach another file.
FileHandle Engine::FreeHandle() {
  for (int tries = 0; tries < INT16_MAX; ++tries) {
    lastHandle_ = lastHandle_ % INT16_MAX + 1;
    const auto handle = static_cast<FileHandle>(lastHandle_);
    if (!Find(handle)) return handle;
  }
  return FileHandle::kNone;
}

Status Engine::Open(const std::string& path, OpenMode mode, FileHandle& handle) {
  handle = FreeHandle();
  if (handle == FileHandle::kNone) return Status::kIoError;
  std::shared_ptr<Database> file;
  RETURN_IF_FAILED(files_.Open(path, mode, file));
  const auto number = static_cast<size_t>(handle);
  if (number >= handles_.size()) handles_.resize(number + 1);
  handles_[number] = std::make_unique<Handle>(transaction_, std::move(file), mode);
  return Status::kOk;
}

Status Engine::Close(FileHandle handle) {
  if (!Find(handle)) return Status::kFileNotOpen;
  const std::unique_ptr<Handle> closing = std::move(handles_[static_cast<size_t>(handle)]);
  closing->UnlockAll();
  return files_.Close(closing->file(), closing->mode());
}

CommitResult Engine::Shutdown() {
  CommitResult result = transaction_.Commit();
  for (size_t number = 0; number < handles_.size(); ++number) {
    if (!handles_[number]) continue;
    const std::string path = handles_[number]->file().path();
    const Status status = Close(static_cast<FileHandle>(number));
    if (status != Status::kOk && result.outcome) {
      result.outcome = FileError{.status = status, .operation = Operation::kClose, .path = path};
    }
  }
  files_.Clear();
  return result;
}

}  // namespace recmgr
