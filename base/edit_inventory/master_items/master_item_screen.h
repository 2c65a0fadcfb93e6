// The master items screen. Its own fields are in master_item_screen.cpp, and the lines with its
// products in product_lines.cpp.
#pragma once

#include "base/include/item_files.h"
#include "base/include/master_item.h"
#include "base/include/master_screen.h"
#include "base/include/records/account.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/price_break.h"
#include "base/include/records/warehouse.h"
#include "platform/framework/line_list.h"

// The order and separator of generated product codes.
void EditItemCodeDefaults();

// Whether some warehouse could be given a product of the item. Both show their failures.
bool MasterItemLacksProducts(CMasterItem& master, DataFile<TagWarehouse>& warehouses,
                             ItemFiles& items);
// Creates those products and lists them in a report. False when the user cancelled that.
bool MasterItemCreateProducts(CMasterItem& master, DataFile<TagWarehouse>& warehouses,
                              ItemFiles& items);

class MasterItemScreen : public MasterScreen<TagMasterItem> {
 public:
  MasterItemScreen();
  const std::optional<TagProduct>& written() const { return written_; }

 private:
  void BindGeneralPage();
  void BindBillingPage();
  bool Prepare() override;
  TagMasterItem NewRecord() override;
  void OnRecordLoaded() override;
  Hook CheckRecord() override;
  Hook CheckDelete() override;
  Hook LeaveCode() override { return CheckMasterCode(); }
  Hook CheckMasterCode();
  Hook CheckReference(int field);
  Hook LookUp();
  Hook CreateProducts();
  Hook OfferKeys();
  void ProtectFractions();

  void BindLines();
  void ShowLine(const TagProduct& product);
  void CollectLine(TagProduct& product);
  Hook EnterLine();
  Hook CheckProductCode();
  Hook CheckAdoption(const TagProduct& product);
  Hook CheckWarehouse();
  Hook StoreLine();
  bool MayChangeWarehouse();
  Result<TagProduct> WriteLine();
  Hook RemoveLine();
  Hook LookUpInLine();
  Hook LookUpNewProduct();

  ItemFiles items_;
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  DataFile<TagCustVend> vendors_{FileNo::kVendors};
  DataFile<TagPriceBreak> priceBreaks_{FileNo::kPriceBreaks};
  DataFile<TagWarehouse> warehouses_{FileNo::kWarehouses};
  LineList<TagProduct> lines_{form_};
  std::string acceptedCode_;           // of the current line, once it has passed its checks
  std::optional<TagProduct> written_;  // the last product that a line wrote
};
