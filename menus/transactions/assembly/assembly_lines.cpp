#include "menus/transactions/assembly/assembly_lines.h"

#include <algorithm>

#include "base/include/product_services.h"
#include "platform/values/numbers.h"

TagAsmTranLine AsmLineFor(const AsmComponent& component, AssemblyKind kind, double needed,
                          CostingMethod method) {
  TagAsmTranLine line;
  line.kind = kind;
  line.overridden = false;
  line.needed = needed;
  double unitCost = 0;
  if (const auto* service = std::get_if<TagService>(&component)) {
    line.component = service->code;
    line.fraction = service->fraction;
    line.available = needed;
    unitCost = service->price;
  } else {
    const auto& product = std::get<TagProduct>(component);
    line.component = product.code;
    line.fraction = product.purchaseFraction;
    line.available = std::max(0.0, product.onHand - product.committed);
    unitCost = ProdUnitCost(product, method);
  }

  double units = needed;
  if (kind == AssemblyKind::kDisassemble) {
    line.newOnHand = line.available + needed;
  } else if (needed <= line.available) {
    line.newOnHand = line.available - needed;
  } else {
    line.shortage = needed - line.available;
    units = line.available;
  }
  line.cost = ZqFxNumRound(ZqFxNumDivide(unitCost, line.fraction) * units);
  return line;
}
