// The "Sort by" and "Rank by" fields of the product reports, with their ranges.
#pragma once

#include <string_view>

#include "base/include/range_choice.h"
#include "menus/journals/products/product_selection.h"
#include "platform/framework/form.h"

class ProductSelectionScreen {
 public:
  // `layout` is RSProdReport, or RSProdActReport for the activity report.
  ProductSelectionScreen(std::string_view layout, std::string_view title,
                         TagProductSelection& selection, DataFile<TagProduct>& products);

  // Whether the user accepted; the selection then holds the ranges and the cost code.
  [[nodiscard]] bool Run();

 private:
  struct RangeSide {
    RangeChoice choice;
    TagProductRange& range;
  };

  Hook TakeRange(const RangeSide& side);
  Hook CheckCostCode();
  Hook Accept();
  Hook LookUp();

  TagProductSelection& selection_;
  DataFile<TagProduct>& products_;
  Window window_;
  Form form_{window_};
  const bool activity_;
  const RangeSide sort_;
  const RangeSide rank_;
};
