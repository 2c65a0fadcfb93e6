#include "platform/recmgr/engine/checksum.h"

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
