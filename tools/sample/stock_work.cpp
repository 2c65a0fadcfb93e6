// The sample's assemblies and inventory adjustments, made by the rules of their screens.
#include "base/include/records/system_preferences.h"
#include "base/include/system_preferences.h"
#include "menus/transactions/assembly/assembly_build.h"
#include "menus/transactions/assembly/immediate_posting.h"
#include "menus/transactions/inventory/adjustment_save.h"
#include "tools/sample/shares.h"

namespace {

Status AddAssembly(const Sample& sample, const TableRow& row) {
  AssemblyBooks books;
  if (const Status opened = books.Open(); opened != Status::kOk) return opened;
  const auto kit = books.products.Find(row["kit"]);
  if (!kit) row.Fail("no such kit");
  FlyAssembly assembly =
      AsmFlyPrepare(*kit, sample.DayOf(Sample::kCurrentPeriod, row.Integer(row["day"])));
  assembly.header.quantity = row.Number(row["quantity"]);
  assembly.header.reference = row["reference"];
  const CostingMethod method = SettingsSystemChar(&TagSystemPref::costingMethod);
  if (!AsmFlyBuild(books, assembly, method) ||
      !AssemblyPostImmediate(books, assembly.header.number)) {
    row.Fail("the assembly was refused");
  }
  return Status::kOk;
}

ProdTranKind KindNamed(const TableRow& row) {
  const std::string_view name = row["kind"];
  if (name == "increase") return ProdTranKind::kIncreaseQuantity;
  if (name == "decrease") return ProdTranKind::kDecreaseQuantity;
  if (name == "increase value") return ProdTranKind::kIncreaseValue;
  if (name == "decrease value") return ProdTranKind::kDecreaseValue;
  row.Fail("no such kind of adjustment");
}

Status AddAdjustment(const Sample& sample, const TableRow& row) {
  AdjustmentBooks books;
  if (const Status opened = books.Open(); opened != Status::kOk) return opened;
  const auto product = books.products.Find(row["product"]);
  if (!product) row.Fail("no such product");
  Adjustment adjustment;
  TagProdTran& record = adjustment.record;
  record.product = product->code;
  record.origin = ProdTranOrigin::kAdjustmentScreen;
  record.date = sample.DayOf(Sample::kCurrentPeriod, row.Integer(row["day"]));
  record.kind = KindNamed(row);
  record.reference = row["reference"];
  record.description = row["description"];
  record.account = row["account"];
  record.purchaseFraction = product->purchaseFraction;
  record.salesFraction = product->salesFraction;
  const bool byValue =
      record.kind == ProdTranKind::kIncreaseValue || record.kind == ProdTranKind::kDecreaseValue;
  if (byValue) {
    record.amount = row.Number(row["amount"]);
  } else {
    record.quantity = row.Number(row["quantity"]);
    record.unitCost = record.kind == ProdTranKind::kDecreaseQuantity ? *product->averageCost
                                                                     : row.Number(row["unit cost"]);
    record.amount = InvAdjExtended(record.quantity, record.unitCost, product->purchaseFraction);
  }
  if (!InvAdjSave(books, adjustment)) row.Fail("the adjustment was refused");
  return Status::kOk;
}

}  // namespace

Status AddStockWork(const Sample& sample) {
  Status status = Status::kOk;
  for (const Block& block : ToBlocks(SampleLines("stock_work"))) {
    for (const TableRow& row : ToTable(block.lines)) {
      if (status != Status::kOk) break;
      if (block.heading.text == "assemblies") {
        status = AddAssembly(sample, row);
      } else if (block.heading.text == "adjustments") {
        status = AddAdjustment(sample, row);
      } else {
        block.heading.Fail("there is no such table");
      }
    }
  }
  return status;
}
