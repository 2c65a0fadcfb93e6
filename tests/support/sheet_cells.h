// The cells of a worksheet file, read back by their records.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/framework/sheet_file.h"

using Cell = std::variant<std::monostate, std::string, double>;
using Grid = std::vector<std::vector<Cell>>;

Grid ReadSheet(std::string_view bytes, SheetFormat format);
