#include "platform/recmgr/engine/checksum.h"

#include <xxhash.h>
#if defined(__x86_64__)
// The same hash, by the widest vector instructions that the processor has, which take a long
// record in half the time.
#include <xxh_x86dispatch.h>
#endif

namespace recmgr {

Checksum& Checksum::Add(std::string_view bytes) {
  value_ = XXH3_64bits_withSeed(bytes.data(), bytes.size(), value_);
  return *this;
}

Checksum& Checksum::Add(int64_t number) {
  return Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
}

}  // namespace recmgr
