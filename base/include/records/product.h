#pragma once

#include "base/include/records/history.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class InventoryTracking : uint8_t {
  kUnset = 0,
  kNormal = 1,
  kNonInventory = 2,
  kNegative = 3,  // stock may go below zero
  kService = 6,   // a service viewed as a product; never stored
};

// Which code finds a product on a document.
enum class RecallBy : char { kUnset = 0, kYourCode = 'Y', kVendorCode = 'V', kBoth = 'B' };

// Quantities are in parts, of which a measure holds as many as its fraction says. Costs and prices
// are per whole measure.
struct TagProduct {
  // How the stock is kept. Books of earlier versions can hold a byte that no choice names: it reads
  // as Normal, which is what the product screen shows for it.
  constexpr InventoryTracking Tracking() const {
    switch (tracking) {
      case InventoryTracking::kNonInventory:
      case InventoryTracking::kNegative:
      case InventoryTracking::kService: return tracking;
      default: return InventoryTracking::kNormal;
    }
  }

  Text<15> code;
  Text<31> description;
  Text<6> extraCode;  // on no screen, like the tax code
  Text<6> taxCode;
  Text<9> bin;
  Text<9> purchaseMeasure;
  Text<9> salesMeasure;
  Text<6> department;
  Text<11> leadTime;
  Text<11> vendor;
  Text<11> alternativeVendors[2];
  Text<15> vendorProduct;  // the vendor's own number for it
  Text<15> alternativeVendorProducts[2];
  Text<15> alternativeProducts[2];
  Text<6> priceBreaks[6];  // for price groups A to F
  Text<16> noteFile;
  YesNo hasComponents;
  YesNo taxable;
  YesNo commissionable;
  YesNo spareFlag;
  YesNo serialNumbers;
  YesNo assembledKit;
  InventoryTracking tracking{};
  RecallBy recallBy{};
  Stored<int16_t> purchaseFraction;
  Stored<int16_t> salesFraction;
  Stored<int32_t> minimumQuantity;
  Stored<int32_t> reorderQuantity;
  Stored<Date> lastSaleDate;
  Stored<Date> lastPurchaseDate;
  Stored<double> salesPrice;
  Stored<double> secondPrice;
  Stored<double> lastPurchasePrice;
  Stored<double> standardCost;
  Stored<double> averageCost;
  Stored<double> valueOnHand;
  Stored<double> onHand;
  Stored<double> committed;
  Stored<double> onOrder;
  Stored<double> available;
  History<double> purchaseUnits;
  History<double> salesUnits;
  History<double> purchaseDollars;
  History<double> salesDollars;
  History<double> costOfSales;
  History<double> profit;
  Stored<double> savedOnHand;  // with the next, where a rebuild or an activity report starts
  Stored<double> savedValueOnHand;
  Text<11> masterItem;  // blank unless a master item generated the product
  Text<4> warehouse;
  Reserved<11> reserved;
  Text<7> weightUnit;
  Stored<double> weight;
};
static_assert(sizeof(TagProduct) == 667);
static_assert(offsetof(TagProduct, vendorProduct) == 135);
static_assert(offsetof(TagProduct, tracking) == 268);
static_assert(offsetof(TagProduct, onHand) == 338);
static_assert(offsetof(TagProduct, masterItem) == 626);
