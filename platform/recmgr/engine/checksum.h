// The checksums that let damage from outside be found: of each record with its keys, and of each
// part of the commit log.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/recmgr/recmgr.h"

namespace recmgr {

// Built up part by part; the same parts in the same order give the same value.
class Checksum {
 public:
  explicit Checksum(uint64_t seed = 0) : value_(seed) {}
  // A record's checksum starts from its position, so that a row found in another's place fails.
  explicit Checksum(Position position) : value_(static_cast<uint32_t>(position)) {}

  Checksum& Add(std::string_view bytes);
  Checksum& Add(int64_t number);
  // As SQLite stores it.
  int64_t value() const { return static_cast<int64_t>(value_); }

 private:
  uint64_t value_;
};

// A record's row holds two: one of its bytes, which every read checks, and one of its places under
// all its keys, which every read by a key checks.
inline int64_t RecordChecksum(Position position, std::string_view data) {
  return Checksum(position).Add(data).value();
}

}  // namespace recmgr
