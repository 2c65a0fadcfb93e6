#include <algorithm>

#include "base/include/fixed_assets.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

int MonthIndex(Date date) { return date.year() * 12 + date.month(); }

// What is still to be depreciated: its months are over when the asset retires.
double RestAboveSalvage(const TagFixedAsset& asset) {
  return std::max(ZqFxNumRound(asset.bookValue - asset.salvageValue), 0.0);
}

}  // namespace

int FixedAssetMonthsBetween(Date first, Date second) {
  if (second < first) std::swap(first, second);
  int months = MonthIndex(second) - MonthIndex(first);
  const bool monthEnds = second.day() == ZqFxMonthDays(second.year(), second.month());
  if (second.day() < first.day() && !monthEnds) --months;
  return std::max(months, 0);
}

Date FixedAssetRetireDate(const TagFixedAsset& asset) {
  return ZqFxDateAddMonths(asset.serviceDate, asset.lifeMonths);
}

int FixedAssetGenerationsFor(const TagFixedAsset& asset) {
  if (asset.status != AssetStatus::kOpen) return 0;
  return FixedAssetMonthsBetween(asset.serviceDate, asset.retireDate);
}

bool FixedAssetMonthDue(const TagFixedAsset& asset, Date date, const AskMonthAgain& askAgain) {
  const Date last = asset.lastGeneration;
  if (last.none()) return true;
  if (MonthIndex(date) == MonthIndex(last)) return askAgain && askAgain(asset);
  return MonthIndex(date) > MonthIndex(last);
}

void FixedAssetAdvance(TagFixedAsset& asset, Date date) {
  const Date retire = asset.retireDate;
  const int count = Date(asset.lastGeneration).none() ? MonthIndex(retire) - MonthIndex(date)
                                                      : *asset.generationsAvailable;
  asset.lastGeneration = date;
  asset.generationsAvailable = std::max(count - 1, 0);
}

double FixedAssetApplyAmount(TagFixedAsset& asset, double amount) {
  asset.accumulatedDepreciation = ZqFxNumRound(asset.accumulatedDepreciation + amount);
  asset.bookValue = ZqFxNumRound(asset.originalValue - asset.accumulatedDepreciation);
  if (ZqFxNumCompare(asset.bookValue, asset.salvageValue) < 0) {
    amount = ZqFxNumRound(amount - (asset.salvageValue - asset.bookValue));
    asset.bookValue = *asset.salvageValue;
    asset.accumulatedDepreciation = ZqFxNumRound(asset.originalValue - asset.salvageValue);
  }
  return amount;
}

Depreciation FixedAssetDepreciateOne(TagFixedAsset& asset, Date date,
                                     const AskMonthAgain& askAgain) {
  if (asset.status != AssetStatus::kOpen) return {};
  if (ZqFxDateToDays(date) < ZqFxDateToDays(asset.serviceDate)) return {};
  if (!Date(asset.retireDate).none() && date >= Date(asset.retireDate)) {
    asset.status = AssetStatus::kRetired;
    asset.generationsAvailable = 0;
    return {.amount = FixedAssetApplyAmount(asset, RestAboveSalvage(asset)),
            .changed = true,
            .retired = true};
  }
  if (asset.generationsAvailable == 0 || !FixedAssetMonthDue(asset, date, askAgain)) return {};
  if (ZqFxNumEqual(asset.bookValue, asset.salvageValue)) {
    FixedAssetAdvance(asset, date);
    return {.changed = true};
  }

  const bool accelerated = asset.method == DepreciationMethod::kAccelerated;
  double amount = ZqFxNumRound(
      accelerated ? asset.bookValue * asset.percentage / 100
                  : ZqFxNumDivide(asset.originalValue - asset.salvageValue, asset.lifeMonths));
  FixedAssetAdvance(asset, date);
  // The last month takes what the rounding of the others left.
  if (!accelerated && asset.generationsAvailable == 0) amount = RestAboveSalvage(asset);
  return {.amount = FixedAssetApplyAmount(asset, amount), .changed = true};
}

void FixedAssetKeepUndo(TagFixedAsset& asset, const TagFixedAsset& before, double amount) {
  asset.canUndo = 1;
  asset.previousStatus = before.status;
  asset.previousLastGeneration = *before.lastGeneration;
  asset.previousGenerationsAvailable = *before.generationsAvailable;
  asset.lastGenerationAmount = amount;
}

double FixedAssetUndo(TagFixedAsset& asset) {
  asset.canUndo = 0;
  asset.status = asset.previousStatus;
  asset.generationsAvailable = *asset.previousGenerationsAvailable;
  asset.lastGeneration = *asset.previousLastGeneration;
  asset.accumulatedDepreciation =
      ZqFxNumRound(asset.accumulatedDepreciation - asset.lastGenerationAmount);
  asset.bookValue = ZqFxNumRound(asset.originalValue - asset.accumulatedDepreciation);
  return asset.lastGenerationAmount;
}
