// The variables and the footer of a statement format.
#pragma once

#include <string_view>

#include "platform/recmgr/record_file.h"

// Creates the format's empty set of variables when it has none. False after a failure, which has
// been shown.
[[nodiscard]] bool FinVariablesEnsure(RawFile& lines, std::string_view format);
// Adds, renames or deletes one variable.
void FinVariablesScreen(RawFile& lines, std::string_view format);
void FinFooterScreen(RawFile& lines, std::string_view format);
