#pragma once

#include "base/include/records/enum_array.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// Where the labels lie across the page, in characters.
struct LabelColumns {
  Stored<int16_t> leftMargin;
  Stored<int16_t> width;
  Stored<int16_t> gap;
};

// A sheet of labels, and the place on it that printing has reached.
struct TagLabelStock {
  uint8_t isCondensed = 0;        // 1 when the layout file asks for condensed print
  Stored<int16_t> currentAcross;  // from 1
  Stored<int16_t> currentRow;     // from 1
  Stored<int16_t> stockKey;
  Stored<int16_t> across;
  Stored<int16_t> down;
  Stored<int16_t> topLines;
  Stored<int16_t> linesPerLabel;
  Stored<int16_t> linesBetweenRows;
  LabelColumns normal;
  LabelColumns condensed;
};
static_assert(sizeof(TagLabelStock) == 29);
static_assert(offsetof(TagLabelStock, normal) == 17);

enum class LabelKind { kDocumentProduct, kShipping, kProduct, kCustVend, kSpare };

// The stock last used for each kind of label.
struct TagLabelDefaults {
  static constexpr std::string_view kKey = "0LabelDefaults";

  Text<16> key{kKey};
  EnumArray<LabelKind, TagLabelStock, 5> stocks;
};
static_assert(sizeof(TagLabelDefaults) == 161);
