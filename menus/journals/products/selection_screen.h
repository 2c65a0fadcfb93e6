// The "Sort by" and "Rank by" fields of the product reports, with their ranges.
#pragma once

#include <string_view>

#include "base/include/range_choice.h"
#include "menus/journals/products/product_selection.h"
#include "platform/framework/form.h"

// A side of a product report's selection screen ("Sort by", "Rank by") and the range it fills.
struct ProductRangeSide {
  RangeChoice choice;
  TagProductRange& range;

  // Fills the range from the chosen pair, over the fields of `file`; refuses it where it is
  // reversed.
  Hook Take(FileNo file = FileNo::kProducts) const;
  // The same for a range that may be reversed.
  void TakeAsTyped(FileNo file) const;
};

class ProductSelectionScreen {
 public:
  // `layout` is RSProdReport, or RSProdActReport for the activity report.
  ProductSelectionScreen(std::string_view layout, std::string_view title,
                         TagProductSelection& selection, DataFile<TagProduct>& products);

  // Whether the user accepted; the selection then holds the ranges and the cost code.
  [[nodiscard]] bool Run();

 private:
  Hook CheckCostCode();
  Hook Accept();
  Hook LookUp();

  TagProductSelection& selection_;
  DataFile<TagProduct>& products_;
  Window window_;
  Form form_{window_};
  const bool activity_;
  const ProductRangeSide sort_;
  const ProductRangeSide rank_;
};
