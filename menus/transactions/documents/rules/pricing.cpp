#include "menus/transactions/documents/rules/pricing.h"

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/records/product.h"
#include "platform/values/numbers.h"

namespace {

constexpr double kNickelsInDollar = 20;

bool IsQuantityTable(const TagPriceBreak& priceBreak) {
  using enum PriceBreakKind;
  return priceBreak.kind != kFlatPrice && priceBreak.kind != kDollar &&
         priceBreak.kind != kPercentage;
}

double PercentForQuantity(const TagPriceBreak& priceBreak, double measures) {
  const auto reached = [measures](const TagPriceBreak::Step& step) {
    return step.minimum != 0 && step.minimum <= measures;
  };
  if (!reached(priceBreak.steps[0])) return 0;
  double percent = 0;
  for (const auto& step : priceBreak.steps) {
    if (reached(step)) percent = WidenFloat(step.discountPercent);
  }
  return percent;
}

}  // namespace

double PriceRound(PriceRounding rounding, double price) {
  switch (rounding) {
    case PriceRounding::kNone: return ZqFxNumRound(price, kCostDecimals);
    case PriceRounding::kPenny: return ZqFxNumRound(price);
    case PriceRounding::kNickel:
      return ZqFxNumRound(ZqFxNumRound(price) * kNickelsInDollar, 0) / kNickelsInDollar;
    case PriceRounding::kDime: return ZqFxNumRound(price, 1);
    default: return ZqFxNumRound(price, 0);
  }
}

double PriceFromBreak(const TagPriceBreak& priceBreak, double base, double measures) {
  if (priceBreak.kind == PriceBreakKind::kFlatPrice) return priceBreak.amount;
  if (priceBreak.kind == PriceBreakKind::kDollar) return std::max(0.0, base - priceBreak.amount);

  const double percent =
      IsQuantityTable(priceBreak) ? PercentForQuantity(priceBreak, measures) : *priceBreak.amount;
  if (ZqFxNumIsZero(percent, kCostDecimals)) return base;
  return PriceRound(priceBreak.rounding, base - base * percent / 100);
}

double Pricing::PriceDefault(const TagProduct& product) const {
  const double base = PriceBaseOfProduct(product);
  const auto code = PriceBreakCodeOfGroup(product);
  const auto priceBreak = code.empty() ? std::nullopt : PriceBreakRead(code);
  return priceBreak ? PriceFromBreak(*priceBreak, base, 0) : base;
}

double Pricing::PriceForQuantity(const TagProduct& product, double current, double quantity,
                                 int fraction, Current use) const {
  const double base = PriceBaseOfProduct(product);
  const auto code = PriceBreakCodeOfGroup(product);
  if (code.empty()) return use == Current::kKeep ? current : base;

  const auto priceBreak = PriceBreakRead(code);
  if (!priceBreak || (use == Current::kKeep && !IsQuantityTable(*priceBreak))) return current;
  const double measures = ZqFxNumRound(ZqFxNumDivide(quantity, fraction), kCostDecimals);
  return PriceFromBreak(*priceBreak, base, measures);
}

double Pricing::PriceBaseOfProduct(const TagProduct& product) const {
  return IsBilling(kind_) ? product.salesPrice : product.lastPurchasePrice;
}

std::string_view Pricing::PriceBreakCodeOfGroup(const TagProduct& product) const {
  const bool takesBreaks = kind_ == DocKind::kInvoice || kind_ == DocKind::kRecurringInvoice;
  if (!takesBreaks || group_ < PriceGroup::kA || group_ > PriceGroup::kF) return {};
  return product.priceBreaks[static_cast<int>(group_) - static_cast<int>(PriceGroup::kA)];
}

std::optional<TagPriceBreak> Pricing::PriceBreakRead(std::string_view code) const {
  const auto priceBreak = breaks_.Find(code);
  return Succeeded(priceBreak) ? std::optional(*priceBreak) : std::nullopt;
}
