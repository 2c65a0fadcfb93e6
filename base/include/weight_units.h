// Questions about the units that weights are given in. A caller's file keeps its key and its
// current record.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/weight_unit.h"

using WeightUnitFile = DataFile<TagWeightUnit>;

// The built-in unit, from which all others are worked out.
inline constexpr std::string_view kGramUnit = "gm";

// Whether the code is the built-in unit's. Msg::kGramUnitIsFixed says why that one is refused.
bool WUnitIsDefault(std::string_view code);
// Whether a unit other than this one is the company's default.
bool WeightDefaultExist(std::string_view code, WeightUnitFile& units);
// The company's default unit, or else the built-in one; without either, the error box.
// With UnitPosition::kMove the unit found becomes the file's current record.
enum class UnitPosition { kKeep, kMove };
std::optional<TagWeightUnit> GetWUnitDefault(WeightUnitFile& units,
                                             UnitPosition position = UnitPosition::kKeep);
// Shows nothing.
Result<TagWeightUnit> GetWUnitRecord(std::string_view code, WeightUnitFile& units);

// After the error box these two say yes, so that the unit is not deleted.
bool WUnitUsedInProduct(std::string_view code);
bool WUnitUsedInInvHeader(std::string_view code);

// The weight in that unit, to four decimals; 0 for a unit that is blank or not on file.
double WUnitConvert(std::string_view code, double grams, WeightUnitFile& units);
double WUnitConvert(std::string_view code, double grams);
