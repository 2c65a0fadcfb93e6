#pragma once

#include "platform/recmgr/record_file.h"

// Borrows an open file: its key and its current record come back at the end of the scope.
class [[nodiscard]] LookState {
 public:
  explicit LookState(RawFile& file);
  // Also selects the key to read by meanwhile.
  LookState(RawFile& file, KeyNumber key);
  LookState(const LookState&) = delete;
  LookState& operator=(const LookState&) = delete;
  ~LookState();

  // The file is to end on the record that is current now.
  void KeepCurrentRecord() { position_ = file_.position(); }
  // The file is to stay on whatever record is current at the end.
  void ForgetRecord() { position_ = Position::kNone; }

 private:
  RawFile& file_;
  KeyNumber key_;
  Position position_;
};
