// The variables and the footer of a statement format.
#pragma once

#include <functional>
#include <string_view>

#include "base/include/records/statement_format.h"
#include "platform/recmgr/record_file.h"

// Creates the format's empty set of variables when it has none. False after a failure, which has
// been shown.
[[nodiscard]] bool FinVariablesEnsure(RawFile& lines, std::string_view format);
// Adds, renames or deletes one variable at a time. Each time the screen starts over, `show` is
// given the variables as they now stand, for the screen beneath it to show.
using FinShowVariables = std::function<void(const TagFinVariables&)>;
void FinVariablesScreen(RawFile& lines, std::string_view format, const FinShowVariables& show);
void FinFooterScreen(RawFile& lines, std::string_view format);
