// The lookups of products, services and what belongs to them.
#include "base/core/lookups/master_list.h"
#include "base/include/dictionary.h"
#include "base/include/records/master_item.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product.h"
#include "base/include/records/serial_number.h"
#include "base/include/records/service.h"
#include "base/include/records/warehouse.h"
#include "base/include/records/weight_unit.h"
#include "dictionary/inventory.h"
#include "keys/inventory.h"
#include "messages/lookups.h"

namespace {

MasterList ProductList() {
  using namespace ProductField;
  return {.title = Res::kProductList,
          .type = MasterLookupType::kProducts,
          .fields = {kSalesPrice, kTracking, kDepartment, kTaxable, kPurchaseFraction,
                     kSalesFraction, kOnHand, kCommitted, kAvailable},
          .keepsPositionAfterChoice = true};
}

MasterList MasterItemList() {
  using namespace MasterItemField;
  return {.title = Res::kMasterItemList,
          .type = MasterLookupType::kMasterItems,
          .fields = {kSalesPrice, kTracking, kDepartment, kTaxable, kPurchaseFraction,
                     kSalesFraction, kBin},
          .keepsPositionAfterChoice = true};
}

bool WorkOutAvailable(TagProduct& product) {
  product.available = product.onHand - product.committed;
  return true;
}

std::optional<TagProduct> LookupGeneratedProduct(std::string_view masterItem,
                                                 DataFile<TagProduct>& file) {
  const auto warehouse = DictReadColumns(FileNo::kProducts, {ProductField::kWarehouse});
  if (!warehouse) return std::nullopt;

  MasterList list = ProductList();
  list.key = ProductKey::kMasterItem;
  list.adapt = [&](TagLookUp& lookup) {
    lookup.columns.insert(lookup.columns.begin() + 1, warehouse->front());
    lookup.reportTitle = lookup.title + " - FlyMItem";
  };
  FileRows rows(file);
  rows.LimitTo(masterItem);
  rows.admit = WorkOutAvailable;
  return RunMasterList(list, {}, file, {}, rows);
}

}  // namespace

std::optional<TagProduct> LookupProduct(std::string_view start, DataFile<TagProduct>& file,
                                        LookupOptions<TagProduct> options) {
  FileRows rows(file);
  rows.admit = WorkOutAvailable;
  return RunMasterList(ProductList(), start, file, options, rows);
}

std::optional<TagMasterItem> LookupMasterItem(std::string_view start, DataFile<TagMasterItem>& file,
                                              LookupOptions<TagMasterItem> options) {
  return RunMasterList(MasterItemList(), start, file, options);
}

std::optional<TagProduct> LookupMasterItemProduct(std::string_view start,
                                                  DataFile<TagMasterItem>& items,
                                                  DataFile<TagProduct>& products,
                                                  LookupOptions<TagMasterItem> options) {
  std::optional<TagProduct> product;
  MasterList list = MasterItemList();
  list.adapt = [&](TagLookUp& lookup) {
    lookup.onChoose = [&] {
      product = LookupGeneratedProduct(LookupCodeOf(lookup.rows.record()), products);
      return product ? Hook::kEndForm : Hook::kContinue;
    };
  };
  RunMasterList(list, start, items, options);
  return product;
}

std::optional<TagService> LookupService(std::string_view start, DataFile<TagService>& file,
                                        LookupOptions<TagService> options) {
  using namespace ServiceField;
  const MasterList list{.title = Res::kServiceList,
                        .type = MasterLookupType::kServices,
                        .fields = {kDepartment, kPrice, kTaxable, kFraction}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagPriceBreak> LookupPriceBreak(std::string_view start, DataFile<TagPriceBreak>& file,
                                              LookupOptions<TagPriceBreak> options) {
  using namespace PriceBreakField;
  const MasterList list{.title = Res::kPriceBreakList,
                        .type = MasterLookupType::kPriceBreaks,
                        .fields = {kKind, kAmount}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagWarehouse> LookupWarehouse(std::string_view start, DataFile<TagWarehouse>& file,
                                            LookupOptions<TagWarehouse> options) {
  using namespace WarehouseField;
  const MasterList list{
      .title = Res::kWarehouseList, .type = MasterLookupType::kWarehouses, .fields = {kContact}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagWeightUnit> FlyWUCodes(std::string_view start, DataFile<TagWeightUnit>& file,
                                        LookupOptions<TagWeightUnit> options) {
  using namespace WeightUnitField;
  const MasterList list{.title = Res::kWeightUnitList,
                        .type = MasterLookupType::kWeightUnits,
                        .fields = {kGrams, kIsDefault},
                        .keys = kKeyDelete | kKeySwitchSort | kAddEditKeys};
  return RunMasterList(list, start, file, options);
}

std::optional<TagSerialNumber> LookupSerialNumber(std::string_view start,
                                                  DataFile<TagSerialNumber>& file,
                                                  SerialFilter filter,
                                                  LookupOptions<TagSerialNumber> options) {
  MasterList list{.title = Res::kSerialNumberList,
                  .type = MasterLookupType::kSerialNumbers,
                  .keys = kKeyDelete};
  FileRows rows(file);
  if (filter != SerialFilter::kAll) {
    list.key = SerialNumberKey::kAvailable;
    rows.LimitTo(filter);
  }
  return RunMasterList(list, start, file, options, rows);
}
