// Product labels: those of chosen products, and those of the product lines of billing and
// purchasing documents, as many as a line's quantity fills whole units.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product.h"
#include "menus/reports/labels/label_screens.h"

// The labels of one document line: its quantity in sales (or purchase) units, a part unit
// counting as a whole one. None for a line of no quantity.
int ProductLabelCount(const TagDocLine& line, bool purchaseUnits);

// One product and how many labels it gets.
using ProductLabelItem = LabelItem<TagProduct>;

// What a walk found, in order. A record that cannot be read ends the walk there: the labels of
// those before it still print, and the run then shows `stop` and ends.
template <class Item>
struct LabelGathering {
  std::vector<Item> items;
  std::optional<FileError> stop;  // not shown yet
};

// The products whose code is not blank and lies in `range`, in code order, each with `copies`
// labels. Nothing when none qualifies, after the message, or when the first read fails, after its
// error box.
std::optional<LabelGathering<ProductLabelItem>> ProductLabelsGather(DataFile<TagProduct>& products,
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
// unless asked for) and whose number or product code lies in the range; a line or header that
// cannot be read ends them, as above.
std::optional<LabelGathering<DocLabelLine>> DocProductLabelsGather(DataFile<TagDocLine>& lines,
                                                                   DataFile<TagDocHdr>& headers,
                                                                   const DocLabelOptions& options);

// The screens of the product file's labels, and of the product lines of invoices (command 423)
// or of purchase returns and merchandise received (command 421).
void ProductLabels();
void DocProductLabels(CommandId command);
