#include "menus/reports/labels/product_labels.h"

#include <cmath>

#include "base/include/messages.h"
#include "base/include/records/document_line.h"
#include "messages/reports.h"
#include "platform/values/numbers.h"

bool LabelRange::Contains(std::string_view value) const {
  const bool fromOpen = TrimRight(from).empty(), toOpen = TrimRight(to).empty();
  return (fromOpen || value >= TrimRight(from)) && (toOpen || value <= TrimRight(to));
}

int ProductLabelCount(const TagDocLine& line, bool purchaseUnits) {
  const double divisor = purchaseUnits ? *line.purchaseFraction : *line.salesFraction;
  const double units = ZqFxNumDivide(*line.shipped, divisor);
  if (!(units > 0)) return 0;
  const double whole = std::floor(units);
  return static_cast<int>(whole) + (units > whole ? 1 : 0);
}

void ProductLabelStockChoose(TagLabelStock& entry, int key) {
  if (*entry.stockKey != key) LabelStockLookup(entry, key);
}

std::string ProductLabelTitle(CommandId command, int key) {
  static constexpr std::string_view kStocks[] = {"Standard", "4010", "4011", "4144",
                                                 "5160",     "5161", "5162"};
  const std::string_view prefix =
      command == CommandId::kProductLabels ? "Product Labels " : "Vendor Labels ";
  const size_t at = key >= 0 && key < static_cast<int>(std::size(kStocks)) ? key : 0;
  return std::string(prefix) + std::string(kStocks[at]);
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
    if (!Succeeded(header)) {
      MsgFileError(header.error());
      return std::nullopt;
    }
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

void ProductLabelsRun(CommandId command, TagLabelStock stock, const std::string& templatePath,
                      std::span<const ProductLabelItem> items, ReportOptions options) {
  static constexpr TagRepFont kFonts[] = {TagRepFont::kWideBody, TagRepFont::kBody};
  auto labels = LabelTemplateOpen(command, templatePath);
  LabelRows rows;
  if (!labels || !LabelRowsAlloc(rows, stock)) return;
  const LabelJob job{.layoutFile = templatePath,
                     .title = ProductLabelTitle(command, *stock.stockKey),
                     .entry = stock};
  options.wide = stock.isCondensed != 0;
  options.fixedLinesPerPage = kFormLinesPerInch;
  options.fontList = kFonts;
  options.keyHandler = [job](const TagRepSetup& setup) { PrintLabelAlign(job, setup); };
  TagRepInfo report(options);
  LabelSetupLayout(report, job.title, stock);
  if (!ReportOpen(report, job.title)) return;
  stock.currentAcross = stock.currentRow = 1;
  ProductLabelsPrint(*labels, stock, items, rows, report);
  ReportClose(report);
}

bool ProductLabelsPrint(const LabelTemplate& labels, TagLabelStock& stock,
                        std::span<const ProductLabelItem> items, LabelRows& rows,
                        TagRepInfo& report) {
  for (const ProductLabelItem& item : items) {
    for (int copy = 0; copy < item.count; ++copy) {
      if (!LabelPrintProduct(labels, stock, item.product, rows, report)) return false;
      LabelPageBreak(report, stock);
    }
  }
  return true;
}
