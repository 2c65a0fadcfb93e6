#include "base/include/product_services.h"

#include <algorithm>
#include <string>

#include "base/include/delete_matching.h"
#include "base/include/dictionary.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/records/assembly.h"
#include "base/include/records/item_description.h"
#include "base/include/records/product.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/service.h"
#include "base/include/screen.h"
#include "base/include/system_preferences.h"
#include "dictionary/inventory.h"
#include "keys/inventory.h"
#include "messages/products.h"
#include "platform/framework/progress.h"
#include "platform/values/numbers.h"
#include "platform/values/picture.h"

namespace {

// Runs `work` on the caller's file, which keeps its place, or else on one opened for the call.
template <class Record, class Work>
Outcome WithFile(DataFile<Record>* borrowed, FileNo number, KeyNumber key, Work work) {
  DataFile<Record> own{number};
  if (!borrowed) {
    if (Outcome opened = own.Open(); !opened) return opened;
  }
  DataFile<Record>& file = borrowed ? *borrowed : own;
  const LookState state(file, key);
  return work(file);
}

// Whether a record whose key begins with the code is `wanted`. A failure is shown.
template <class Record>
Result<bool> AnyRecordOf(std::string_view code, DataFile<Record>* borrowed, FileNo number,
                         KeyNumber key, bool (*wanted)(const Record&) = nullptr) {
  bool found = false;
  const Outcome read = WithFile(borrowed, number, key, [&](DataFile<Record>& file) {
    auto walk = file.Matching(code);
    for (const Record& record : walk) {
      found = !wanted || wanted(record);
      if (found) break;
    }
    return walk.outcome();
  });
  if (!Succeeded(read)) return read.error();
  return found;
}

bool InComponentFile(std::string_view code, DataFile<TagAssemblyComponent>& components,
                     AssemblyComponentKey key) {
  const auto found = AnyRecordOf(code, &components, FileNo::kAssemblyComponents, key);
  return !found || *found;
}

bool HasTranHistory(std::string_view product, DataFile<TagProdTran>* history) {
  return *AnyRecordOf(product, history, FileNo::kProductActivity, ProdTranKey::kProductNumber);
}

Outcome DeleteMessages(std::string_view item, DataFile<TagItemDescr>* descriptions) {
  return WithFile(descriptions, FileNo::kItemDescriptions, ItemDescrKey::kItem,
                  [&](DataFile<TagItemDescr>& file) { return DeleteMatching(file, item); });
}

// Numbers the movement and stores it as posted, in a company that keeps history.
Status StoreMovement(TagProdTran& movement) {
  if (!SettingsSystemYes(&TagSystemPref::trackProductHistory)) return Status::kOk;
  if (ZqFxNumIsZero(movement.quantity, kCostDecimals) && ZqFxNumIsZero(movement.amount)) {
    return Status::kOk;
  }
  DataFile<TagProdTran> history{FileNo::kProductActivity};
  if (const Outcome opened = history.Open(); !opened) return Reported(opened);
  const auto number = DocNextFreeNumberText(TransKind::kInventoryAdjustment, Numbering::kTake,
                                            NumberHeldBy(history, ProdTranKey::kNumber));
  if (!number) return Status::kIoError;
  movement.number = *number;
  movement.posted = true;
  return Reported(history.Insert(movement));
}

}  // namespace

Status ProdAddTranHistory(const TagProduct& product, TagProdTran& movement) {
  movement.department = product.department;
  movement.masterItem = product.masterItem;
  movement.warehouse = product.warehouse;
  return StoreMovement(movement);
}

Status ProdAddTranHistory(const TagService& service, TagProdTran& movement) {
  movement.department = service.department;
  return StoreMovement(movement);
}

double ProdUnitCost(const TagProduct& product, CostingMethod method) {
  switch (method) {
    case CostingMethod::kStandard: return product.standardCost;
    case CostingMethod::kLastPurchasePrice: return product.lastPurchasePrice;
    case CostingMethod::kAverage: break;
  }
  return product.averageCost;
}

double ProdTranDecimalQuantity(double parts, int purchaseFraction) {
  const std::string text =
      ZqFxFormatNumber(kQuantityFormat, QuantityForm::kDecimal, purchaseFraction, parts);
  return ParseNumber(text).value_or(0);
}

bool ProdHasTranHistory(std::string_view product) { return HasTranHistory(product, nullptr); }

bool ProdHasTranHistory(std::string_view product, DataFile<TagProdTran>& history) {
  return HasTranHistory(product, &history);
}

bool ProdDeleteTranHistory(std::string_view product, DataFile<TagProdTran>& history) {
  ProgressWindow progress(ZqFxResString(Res::kDeletingProductHistory));
  bool deletedAny = false;
  const auto deleteAll = [&](DataFile<TagProdTran>& file) {
    RecMgrTransaction transaction;
    auto walk = file.Matching(product);
    for (const TagProdTran& movement : walk) {
      progress.SetDetail(movement.number);
      progress.Step();
      if (Outcome deleted = file.Delete(); !deleted) return deleted;
      deletedAny = true;
    }
    if (!walk.failed()) transaction.Commit();
    return walk.outcome();
  };
  return Succeeded(WithFile(&history, FileNo::kProductActivity, ProdTranKey::kProductNumber,
                            deleteAll)) &&
         deletedAny;
}

std::optional<TagProdTran> LookupProdTranHistory(std::string_view start,
                                                 DataFile<TagProdTran>& history,
                                                 bool keepPosition) {
  using namespace ProdTranField;
  const auto columns =
      DictReadColumns(FileNo::kProductActivity,
                      {kNumber, kDate, kReference, kProduct, kQuantity, kUnitCost, kAmount});
  if (!columns) return std::nullopt;

  LookState state(history, ProdTranKey::kNumber);
  FileRows rows(history);
  rows.ZeroFillNumbers(offsetof(TagProdTran, number), decltype(TagProdTran::number)::kLength);
  TagLookUp lookup(rows);
  lookup.title = ZqFxResString(Res::kProductTransactionList);
  lookup.columns = *columns;
  lookup.start = start;
  KeyBarSetup(lookup.keys, kKeySwitchSort);
  LookupOfferSwitch(lookup);
  if (!LookupShow(lookup)) return std::nullopt;
  if (!keepPosition) state.KeepCurrentRecord();
  return rows.current();
}

bool ProdUsedInAssembly(std::string_view item, DataFile<TagAssemblyComponent>& components) {
  return InComponentFile(item, components, AssemblyComponentKey::kComponent);
}

bool ProdHasComponentList(std::string_view product, DataFile<TagAssemblyComponent>& components) {
  return InComponentFile(product, components, AssemblyComponentKey::kLine);
}

bool ItemHasMessages(std::string_view item) {
  return *AnyRecordOf<TagItemDescr>(item, nullptr, FileNo::kItemDescriptions, ItemDescrKey::kItem);
}

bool ItemHasDescLines(std::string_view item) {
  return *AnyRecordOf<TagItemDescr>(
      item, nullptr, FileNo::kItemDescriptions, ItemDescrKey::kItem,
      [](const TagItemDescr& line) { return line.kind != ItemDescrKind::kPopUp; });
}

Outcome ItemDeleteMessages(std::string_view item) { return DeleteMessages(item, nullptr); }

Outcome ItemDeleteMessages(std::string_view item, DataFile<TagItemDescr>& descriptions) {
  return DeleteMessages(item, &descriptions);
}

double ProdAvailable(const TagProduct& product) {
  return ZqFxNumDivide(product.onHand - product.committed, std::max<int>(product.salesFraction, 1));
}
