#pragma once

#include "base/include/records/periods.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// A tax rate in percent and the account that collects it.
struct TaxComponent {
  Text<11> account;
  Stored<float> rate;
};

// A tax code with its rates and its history.
struct TagTaxTable {
  Text<6> code;
  Text<13> description;
  Stored<float> salesRate;     // the sum of the sales components' rates
  Stored<float> purchaseRate;  // a copy of the purchase component's rate
  TaxComponent salesComponents[8];
  TaxComponent purchaseComponent;
  Stored<double> taxableSales[kPeriodSlots];
  Stored<double> taxablePurchases[kPeriodSlots];
  Stored<double> salesTax[kPeriodSlots];
  Stored<double> purchaseTax[kPeriodSlots];
  YesNo taxFreight;
};
static_assert(sizeof(TagTaxTable) == 995);
static_assert(offsetof(TagTaxTable, purchaseComponent) == 147);
static_assert(offsetof(TagTaxTable, salesTax) == 578);
