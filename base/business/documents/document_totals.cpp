#include "base/include/document_totals.h"

#include <algorithm>
#include <iterator>

#include "base/include/messages.h"
#include "base/include/records/product.h"
#include "base/include/weight_units.h"
#include "platform/values/numbers.h"

namespace {

constexpr double kAdd = 1;
constexpr double kSubtract = -1;

double PercentOf(double amount, float percent) { return amount * (WidenFloat(percent) / 100); }

// Wider than the flag's own test: whatever is not a plain no counts towards the header's tax.
bool IsTaxed(const TagLineTax& tax) {
  const char letter = tax.applies.letter;
  return letter != 'N' && letter != 'n' && letter != 0;
}

void DocTaxSlotAddLine(double sign, TagDocTax& slot, const TagLineTax& tax,
                       const TagDocLine& line) {
  if (IsTaxed(tax)) slot.taxable += sign * line.extendedAmount;
}

void DocTotalsAddLine(double sign, TagDocHdr& header, const TagDocLine& line) {
  const double amount = sign * line.extendedAmount;
  header.subtotal = ZqFxNumRound(header.subtotal + amount);
  header.costTotal = ZqFxNumRound(header.costTotal + sign * line.extendedCost);
  header.commissionableTotal =
      ZqFxNumRound(header.commissionableTotal + (line.commissionable ? amount : 0));
  if (line.discountable) header.discountableTotal += amount;
  if (line.discount.applies) header.discountTotal += sign * line.discount.amount;
}

}  // namespace

double DocLineUnitWeight(std::string_view code) {
  DataFile<TagProduct> products{FileNo::kProducts};
  if (!Succeeded(products.Open())) return 0;
  const auto product = products.Find(code);
  if (product.missing() || !Succeeded(product) || product->weightUnit.blank()) return 0;

  WeightUnitFile units{FileNo::kWeightUnits};
  if (!Succeeded(units.Open())) return 0;
  const auto unit = GetWUnitRecord(product->weightUnit, units);
  if (unit.missing() || !Succeeded(unit)) return 0;
  return product->weight * unit->grams;
}

bool DocLineCompute(DocKind kind, TagDocLine& line) {
  if (!line.IsAmountLine()) return false;
  const double fraction = IsBilling(kind) ? line.salesFraction : line.purchaseFraction;
  const double quantity = DocKindOf(kind).countsShipped ? line.shipped : line.ordered;
  if (kind != DocKind::kMerchandiseReceived) {
    line.backOrdered = std::max(line.ordered - line.shipped, 0.0);
  }

  const double gross = quantity * ZqFxNumDivide(line.price, fraction);
  line.discount.amount = line.discount.applies ? PercentOf(gross, line.discount.percent) : 0;
  const double net = gross - line.discount.amount;
  for (TagLineTax& tax : line.taxes) DocLineTax(tax, net);
  line.extendedAmount = ZqFxNumRound(net);
  line.extendedCost = ZqFxNumRound(quantity * line.unitCost, kCostDecimals);

  const double grams = IsBilling(kind) && line.IsProduct() ? DocLineUnitWeight(line.item) : 0;
  line.weight = ZqFxNumDivide(grams, fraction) * quantity;
  return true;
}

double DocLineCostOfSale(const TagDocLine& line) {
  if (line.kind == DocLineKind::kNonInventoryProduct) return 0;
  return ZqFxNumRound(line.shipped * line.unitCost);
}

void DocLineTax(TagLineTax& tax, double amount) {
  tax.amount = tax.applies ? PercentOf(amount, tax.rate) : 0;
}

void DocLineTaxField(const TagDocLine& line, TagLineTax& tax) {
  if (tax.applies) DocLineTax(tax, line.extendedAmount);
}

void DocTaxSlotCompute(TagDocTax& tax) {
  tax.amount = ZqFxNumRound(PercentOf(tax.taxable, tax.rate));
}

void DocTotalsCompute(TagDocHdr& header) {
  double total = header.subtotal + header.freight;
  for (const TagDocTax& tax : header.taxes) total += tax.amount;
  header.total = ZqFxNumRound(total);
  header.netToPay = ZqFxNumRound(header.total - header.payment);
}

void DocTotalsReplaceLine(TagDocHdr& header, const TagDocLine& line, const TagDocLine& old) {
  for (size_t slot = 0; slot < std::size(header.taxes); ++slot) {
    DocTaxSlotAddLine(kSubtract, header.taxes[slot], old.taxes[slot], old);
    DocTaxSlotAddLine(kAdd, header.taxes[slot], line.taxes[slot], line);
    DocTaxSlotCompute(header.taxes[slot]);
  }
  DocTotalsAddLine(kSubtract, header, old);
  DocTotalsAddLine(kAdd, header, line);
  header.totalWeight = ZqFxNumRound(header.totalWeight - old.weight + line.weight, kCostDecimals);
  DocTotalsCompute(header);
}
