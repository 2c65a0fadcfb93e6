#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "dictionary/inventory.h"
#include "menus/file/import/import_rules.h"
#include "messages/record_import.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

constexpr int kLargestFraction = 9999;

void CheckFraction(ImportCheck& check, int fraction, ResourceId problem) {
  if (fraction < 1 || fraction > kLargestFraction) check.Problem(problem, std::to_string(fraction));
}

void CheckTaxable(ImportCheck& check, YesNo taxable) {
  if (!CharInSet(taxable.letter, "YN")) check.Problem(Res::kImportBadTaxable, taxable.letter);
}

bool IsNone(double quantityOrCost) { return ZqFxNumIsZero(quantityOrCost, kCostDecimals); }
bool HasRecallBy(const TagProduct& product) { return CharInSet(product.recallBy, "YVB"); }

std::string TrackingText(const TagProduct& product) {
  return std::to_string(static_cast<int>(product.tracking));
}

class ProductRules : public RulesFor<TagProduct> {
  void SetDefaults(TagProduct& product) const override {
    product.hasComponents = product.commissionable = product.spareFlag = product.serialNumbers =
        false;
    product.taxable = true;
    product.tracking = InventoryTracking::kNormal;
    product.recallBy = RecallBy::kYourCode;
    product.purchaseFraction = product.salesFraction = 1;
  }

  void Check(ImportCheck& check, const Candidate& candidate) const override {
    const TagProduct& product = candidate.merged;
    if (!candidate.stored && check.OnFile(FileNo::kServices, product.code)) {
      check.Problem(Res::kImportCodeIsAService);
    }
    check.ImportReportBadField(candidate.line);
    CheckTaxable(check, product.taxable);
    if (product.tracking < InventoryTracking::kNormal ||
        product.tracking > InventoryTracking::kNegative) {
      check.Problem(Res::kImportBadTracking, TrackingText(product));
    }
    if (!HasRecallBy(product))
      check.Problem(Res::kImportBadRecallBy, static_cast<char>(product.recallBy));
    CheckStock(check, product, candidate.stored ? *candidate.stored : product);
    CheckCodes(check, product);
    CheckFraction(check, product.purchaseFraction, Res::kImportBadPurchaseFraction);
    CheckFraction(check, product.salesFraction, Res::kImportBadSalesFraction);
  }

  // Changes that would falsify the stock figures.
  static void CheckStock(ImportCheck& check, const TagProduct& product, const TagProduct& before) {
    const bool hasUnits =
        !IsNone(before.onHand) || !IsNone(before.committed) || !IsNone(before.onOrder);
    if (hasUnits && product.salesFraction != before.salesFraction) {
      check.Problem(Res::kImportSalesFractionChanged, std::to_string(product.salesFraction));
    } else if (hasUnits && product.purchaseFraction != before.purchaseFraction) {
      check.Problem(Res::kImportPurchaseFractionChanged, std::to_string(product.purchaseFraction));
    }
    if (hasUnits && product.tracking == InventoryTracking::kNonInventory &&
        before.tracking != product.tracking) {
      check.Problem(Res::kImportStockBecomesUntracked, TrackingText(product));
    }
    const bool isShort = ZqFxNumIsNegative(product.onHand - product.committed, kCostDecimals);
    if (isShort && product.tracking != InventoryTracking::kNegative) {
      check.Problem(Res::kImportStockIsNegative, TrackingText(product));
    }

    if (IsNone(before.onHand) && ZqFxNumIsZero(before.valueOnHand)) return;
    const auto checkCost = [&](double cost, double former, ResourceId problem) {
      if (!IsNone(cost - former)) check.Problem(problem, ZqFxNumToText(cost, kCostDecimals));
    };
    checkCost(product.lastPurchasePrice, before.lastPurchasePrice, Res::kImportLastPriceChanged);
    checkCost(product.averageCost, before.averageCost, Res::kImportAverageCostChanged);
  }

  static void CheckCodes(ImportCheck& check, const TagProduct& product) {
    check.CheckCode(FileNo::kTaxCodes, product.taxCode, Res::kImportTaxCodeNotFound);
    check.CheckCode(FileNo::kWeightUnits, product.weightUnit, Res::kImportWeightUnitNotFound);
    check.CheckDepartment(Departmentalization::kByInventory, product.department);
    for (const auto& code : product.priceBreaks) {
      check.CheckCode(FileNo::kPriceBreaks, code, Res::kImportPriceBreakNotFound);
    }
    for (const auto& code : product.alternativeProducts) {
      check.CheckCode(FileNo::kProducts, code, Res::kImportAlternativeNotFound);
    }
  }

  bool Complete(TagProduct& product, const ImportSettings& settings,
                const TagInterface&) const override {
    if (product.tracking == InventoryTracking::kNonInventory) {
      if (settings.FieldInLayout(ProductField::kAverageCost)) product.averageCost = 0;
      if (settings.FieldInLayout(ProductField::kStandardCost)) product.standardCost = 0;
      if (settings.FieldInLayout(ProductField::kLastPurchasePrice)) product.lastPurchasePrice = 0;
    }
    if (!HasRecallBy(product)) product.recallBy = RecallBy::kYourCode;
    return true;
  }
};

class ServiceRules : public RulesFor<TagService> {
  void SetDefaults(TagService& service) const override {
    service.taxable = true;
    service.commissionable = service.spareFlag = false;
  }

  void Check(ImportCheck& check, const Candidate& candidate) const override {
    const TagService& service = candidate.merged;
    if (!candidate.stored && check.OnFile(FileNo::kProducts, service.code)) {
      check.Problem(Res::kImportCodeIsAProduct);
    }
    if (candidate.stored && candidate.stored->fraction != service.fraction) {
      check.Problem(Res::kImportServiceFractionChanged);
    }
    check.ImportReportBadField(candidate.line);
    CheckTaxable(check, service.taxable);
    check.CheckCode(FileNo::kTaxCodes, service.taxCode, Res::kImportTaxCodeNotFound);
    check.CheckDepartment(Departmentalization::kByInventory, service.department);
    CheckFraction(check, service.fraction, Res::kImportBadFraction);
  }
};

}  // namespace

std::unique_ptr<ImportRules> MakeProductRules() { return std::make_unique<ProductRules>(); }
std::unique_ptr<ImportRules> MakeServiceRules() { return std::make_unique<ServiceRules>(); }
