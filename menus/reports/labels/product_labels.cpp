#include "menus/reports/labels/product_labels.h"

#include <cmath>

#include "base/include/messages.h"
#include "base/include/records/document_line.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"

namespace {

template <class Item>
std::optional<LabelGathering<Item>> Gathered(LabelGathering<Item> gathered) {
  if (!gathered.items.empty()) return gathered;
  if (gathered.stop) {
    MsgFileError(*gathered.stop);
  } else {
    MsgShow(Msg::kNothingToReport);
  }
  return std::nullopt;
}

}  // namespace

int ProductLabelCount(const TagDocLine& line, bool purchaseUnits) {
  const double divisor = purchaseUnits ? *line.purchaseFraction : *line.salesFraction;
  const double units = ZqFxNumDivide(*line.shipped, divisor);
  if (!(units > 0)) return 0;
  const double whole = std::floor(units);
  return static_cast<int>(whole) + (units > whole ? 1 : 0);
}

std::optional<LabelGathering<ProductLabelItem>> ProductLabelsGather(DataFile<TagProduct>& products,
                                                                    const LabelRange& range,
                                                                    int copies) {
  LabelGathering<ProductLabelItem> gathered;
  auto walk = products.All();
  for (const TagProduct& product : walk) {
    const std::string_view code = product.code;
    if (code.empty() || !range.Contains(code)) continue;
    gathered.items.push_back({product, copies});
  }
  if (walk.failed()) gathered.stop = walk.error();
  return Gathered(std::move(gathered));
}

std::optional<LabelGathering<DocLabelLine>> DocProductLabelsGather(DataFile<TagDocLine>& lines,
                                                                   DataFile<TagDocHdr>& headers,
                                                                   const DocLabelOptions& options) {
  LabelGathering<DocLabelLine> gathered;
  auto walk = lines.All();
  for (const TagDocLine& line : walk) {
    if (line.key.number.blank() || !line.IsProduct()) continue;
    const std::string_view value =
        options.byProductCode ? line.item.view() : line.key.number.view();
    if (!options.range.Contains(value)) continue;
    const auto header = headers.Find({line.key.docClass, line.key.number, line.key.sequence});
    if (header.missing()) continue;
    if (!header) {
      gathered.stop = header.error();
      break;
    }
    if (header->posted && !options.includePosted) continue;
    gathered.items.push_back({line, ProductLabelCount(line, options.purchaseUnits)});
  }
  if (walk.failed()) gathered.stop = walk.error();
  return Gathered(std::move(gathered));
}
