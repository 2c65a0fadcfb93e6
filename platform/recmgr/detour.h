#pragma once

#include <memory>

#include "platform/recmgr/record_file.h"

// Reads elsewhere in a borrowed file, by another key, and leaves no trace on its handle: the
// owner's walk goes on, even from a record that it has just deleted. Nothing may be written through
// the handle meanwhile.
class [[nodiscard]] RecMgrDetour {
 public:
  RecMgrDetour(RawFile& file, KeyNumber key);
  ~RecMgrDetour();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
