// Command 205: inventory adjustments. "cdno" names one to open at once.
#pragma once

#include <string_view>

void InventoryAdjustmentEntry(std::string_view arguments);
