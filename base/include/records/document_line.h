#pragma once

#include "base/include/records/document_key.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

enum class DocLineKind : uint8_t {
  kEmpty = 0,
  kProduct = 1,
  kNonInventoryProduct = 2,
  kNegativeProduct = 3,  // its stock may go below zero
  kCode = 4,             // a billing or purchasing code
  kDescription = 5,
  kService = 6,
  kMessage = 7,
  kHiddenText = 8,
};

// Earlier versions stored the kind of some product lines as 0 or a blank; such a line is read as
// a product line.
constexpr DocLineKind DocLineKindOfStored(DocLineKind stored) {
  constexpr auto kEarlierBlank = static_cast<DocLineKind>(' ');
  return stored == DocLineKind::kEmpty || stored == kEarlierBlank ? DocLineKind::kProduct : stored;
}

struct TagLineTax {
  Text<7> code;
  YesNo applies;
  Stored<float> rate;  // percent
  Stored<double> amount;
};
static_assert(sizeof(TagLineTax) == 20);

struct TagLineDiscount {
  YesNo applies;
  Stored<float> percent;
  Stored<double> amount;
};
static_assert(sizeof(TagLineDiscount) == 13);

// One line of a billing or purchasing document. Quantities are in units, of which a measure holds
// as many as its fraction says.
struct TagDocLine {
  constexpr bool IsProduct() const {
    return kind == DocLineKind::kProduct || kind == DocLineKind::kNonInventoryProduct ||
           kind == DocLineKind::kNegativeProduct;
  }
  // Only these lines carry quantities, price, discount and cost.
  constexpr bool IsAmountLine() const { return IsProduct() || kind == DocLineKind::kService; }
  // What a receipt gave its stock's worth, or a purchase return took from it.
  constexpr double StockValue() const { return extendedAmount - beyondWorth; }
  // The code of a code or message line, whose item is a letter, a blank and the code.
  constexpr std::string_view Code() const {
    constexpr size_t kStart = 2, kLength = 5;
    const std::string_view text = item;
    return text.size() > kStart ? TrimRight(text.substr(kStart, kLength)) : std::string_view();
  }

  TagDocKey key;
  Stored<int16_t> line;
  DocLineKind kind{};
  Text<9> measure;
  Text<15> item;  // as typed
  Text<41> description;
  Text<6> department;
  Text<11> party;
  Text<15> vendorProduct;
  Stored<int16_t> salesFraction;
  Stored<int16_t> purchaseFraction;
  YesNo discountable;
  YesNo commissionable;
  Reserved<1> reserved1;
  Stored<int32_t> serialLinkId;  // shared with its serial-number details; 0 for none
  Stored<int32_t> periodStamp;
  Stored<int32_t> orderLineId;  // an order line's own; on a receipt, that of the line it fills
  TagLineTax taxes[2];
  TagLineDiscount discount;
  Stored<double> extendedCost;
  Stored<double> extendedAmount;  // after discount, before taxes
  Stored<double> ordered;         // or returned
  Stored<double> shipped;         // or received
  Stored<double> backOrdered;
  Stored<double> price;     // per measure
  Stored<double> unitCost;  // per unit
  Stored<double> weight;
  // On a receipt or a purchase return, the part of the extended amount that the stock's worth did
  // not give or take, which goes to cost of goods instead: a return dearer than the stock stood
  // takes no more than it is worth, and all of it when it empties the stock. Zero on other lines.
  Stored<double> beyondWorth;
};
static_assert(sizeof(TagDocLine) == 260);
static_assert(offsetof(TagDocLine, party) == 90);
static_assert(offsetof(TagDocLine, periodStamp) == 127);
static_assert(offsetof(TagDocLine, discount) == 175);
static_assert(offsetof(TagDocLine, backOrdered) == 220);
static_assert(offsetof(TagDocLine, beyondWorth) == 252);
