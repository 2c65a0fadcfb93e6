#include "base/include/fixed_assets.h"
#include "base/include/records/fixed_asset.h"
#include "menus/file/import/import_rules.h"
#include "messages/record_import.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

constexpr int kPercentDecimals = 3;

Date AssetRetireDate(const TagFixedAsset& asset) {
  return ZqFxDateAddMonths(asset.serviceDate, asset.lifeMonths);
}

class AssetRules : public RulesFor<TagFixedAsset> {
  void SetDefaults(TagFixedAsset& asset) const override {
    asset.status = AssetStatus::kOpen;
    asset.method = DepreciationMethod::kStraightLine;
    asset.serviceDate = ZqFxDateCurrent();
  }

  void Check(ImportCheck& check, const Candidate& candidate) const override {
    const TagFixedAsset& asset = candidate.merged;
    const TagFixedAsset& given = candidate.parsed;
    if (candidate.stored && check.skipsExisting) check.Problem(Res::kImportAssetExists);
    check.ImportReportBadField(candidate.line);
    if (!CharInSet(asset.method, "SA"))
      check.Problem(Res::kImportBadMethod, static_cast<char>(asset.method));
    if (!CharInSet(asset.status, "ORN"))
      check.Problem(Res::kImportBadStatus, static_cast<char>(asset.status));
    if (asset.method == DepreciationMethod::kStraightLine &&
        !ZqFxNumIsZero(given.percentage, kPercentDecimals)) {
      check.Problem(Res::kImportPercentageNotWanted,
                    ZqFxNumToText(given.percentage, kPercentDecimals));
    }
    if (asset.status == AssetStatus::kOpen && given.retireDate != kNoDate) {
      check.Problem(Res::kImportRetireDateNotWanted, ZqFxDateToText(given.retireDate));
    }
    if (!ZqFxDateIsValid(asset.serviceDate)) {
      check.Problem(Res::kImportBadServiceDate, ZqFxDateToText(asset.serviceDate));
    }
    if (!CharInSet(asset.status, "NR")) CheckDepreciation(check, asset);
  }

  static void CheckDepreciation(ImportCheck& check, const TagFixedAsset& asset) {
    if (asset.lifeMonths <= 0) {
      check.Problem(Res::kImportBadLife, std::to_string(asset.lifeMonths));
    }
    if (asset.retireDate != kNoDate && !ZqFxDateIsValid(asset.retireDate)) {
      check.Problem(Res::kImportBadRetireDate, ZqFxDateToText(asset.retireDate));
    }
    for (const auto& account : {asset.originalValueAccount, asset.accumulatedDepreciationAccount,
                                asset.depreciationExpenseAccount}) {
      check.RequireAccount(account);
    }
  }

  bool Complete(TagFixedAsset& asset, const ImportSettings&, const TagInterface&) const override {
    const bool depreciates = asset.status != AssetStatus::kNonDepreciable;
    if (!depreciates || asset.method == DepreciationMethod::kStraightLine) asset.percentage = 0;
    if (depreciates) {
      asset.retireDate = AssetRetireDate(asset);
      // As on the Fixed Assets screen: an asset never generated has all its months to come; one
      // on file that has been keeps what it has left.
      if (Date(asset.lastGeneration).none()) {
        asset.generationsAvailable = FixedAssetGenerationsFor(asset);
      }
    } else {
      asset.lifeMonths = asset.generationsAvailable = 0;
      asset.retireDate = asset.lastGeneration = kNoDate;
      asset.originalValueAccount = asset.accumulatedDepreciationAccount =
          asset.depreciationExpenseAccount = "";
    }
    asset.bookValue = ZqFxNumRound(asset.originalValue - asset.accumulatedDepreciation);
    return true;
  }
};

}  // namespace

std::unique_ptr<ImportRules> MakeAssetRules() { return std::make_unique<AssetRules>(); }
