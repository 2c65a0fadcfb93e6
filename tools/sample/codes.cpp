#include "base/include/data_file.h"
#include "base/include/fixed_assets.h"
#include "base/include/messages.h"
#include "base/include/records/price_break.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/shipping_method.h"
#include "base/include/records/warehouse.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "tools/sample/shares.h"

namespace {

TagSalesperson ToSalesperson(const TableRow& row) {
  TagSalesperson person;
  person.name = row["name"];
  person.employeeNumber = row["employee"];
  person.territory = row["territory"];
  person.rate = row.Number(row["rate"]);
  person.email = row["email"];
  for (YesNo& flag : person.spareFlags) flag = true;
  return person;
}

TagShippingMethod ToShippingMethod(const TableRow& row) {
  TagShippingMethod method;
  method.description = row["description"];
  method.senderAccount = row["account"];
  method.phone = row["phone"];
  return method;
}

TagPriceBreak ToPriceBreak(const TableRow& row) {
  TagPriceBreak table;
  table.description = row["description"];
  table.kind = PriceBreakKind::kQuantity;
  table.rounding = PriceRounding::kPenny;
  const auto words = SplitWords(row["steps"]);
  size_t next = 0;
  for (TagPriceBreak::Step& step : table.steps) {
    if (next == words.size()) break;
    step.minimum = row.Integer(words.at(next++));
    step.discountPercent = static_cast<float>(row.Number(words.at(next++)));
  }
  return table;
}

TagWarehouse ToWarehouse(const TableRow& row) {
  TagWarehouse warehouse;
  warehouse.address.name = row["description"];
  warehouse.address.contact = row["contact"];
  warehouse.address.address1 = row["street"];
  warehouse.address.city = row["city"];
  warehouse.address.state = row["state"];
  warehouse.address.zip = row["zip"];
  warehouse.address.phone1 = row["phone"];
  return warehouse;
}

template <class Record>
Outcome AddTable(const Block& block, FileNo number, Record (*toRecord)(const TableRow&)) {
  DataFile<Record> file{number};
  Outcome outcome = file.Open();
  for (const TableRow& row : ToTable(block.lines)) {
    Record record = toRecord(row);
    record.code = row["code"];
    if (outcome) outcome = file.Insert(record);
  }
  return outcome;
}

Outcome AddBlock(const Block& block) {
  const std::string& table = block.heading.text;
  if (table == "salespeople") return AddTable(block, FileNo::kSalespeople, ToSalesperson);
  if (table == "shipping") return AddTable(block, FileNo::kShippingMethods, ToShippingMethod);
  if (table == "price breaks") return AddTable(block, FileNo::kPriceBreaks, ToPriceBreak);
  if (table == "warehouses") return AddTable(block, FileNo::kWarehouses, ToWarehouse);
  block.heading.Fail("there is no such table");
}

// Bought before the year began (months before its start), or in a period of it; depreciated to
// the sample's last month.
TagFixedAsset ToFixedAsset(const TableRow& row, const Sample& sample) {
  constexpr int kLastGeneratedPeriod = Sample::kCurrentPeriod;
  const int bought = row.Integer(row["bought"]);
  const int months = row.Integer(row["months"]);
  TagFixedAsset asset;
  asset.code = row["code"];
  asset.description = row["description"];
  asset.assetClass = row["class"];
  asset.status = AssetStatus::kOpen;
  asset.method = DepreciationMethod::kStraightLine;
  asset.serviceDate =
      bought < 0 ? ZqFxDateAddMonths(sample.yearStart, bought) : sample.DayOf(bought, 1);
  asset.lifeMonths = row.Integer(row["life"]);
  asset.retireDate = FixedAssetRetireDate(asset);
  asset.originalValueAccount = row["account"];
  asset.accumulatedDepreciationAccount = "1590";
  asset.depreciationExpenseAccount = "6500";
  asset.originalValue = row.Number(row["cost"]);
  asset.salvageValue = row.Number(row["salvage"]);
  const double monthly =
      ZqFxNumRound(ZqFxNumDivide(asset.originalValue - asset.salvageValue, asset.lifeMonths));
  asset.accumulatedDepreciation = ZqFxNumRound(row.Number(row["before"]) + months * monthly);
  asset.bookValue = ZqFxNumRound(asset.originalValue - asset.accumulatedDepreciation);
  asset.lastGeneration = sample.DayOf(kLastGeneratedPeriod, 28);
  asset.generationsAvailable = FixedAssetMonthsBetween(asset.lastGeneration, asset.retireDate);
  return asset;
}

Outcome AddFixedAssets(const Block& block, const Sample& sample) {
  DataFile<TagFixedAsset> file{FileNo::kFixedAssets};
  Outcome outcome = file.Open();
  for (const TableRow& row : ToTable(block.lines)) {
    if (outcome) outcome = file.Insert(ToFixedAsset(row, sample));
  }
  return outcome;
}

}  // namespace

Status AddCodes(const Sample& sample) {
  for (const Block& block : ToBlocks(SampleLines("codes"))) {
    const Outcome added =
        block.heading.text == "fixed assets" ? AddFixedAssets(block, sample) : AddBlock(block);
    if (!added) return Reported(added);
  }
  return Status::kOk;
}
