// The product screen. Its fields and checks are in product_screen.cpp, and the keys that open
// other windows in product_screen_keys.cpp.
#pragma once

#include "base/edit_inventory/products/item_screen.h"
#include "base/include/auto_lookup.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product.h"
#include "base/include/records/product_transaction.h"
#include "base/include/shell.h"
#include "base/include/weight_units.h"

class ProductScreen : public ItemScreen<TagProduct> {
 public:
  explicit ProductScreen(OptionalCaller<TagProduct> caller);

 private:
  static ItemScreenSetup Setup();
  void BindGeneralPage();
  void BindPurchasingPage();
  void BindSalesPage();
  void BindBillingPage();

  bool Prepare() override;
  TagProduct NewRecord() override { return defaults_; }
  void ShowRecord() override;
  Hook CheckRecord() override;
  void OnSaved() override { OfferBackOrders(); }
  Hook CheckDelete() override;
  void OnDeleted() override;

  void ShowStock(const TagProduct& product);
  void ProtectCosts();
  Hook LeaveCode() override { return CheckProductCode(); }
  Hook CheckProductCode();
  Hook CheckTracking();
  Hook CheckWeight();
  Hook CheckWeightUnit();

  void BindKeys();
  void OfferBackOrders();
  bool OnPriceBreak() const;
  Hook LookUp();
  Hook AddPriceBreak();
  Hook SetUpStock();
  Hook EditComponents();
  Hook ListTransactions();
  Hook ReportBackOrders();

  DataFile<TagCustVend> vendors_{FileNo::kVendors};
  DataFile<TagPriceBreak> priceBreaks_{FileNo::kPriceBreaks};
  DataFile<TagProdTran> history_{FileNo::kProductActivity};
  WeightUnitFile weightUnits_{FileNo::kWeightUnits};
  AutoLookupProduct productCodes_{file_};
  AutoLookupVendor vendorCodes_{vendors_};
  AutoLookupPriceBreak priceBreakCodes_{priceBreaks_};
  AutoLookupWeightUnit weightUnitCodes_{weightUnits_};
  TagProduct defaults_;
  ShellHoldPeriodStatus holdPeriodStatus_;
};
