// Notes the named progress messages that windows ask for while it lives, since a progress window
// appears only once its work has taken a noticeable time.
#pragma once

#include <string>
#include <vector>

#include "platform/framework/window.h"

class ProgressWatch {
 public:
  ProgressWatch();
  ~ProgressWatch();
  ProgressWatch(const ProgressWatch&) = delete;
  ProgressWatch& operator=(const ProgressWatch&) = delete;

  // The names, in the order asked.
  const std::vector<std::string>& shown() const;

 private:
  ScreenLibrary library_;
};
