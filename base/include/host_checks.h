// Checks of the computer that tell the user what is wrong.
#pragma once

#include <cstdint>
#include <string_view>

// Whether the folder, or at least the one it would be made in, exists.
bool FolderCheckExists(std::string_view folder);

enum class [[nodiscard]] MemoryAnswer{kEnough, kShort};
// Memory that cannot be measured counts as short.
MemoryAnswer MemoryCheckAvailable(uint64_t bytesNeeded);
