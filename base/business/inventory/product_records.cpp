#include "base/include/product_services.h"

#include <cmath>

#include "base/include/records/defaults.h"
#include "base/include/records/service.h"
#include "base/include/settings.h"
#include "base/include/settings_defaults.h"
#include "platform/values/numbers.h"

TagProduct ProdRecordInit() {
  TagProduct product;
  ProdDefaultsInit(product);
  product.tracking = InventoryTracking::kUnset;
  product.recallBy = RecallBy::kYourCode;
  return product;
}

TagProduct ProdRecordFromDefaults(const TagProduct* defaults) {
  TagProduct product = defaults ? *defaults : ProdRecordInit();
  product.savedOnHand = 0;
  product.savedValueOnHand = 0;
  product.weightUnit = "";
  product.weight = 0;
  return product;
}

void ProdNormalizeFlags(TagProduct& product) {
  for (YesNo* flag : {&product.hasComponents, &product.taxable, &product.commissionable,
                      &product.spareFlag, &product.serialNumbers}) {
    *flag = flag->letter != 'N' && flag->letter != 'n' && flag->letter != 0;
  }
}

bool ProdWorthLessThanNothing(const TagProduct& product) {
  return ZqFxNumIsNegative(product.valueOnHand) &&
         !ZqFxNumIsNegative(product.onHand, kCostDecimals);
}

double ProdValueTaken(double onHand, double value, double quantity, double amount) {
  const double taken = ZqFxNumRound(std::fabs(amount));
  const double worth = ZqFxNumRound(value);
  if (ZqFxNumIsNegative(worth)) return taken;
  const bool empties = ZqFxNumIsZero(ZqFxNumRound(onHand) - ZqFxNumRound(quantity));
  return empties || taken > worth ? worth : taken;
}

TagService ServRecordInit() {
  TagService service;
  service.taxable = true;
  service.commissionable = false;
  service.spareFlag = false;
  service.serialNumbers = false;
  service.fraction = 1;
  return service;
}

TagProduct ProdCompanyDefaults() {
  SettingsFile general;
  const Outcome opened = general.Open();
  const auto defaults = opened ? general.Read<TagDefaults>() : Result<TagDefaults>(opened.error());
  TagProduct product = ProdRecordFromDefaults(defaults ? &defaults->product : nullptr);
  ProdNormalizeFlags(product);
  if (product.tracking == InventoryTracking::kUnset) product.tracking = InventoryTracking::kNormal;
  if (product.recallBy == RecallBy::kUnset) product.recallBy = RecallBy::kYourCode;
  return product;
}
