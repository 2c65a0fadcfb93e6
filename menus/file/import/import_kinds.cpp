#include "menus/file/import/import_kinds.h"

#include "dictionary/cust_vend.h"
#include "dictionary/inventory.h"
#include "dictionary/ledger.h"
#include "layouts/RSOverrideAssets.h"
#include "layouts/RSOverrideCustomers.h"
#include "layouts/RSOverrideProducts.h"
#include "layouts/RSOverrideServices.h"
#include "layouts/RSOverrideVendors.h"
#include "menus/file/import/import_rules.h"
#include "messages/record_import.h"

namespace {

std::vector<int> CustomerFields() {
  using namespace CustVendField;
  return {kCode,           kName,        kContact,
          kAddress1,       kAddress2,    kCity,
          kState,          kZip,         kTaxId,
          kPhone1,         kPhone2,      kFax,
          kEmail,          kCountry,     kZone,
          kAccountType,    kDepartment,  kDefaultAccount,
          kControlAccount, kTaxCode,     kTermsCode,
          kMessageCode,    kPriceGroup,  kSalesperson,
          kBillingGroup,   kCreditLimit, kFinanceChargeRate};
}

std::vector<int> VendorFields() {
  using namespace CustVendField;
  return {
      kCode,       kName,      kContact,     kAddress1,       kAddress2,       kCity,
      kState,      kZip,       kTaxId,       kPhone1,         kPhone2,         kFax,
      kEmail,      kCountry,   kAccountType, kDefaultAccount, kControlAccount, kPurchasingAccount,
      kTaxCode,    kTermsCode, kMessageCode, kTerritory,      kType,           kContractLabor,
      kCreditLimit};
}

std::vector<int> ProductFields() {
  using namespace ProductField;
  return {kCode,
          kDescription,
          kDepartment,
          kLeadTime,
          kTaxable,
          kBin,
          kTracking,
          kMinimumQuantity,
          kReorderQuantity,
          kPurchaseMeasure,
          kPurchaseFraction,
          kVendor,
          kVendorProduct,
          kStandardCost,
          kAverageCost,
          kLastPurchasePrice,
          kAlternativeVendors1,
          kAlternativeVendorProducts1,
          kAlternativeVendors2,
          kAlternativeVendorProducts2,
          kSalesMeasure,
          kSalesFraction,
          kSalesPrice,
          kPriceBreakA,
          kPriceBreakB,
          kPriceBreakC,
          kPriceBreakD,
          kPriceBreakE,
          kPriceBreakF,
          kAlternativeProducts1,
          kAlternativeProducts2,
          kCommissionable,
          kSerialNumbers,
          kRecallBy,
          kWeightUnit,
          kWeight};
}

std::vector<int> ServiceFields() {
  using namespace ServiceField;
  return {kCode,          kDescription, kDepartment, kTaxable, kCommissionable,
          kSerialNumbers, kMeasure,     kPrice,      kFraction};
}

std::vector<int> AssetFields() {
  using namespace FixedAssetField;
  return {kCode,
          kDescription,
          kStatus,
          kServiceDate,
          kLocation,
          kDepartment,
          kAssetClass,
          kSerialNumber,
          kMethod,
          kPercentage,
          kLifeMonths,
          kRetireDate,
          kOriginalValueAccount,
          kAccumulatedDepreciationAccount,
          kDepreciationExpenseAccount,
          kOriginalValue,
          kAccumulatedDepreciation,
          kSalvageValue};
}

}  // namespace

std::span<const ImportKind> ImportKinds() {
  static const ImportKind kKinds[] = {
      {FileNo::kCustomers, "Customer", "CUS", layouts::RSOverrideCustomers::kLayoutName,
       Lines::kRequiredCustomerFields, Lines::kCustomerImportTitle, CustomerFields(),
       MakeCustomerRules},
      {FileNo::kVendors, "Vendor", "VEN", layouts::RSOverrideVendors::kLayoutName,
       Lines::kRequiredVendorFields, Lines::kVendorImportTitle, VendorFields(), MakeVendorRules},
      {FileNo::kProducts, "Product", "PRD", layouts::RSOverrideProducts::kLayoutName,
       Lines::kRequiredProductFields, Lines::kProductImportTitle, ProductFields(),
       MakeProductRules},
      {FileNo::kServices, "Service", "SER", layouts::RSOverrideServices::kLayoutName,
       Lines::kRequiredServiceFields, Lines::kServiceImportTitle, ServiceFields(),
       MakeServiceRules},
      {FileNo::kFixedAssets, "Fixed Asset", "AST", layouts::RSOverrideAssets::kLayoutName,
       Lines::kRequiredAssetFields, Lines::kAssetImportTitle, AssetFields(), MakeAssetRules},
  };
  return kKinds;
}
