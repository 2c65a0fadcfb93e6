#pragma once

#include "platform/values/stored.h"

// The tick that a pick list keeps in the records it shows.
enum class PickMark : uint8_t { kClear = ' ', kMarked = 0xFB };
