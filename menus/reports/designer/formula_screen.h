// Edits the formula of a formula column.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/include/dictionary.h"

// The formula accepted, or nothing when the user left otherwise.
std::optional<std::string> FinColumnFormulaScreen(std::string_view formula,
                                                  std::span<const TagDictField> fields);
