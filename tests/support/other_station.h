#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "base/include/data_file.h"
#include "platform/recmgr/recmgr.h"

// Another process, which keeps a file to itself or one record locked for as long as this lives.
// The test must have no file open when it starts one, or the two would share their locks.
template <class Record>
class HeldByOtherStation {
 public:
  explicit HeldByOtherStation(FileNo number) {
    Start(number, OpenMode::kExclusive, [](auto&) { return true; });
  }
  HeldByOtherStation(FileNo number, const KeyValue& key) {
    Start(number, OpenMode::kNormal,
          [&](auto& file) { return static_cast<bool>(file.Find(key, Lock::kMultiple)); });
  }
  HeldByOtherStation(const HeldByOtherStation&) = delete;
  HeldByOtherStation& operator=(const HeldByOtherStation&) = delete;
  ~HeldByOtherStation() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
  }

 private:
  template <class Take>
  void Start(FileNo number, OpenMode mode, Take take) {
    for (const FileNo file : FilesAll()) ASSERT_TRUE(RecMgrReleaseFile(FileGetPath(file)).outcome);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      DataFile<Record> file{number, mode};
      if (file.Open() && take(file) && RecMgrCommit().outcome) raise(SIGSTOP);
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, WUNTRACED);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the other station could not take hold";
    process_ = child;
  }

  pid_t process_ = 0;
};
