#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/price_break.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/shipping_method.h"
#include "base/include/records/warehouse.h"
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

}  // namespace

Status AddCodes(const Sample&) {
  for (const Block& block : ToBlocks(SampleLines("codes"))) {
    if (const Outcome added = AddBlock(block); !added) return Reported(added);
  }
  return Status::kOk;
}
