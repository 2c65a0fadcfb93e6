#pragma once

#include <optional>

#include "platform/recmgr/status.h"

// The file that the caller passed, or else one that is opened for as long as this object lives.
template <class File>
class BorrowedFile {
 public:
  template <class... Arguments>
  explicit BorrowedFile(File* given, Arguments... arguments) : file_(given) {
    if (file_) return;
    file_ = &own_.emplace(arguments...);
    opened_ = file_->Open();
  }
  BorrowedFile(const BorrowedFile&) = delete;

  const Outcome& opened() const { return opened_; }
  File* operator->() { return file_; }
  File& operator*() { return *file_; }

 private:
  std::optional<File> own_;
  File* file_;
  Outcome opened_;
};
