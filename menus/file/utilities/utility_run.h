// What one run of a file utility shares: its status window and the user's request to stop.
#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "base/include/catalogue.h"
#include "base/include/status_window.h"
#include "platform/framework/progress.h"

class UtilityRun {
 public:
  explicit UtilityRun(StatusTemplate which) : status_(which) {}

  // Esc asks whether to stop; after Yes the answer stays yes, and the user is told that the
  // current file is being completed.
  bool UtilityCheckBreak();
  bool stopped() const { return stopped_; }
  StatusWindow& status() { return status_; }
  // A line of the message log, which its caller shows at the end.
  void Log(std::string_view text);

  // The files that this process has just made anew, in the catalogue's layout, and filled with
  // inserts alone, as a conversion does. Recover searches each of them for damage as any other,
  // but does not build one again that its search finds already as its rebuild would make it.
  void TakeMadeNew(std::vector<FileNo> files) { madeNew_ = std::move(files); }
  bool madeNew(FileNo file) const { return std::ranges::find(madeNew_, file) != madeNew_.end(); }

 private:
  StatusWindow status_;
  bool stopped_ = false;
  std::vector<FileNo> madeNew_;
  std::unique_ptr<ProgressWindow> completing_;
};
