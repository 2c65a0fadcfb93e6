#include "base/include/look_state.h"

#include <tuple>

namespace {

constexpr size_t kLongestRecord = 4096;

}  // namespace

LookState::LookState(RawFile& file) : file_(file), key_(file.key()), position_(file.position()) {}

LookState::LookState(RawFile& file, KeyNumber key) : LookState(file) { file.UseKey(key); }

// A record that has been deleted meanwhile cannot be returned to, and that is no failure.
LookState::~LookState() {
  file_.UseKey(key_);
  if (position_ == Position::kNone) return;
  std::byte record[kLongestRecord];
  std::ignore = file_.GetDirect(position_, record);
}
