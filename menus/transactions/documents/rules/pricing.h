// The price that a product gets on a document.
#pragma once

#include <optional>

#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/price_break.h"

struct TagProduct;

// `measures` matters only to a quantity table.
double PriceFromBreak(const TagPriceBreak& priceBreak, double base, double measures);
double PriceRound(PriceRounding rounding, double price);

// Purchasing goes by the last purchase price, and billing by the sales price. Invoices and
// recurring invoices also take the product's break for the customer's price group; a break that
// cannot be read is shown in the error box, and changes no price.
class Pricing {
 public:
  Pricing(DocKind kind, RecordFile<TagPriceBreak>& breaks, PriceGroup group)
      : kind_(kind), breaks_(breaks), group_(group) {}

  // What a new line starts with.
  double PriceDefault(const TagProduct& product) const;

  // A quantity table replaces even a price that is to be kept.
  enum class Current { kKeep, kRecompute };
  double PriceForQuantity(const TagProduct& product, double current, double quantity, int fraction,
                          Current use) const;

 private:
  double PriceBaseOfProduct(const TagProduct& product) const;
  // Empty when no break applies.
  std::string_view PriceBreakCodeOfGroup(const TagProduct& product) const;
  std::optional<TagPriceBreak> PriceBreakRead(std::string_view code) const;

  DocKind kind_;
  RecordFile<TagPriceBreak>& breaks_;
  PriceGroup group_;
};
