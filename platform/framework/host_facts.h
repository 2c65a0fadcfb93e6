// What the About box says of this computer. A fact that the host does not give is empty or 0.
#pragma once

#include <cstdint>
#include <string>

struct HostFacts {
  std::string processor;
  std::string operatingSystem;
  uint64_t memoryTotal = 0;  // in bytes
  uint64_t swapTotal = 0;
  uint64_t swapFree = 0;
};
HostFacts ReadHostFacts();
