#include "platform/recmgr/engine/checksum.h"

// Inlined, the hash is specialised for the short lengths of places and records.
#define XXH_INLINE_ALL
#include <xxhash.h>

namespace recmgr {

Checksum& Checksum::Add(std::string_view bytes) {
  value_ = XXH3_64bits_withSeed(bytes.data(), bytes.size(), value_);
  return *this;
}

Checksum& Checksum::Add(int64_t number) {
  return Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
}

}  // namespace recmgr
