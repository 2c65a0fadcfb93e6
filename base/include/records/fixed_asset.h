#pragma once

#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class AssetStatus : char { kOpen = 'O', kRetired = 'R', kNonDepreciable = 'N' };

enum class DepreciationMethod : char { kStraightLine = 'S', kAccelerated = 'A' };

// An asset and its depreciation. The `previous` members hold what the last generation of
// depreciation replaced, so that it can be reversed.
struct TagFixedAsset {
  Text<9> code;
  Text<26> description;
  Text<11> department;
  Text<11> location;
  Text<11> assetClass;
  Text<21> serialNumber;
  Text<16> noteFile;
  Text<11> originalValueAccount;
  Text<11> accumulatedDepreciationAccount;
  Text<11> depreciationExpenseAccount;
  uint8_t canUndo = 0;  // 1 when the last generation changed this asset
  AssetStatus previousStatus{};
  AssetStatus status{};
  DepreciationMethod method{};
  Stored<Date> serviceDate;
  Stored<Date> retireDate;
  Stored<Date> lastGeneration;
  Stored<Date> previousLastGeneration;
  Stored<int32_t> lifeMonths;
  Stored<int32_t> generationsAvailable;
  Stored<int32_t> previousGenerationsAvailable;
  Stored<double> percentage;  // applied at each generation of the accelerated method
  Stored<double> originalValue;
  Stored<double> accumulatedDepreciation;
  Stored<double> bookValue;
  Stored<double> salvageValue;
  Stored<double> lastGenerationAmount;
};
static_assert(sizeof(TagFixedAsset) == 218);
static_assert(offsetof(TagFixedAsset, status) == 140);
static_assert(offsetof(TagFixedAsset, percentage) == 170);
