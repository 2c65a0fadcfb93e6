// The two small dialogs of the Chronotab allocation.
#pragma once

#include <optional>
#include <string>

#include "base/include/records/chronotab.h"

enum class ChronotabIdKind { kClient = 1, kActivity = 2, kUser = 3 };

// "Add Chronotab ID": creates a client, activity or user in Chronotab, and gives its nickname.
std::optional<std::string> CTAllocEditId(ChronotabIdKind kind);

// The three description lines of an allocation. True when they were taken with F10.
bool CTAllocEditDesc(TagChitDetail& line);
