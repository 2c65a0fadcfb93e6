#include "platform/recmgr/engine/checksum.h"

#include <gtest/gtest.h>
#include <xxhash.h>

#include <string>

namespace {

// Every file holds these values: the checksum must give the library's own hash, seeded by the
// value so far, at every length, short inputs and long ones alike.
TEST(ChecksumTest, GivesTheStoredHashAtEveryLength) {
  std::string bytes;
  for (int i = 0; i < 5000; ++i) bytes.push_back(static_cast<char>(i * 131 + i / 7));
  for (size_t length = 0; length <= bytes.size(); length += length < 600 ? 1 : 97) {
    SCOPED_TRACE(length);
    const std::string_view part(bytes.data(), length);
    constexpr uint64_t kSeed = 3;
    const uint64_t once = XXH3_64bits_withSeed(part.data(), part.size(), kSeed);
    const uint64_t twice = XXH3_64bits_withSeed(part.data(), part.size(), once);
    EXPECT_EQ(recmgr::Checksum(kSeed).Add(part).Add(part).value(), static_cast<int64_t>(twice));
  }
}

}  // namespace
