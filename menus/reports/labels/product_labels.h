// Product labels: those of chosen products, and those of the product lines of billing and
// purchasing documents, as many as a line's quantity fills whole units.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/label_template.h"
#include "base/include/records/product.h"

#include "base/include/records/document.h"
#include "base/include/records/document_line.h"

// A selection range by text; an end left blank is open.
struct LabelRange {
  std::string from;
  std::string to;
  bool Contains(std::string_view value) const;
};

// The labels of one document line: its quantity in sales (or purchase) units, a part unit
// counting as a whole one. None for a line of no quantity.
int ProductLabelCount(const TagDocLine& line, bool purchaseUnits);

// The built-in geometry of the stock chosen, taken only when the stock changed, so that a layout
// edited for the current stock is kept.
void ProductLabelStockChoose(TagLabelStock& entry, int key);

// The title of a run on stock `key`: "Product Labels ..." for the product file, "Vendor Labels ..."
// for the document lines.
std::string ProductLabelTitle(CommandId command, int key);

// One product and how many labels it gets; a count below 1 gives none.
struct ProductLabelItem {
  TagProduct product;
  int count = 0;
};

// The products whose code is not blank and lies in `range`, in code order, each with `copies`
// labels. Nothing, after the message, when none qualifies; a read error has been shown.
std::optional<std::vector<ProductLabelItem>> ProductLabelsGather(DataFile<TagProduct>& products,
                                                                 const LabelRange& range,
                                                                 int copies);

// Which document lines get labels, and how many each.
struct DocLabelOptions {
  bool byProductCode = false;  // the range is of product codes, else of document numbers
  LabelRange range;
  bool purchaseUnits = false;
  bool includePosted = false;
};
struct DocLabelLine {
  TagDocLine line;
  int count = 0;
};

// The product lines, in the lines' order, of every document whose header is there (and not posted
// unless asked for) and whose number or product code lies in the range. Nothing, after the message,
// when none qualifies; a read error has been shown.
std::optional<std::vector<DocLabelLine>> DocProductLabelsGather(DataFile<TagDocLine>& lines,
                                                                DataFile<TagDocHdr>& headers,
                                                                const DocLabelOptions& options);

// A run on `stock` from the template at `templatePath`: the Report Layout dialog (whose F8 prints
// the alignment sheet) and then every label of `items`, to screen, printer, PDF or file.
void ProductLabelsRun(CommandId command, TagLabelStock stock, const std::string& templatePath,
                      std::span<const ProductLabelItem> items, ReportOptions options = {});

// Prints the labels of every item in turn. False when the user stopped the run.
bool ProductLabelsPrint(const LabelTemplate& labels, TagLabelStock& stock,
                        std::span<const ProductLabelItem> items, LabelRows& rows,
                        TagRepInfo& report);
