#include "platform/recmgr/engine/checksum.h"

#if defined(__x86_64__)
// The hash by the widest vector instructions that the processor has, which take a long record in
// half the time. It is called by its own name.
#define XXH_DISPATCH_DISABLE_REPLACE
#include <xxh_x86dispatch.h>
#endif
// Keys and most records are short, where the call into the library costs as much as the hash: it
// is compiled in here for them. Both give the same values.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace recmgr {
namespace {

// Up to here XXH3 hashes without its long loop, which is where wide vectors pay.
constexpr size_t kLongestShortInput = 240;

}  // namespace

Checksum& Checksum::Add(std::string_view bytes) {
#if defined(__x86_64__)
  if (bytes.size() > kLongestShortInput) {
    value_ = XXH3_64bits_withSeed_dispatch(bytes.data(), bytes.size(), value_);
    return *this;
  }
#endif
  value_ = XXH3_64bits_withSeed(bytes.data(), bytes.size(), value_);
  return *this;
}

Checksum& Checksum::Add(int64_t number) {
  return Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
}

}  // namespace recmgr
