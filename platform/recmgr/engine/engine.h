// All that the record manager holds for the process.
#pragma once

#include <memory>
#include <vector>

#include "platform/recmgr/engine/file_cache.h"
#include "platform/recmgr/engine/handle.h"

namespace recmgr {

class Engine {
 public:
  // It commits when the process exits normally. A forked child is another station: it gets an
  // engine of its own, in which the parent's handles are not open.
  static Engine& Instance() { return instance_ ? *instance_ : Start(); }

  Transaction& transaction() { return transaction_; }
  FileCache& files() { return files_; }

  Status Open(const std::string& path, OpenMode mode, FileHandle& handle);
  Status Close(FileHandle handle);
  // Null when it is not open.
  Handle* Find(FileHandle handle) const {
    const auto number = static_cast<size_t>(handle);
    return number < handles_.size() ? handles_[number].get() : nullptr;
  }
  CommitResult Shutdown();

 private:
  static Engine& Start();
  static void ReplaceAfterFork();
  static void CommitAtExit();
  FileHandle FreeHandle();

  static Engine* instance_;  // never destroyed: static objects close their files last

  Transaction transaction_;
  FileCache files_{transaction_};
  std::vector<std::unique_ptr<Handle>> handles_;  // by number
  int lastHandle_ = 0;
  Engine* parent_ = nullptr;  // a child must not even close what its parent has open
};

}  // namespace recmgr
