#include <fmt/core.h>

#include "base/edit_inventory/master_items/master_item_screen.h"
#include "base/include/report.h"
#include "layouts/RSEditMasterItems.h"
#include "messages/items.h"

namespace {

using namespace layouts::RSEditMasterItems;

enum ReportText { kHeading, kCodeTooLong, kTextCount };

constexpr TagRepColumn kColumns[] = {{.column = 5, .format = "%-14s"},
                                     {.column = 21, .format = "%-30s"}};

bool Fits(std::string_view code) { return code.size() <= decltype(TagProduct::code)::kLength; }

class ProductGeneration {
 public:
  ProductGeneration(CMasterItem& master, ItemFiles& items) : master_(master), items_(items) {}

  bool Open() { return texts_.size() >= kTextCount && ReportOpen(report_, "Assembly"); }

  // False when the run has to end.
  bool Create(std::string_view warehouse) {
    const auto code = master_.FormProductCode(warehouse);
    if (!code) return false;
    if (!Fits(*code)) {
      std::string text = texts_[kCodeTooLong];
      if (const size_t at = text.find("%s"); at != text.npos) text.replace(at, 2, *code);
      ReportWriteText(report_, text, 1, 2);
      return true;
    }
    const auto existing = items_.Peek(*code);
    if (existing.missing()) return Insert(*code, warehouse);
    if (existing->tracking == InventoryTracking::kService) {
      MsgBoxLines(
          {fmt::format("The {} code is already in use in the Service file, and cannot be "
                       "used for a new product.",
                       *code)});
    }
    return Succeeded(existing);
  }

 private:
  bool Insert(std::string_view code, std::string_view warehouse) {
    const TagProduct product = master_.ProductFor(code, warehouse);
    if (!Succeeded(items_.products.Insert(product))) return false;
    if (report_.pageFull()) ReportNewPage(report_);
    if (!std::exchange(headed_, true)) ReportWriteText(report_, texts_[kHeading], 1, 2);
    ReportWriteColumns(report_, kColumns, {product.code, product.description});
    return true;
  }

  CMasterItem& master_;
  ItemFiles& items_;
  const std::vector<std::string> texts_ = ZqFxMsgLoadLines(Lines::kCreatedProducts);
  TagRepInfo report_;
  bool headed_ = false;
};

}  // namespace

bool MasterItemLacksProducts(CMasterItem& master, DataFile<TagWarehouse>& warehouses,
                             ItemFiles& items) {
  auto walk = warehouses.All();
  for (const TagWarehouse& warehouse : walk) {
    const auto code = master.FormProductCode(warehouse.code);
    if (!code) return false;
    if (!Fits(*code)) continue;
    const auto product = items.products.Peek(*code);
    if (product.missing()) return true;
    if (!Succeeded(product)) return false;
  }
  if (walk.failed()) MsgFileError(walk.error());
  return false;
}

bool MasterItemCreateProducts(CMasterItem& master, DataFile<TagWarehouse>& warehouses,
                              ItemFiles& items) {
  ProductGeneration generation(master, items);
  if (!generation.Open()) return false;
  auto walk = warehouses.All();
  for (const TagWarehouse& warehouse : walk) {
    if (ReportCheckBreak() || !generation.Create(warehouse.code)) break;
  }
  if (walk.failed()) MsgFileError(walk.error());
  return true;
}
