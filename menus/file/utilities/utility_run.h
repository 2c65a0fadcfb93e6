// What one run of a file utility shares: its status window and the user's request to stop.
#pragma once

#include <memory>
#include <string_view>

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

 private:
  StatusWindow status_;
  bool stopped_ = false;
  std::unique_ptr<ProgressWindow> completing_;
};
