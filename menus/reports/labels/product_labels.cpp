#include "menus/reports/labels/product_labels.h"

#include <cmath>

#include "base/include/messages.h"
#include "base/include/records/document_line.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"

int ProductLabelCount(const TagDocLine& line, bool purchaseUnits) {
  const double divisor = purchaseUnits ? *line.purchaseFraction : *line.salesFraction;
  const double units = ZqFxNumDivide(*line.shipped, divisor);
  if (!(units > 0)) return 0;
  const double whole = std::floor(units);
  return static_cast<int>(whole) + (units > whole ? 1 : 0);
}

std::optional<std::vector<ProductLabelItem>> ProductLabelsGather(DataFile<TagProduct>& products,
                                                                 const LabelRange& range,
                                                                 int copies) {
  std::vector<ProductLabelItem> items;
  auto walk = products.All();
  for (const TagProduct& product : walk) {
    const std::string_view code = product.code;
    if (code.empty() || !range.Contains(code)) continue;
    items.push_back({product, copies});
  }
  if (walk.failed()) {
    MsgFileError(walk.error());
    return std::nullopt;
  }
  if (items.empty()) {
    MsgShow(Msg::kNothingToReport);
    return std::nullopt;
  }
  return items;
}

std::optional<std::vector<DocLabelLine>> DocProductLabelsGather(DataFile<TagDocLine>& lines,
                                                                DataFile<TagDocHdr>& headers,
                                                                const DocLabelOptions& options) {
  std::vector<DocLabelLine> found;
  auto walk = lines.All();
  for (const TagDocLine& line : walk) {
    if (line.key.number.blank() || !line.IsProduct()) continue;
    const std::string_view value =
        options.byProductCode ? line.item.view() : line.key.number.view();
    if (!options.range.Contains(value)) continue;
    const auto header = headers.Find({line.key.docClass, line.key.number, line.key.sequence});
    if (header.missing()) continue;
    if (!Succeeded(header)) return std::nullopt;
    if (header->posted && !options.includePosted) continue;
    found.push_back({line, ProductLabelCount(line, options.purchaseUnits)});
  }
  if (walk.failed()) {
    MsgFileError(walk.error());
    return std::nullopt;
  }
  if (found.empty()) {
    MsgShow(Msg::kNothingToReport);
    return std::nullopt;
  }
  return found;
}
