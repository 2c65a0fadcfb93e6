// One master item, and the family of products that belong to it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/records/master_item.h"
#include "base/include/records/product_mask.h"
#include "platform/framework/hook.h"

class CMasterItem {
 public:
  CMasterItem() = default;
  explicit CMasterItem(const TagMasterItem& item) : item_(item) {}

  TagMasterItem* pItem() { return &item_; }
  void SetItem(const TagMasterItem& item) { item_ = item; }
  // Starts a new item from the company's product defaults.
  void StructInit();

  // The master items file. None of these shows anything.
  Outcome TableOpen() { return file_.Open(); }
  DataFile<TagMasterItem>& GetHandle() { return file_; }
  Outcome ReadItem(std::string_view code, Lock lock = Lock::kNone);
  Outcome WriteItem() { return file_.Insert(item_); }
  Outcome UpdateItem() { return file_.Update(item_); }
  void Unlock() { file_.Unlock(); }

  // The item-code defaults, which are created when the company has none. A failure is shown.
  bool ReadProdMask();
  // Saves them as a settings screen does (SettingsReplace), over what was read last.
  std::optional<Hook> WriteProdMask();
  void ProdMaskInit();
  TagProductMask* GetProdMaskPtr() { return &mask_; }

  // The code of the item's product for a warehouse, which may be too long to be used. Nothing when
  // the item-code defaults cannot be read.
  std::optional<std::string> FormProductCode(std::string_view warehouse);
  static std::string_view GetCodeSeparator() { return "-"; }
  // A product without code or description that takes all else from the item.
  TagProduct ProductTemplate() const;
  TagProduct ProductFor(std::string_view code, std::string_view warehouse) const;
  std::string ProductDescription(std::string_view warehouse) const;
  // Quantities can be added up only between products that count in the same parts.
  bool ValidSubItem(const TagProduct& product) const;

  // The master items and warehouses whose products a query loads. A blank end is open.
  void SetFrom(std::string_view code) { from_ = code; }
  void SetTo(std::string_view code) { to_ = code; }
  void SetWhFrom(std::string_view warehouse) { warehouseFrom_ = warehouse; }
  void SetWhTo(std::string_view warehouse) { warehouseTo_ = warehouse; }
  // False after a failure, which has been shown.
  bool QueryMasterItems();
  bool QueryMasterItems(const TagMasterItem& item, std::string_view from, std::string_view to);
  size_t QueryGetCount() const { return products_.size(); }
  // Null past the last one.
  const TagProduct* GetChildProd(size_t index) const;
  const TagProduct* GetFirstProd() { return GetChildProd(current_ = 0); }
  const TagProduct* GetNextProd() { return GetChildProd(++current_); }

  // Adds up the stock of the loaded products in one summary product, and gives their number.
  size_t ConsolidateSubitems();
  void PlusProduct(const TagProduct& product);
  const TagProduct* pProd() const { return &summary_; }
  double GetProductAvg() const { return summary_.averageCost; }
  double GetProductCurBal() const { return summary_.valueOnHand; }

 private:
  DataFile<TagMasterItem> file_{FileNo::kMasterItems};
  TagMasterItem item_;
  TagProductMask mask_;
  TagProductMask maskRead_;
  Text<11> from_, to_;
  Text<4> warehouseFrom_, warehouseTo_;
  std::vector<TagProduct> products_;
  size_t current_ = 0;
  TagProduct summary_;
};
