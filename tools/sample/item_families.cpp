#include "base/include/master_item.h"
#include "base/include/messages.h"
#include "base/include/product_services.h"
#include "base/include/records/assembly.h"
#include "base/include/serial_numbers.h"
#include "base/include/stock_setup.h"
#include "tools/sample/ledger.h"

namespace {

class ItemFamilies {
 public:
  explicit ItemFamilies(const Sample& sample) : sample_(sample) {}

  Status Open() {
    return FileOpenList(products_, components_, master_.GetHandle(), serials_.numbers,
                        serials_.details);
  }

  Outcome Add(const SourceLine& heading, const TableRow& row) {
    if (heading.text == "kits") return AddKit(row);
    if (heading.text == "master items") return AddMasterItem(row);
    if (heading.text == "serial numbers") return AddSerialNumbers(row);
    heading.Fail("there is no such table");
  }

 private:
  Outcome AddKit(const TableRow& row) {
    TagProduct kit = ProdCompanyDefaults();
    kit.code = row["code"];
    kit.description = row["description"];
    kit.purchaseMeasure = kit.salesMeasure = "set";
    kit.salesPrice = row.Number(row["price"]);
    kit.hasComponents = true;
    kit.assembledKit = true;
    Outcome added = products_.Insert(kit);
    const auto words = SplitWords(row["components"]);
    int16_t line = 0;
    for (size_t word = 0; added && word < words.size(); word += 2) {
      const double quantity = row.Number(words.at(word + 1));
      added = components_.Insert({kit.code, line++, Text<15>(words[word]), quantity});
    }
    const StockSetup stock{.date = sample_.yearStart,
                           .reference = "OPENING",
                           .units = row.Number(row["stock"]),
                           .unitCost = row.Number(row["cost"])};
    if (added && !ProdSetUpStock(kit.code, stock)) row.Fail("the stock cannot be set up");
    return added;
  }

  Outcome AddMasterItem(const TableRow& row) {
    master_.StructInit();
    TagMasterItem& item = *master_.pItem();
    item.code = row["code"];
    item.description = row["description"];
    item.purchaseMeasure = item.salesMeasure = "each";
    item.salesPrice = row.Number(row["price"]);
    item.vendor = row["vendor"];
    Outcome added = master_.WriteItem();
    for (const std::string& warehouse : SplitWords(row["warehouses"])) {
      const auto code = master_.FormProductCode(warehouse);
      if (!code) row.Fail("the item-code defaults cannot be read");
      if (added) added = products_.Insert(master_.ProductFor(*code, warehouse));
    }
    return added;
  }

  Outcome AddSerialNumbers(const TableRow& row) {
    for (const std::string& serial : SplitWords(row["serials"])) {
      const auto linkId = SerialNextLinkId(serials_);
      if (!linkId) return linkId;
      const auto added = SerialWriteDetail(serials_, {.item = Text<15>(row["product"]),
                                                      .serial = Text<21>(serial),
                                                      .source = SerialSource::kAdjustmentIn,
                                                      .sourceClass = SerialClass::kIncrease,
                                                      .number = Text<11>("OPENING"),
                                                      .action = SerialAction::kAdd,
                                                      .date = sample_.yearStart,
                                                      .linkId = *linkId});
      if (!added) return added;
    }
    return {};
  }

  const Sample& sample_;
  DataFile<TagProduct> products_{FileNo::kProducts};
  DataFile<TagAssemblyComponent> components_{FileNo::kAssemblyComponents};
  CMasterItem master_;
  SerialFiles serials_;
};

}  // namespace

Status AddItemFamilies(const Sample& sample) {
  ItemFamilies families(sample);
  Status status = families.Open();
  for (const Block& block : ToBlocks(SampleLines("item_families"))) {
    for (const TableRow& row : ToTable(block.lines)) {
      if (status == Status::kOk) status = Reported(families.Add(block.heading, row));
    }
  }
  if (status != Status::kOk) return status;
  return ClearDifference(sample.yearStart, "Opening stock of kits");
}
