// Shipping labels: one for each copy of each chosen invoice (customers), or purchase return or
// purchase order (vendors), addressed from the document.
#pragma once

#include <optional>
#include <vector>

#include "base/include/commands.h"
#include "base/include/data_file.h"
#include "base/include/records/document.h"
#include "menus/reports/labels/label_screens.h"

// Which documents of a header file get labels.
struct ShipLabelOptions {
  DocClass docClass = DocClass::kInvoice;
  bool byCode = false;  // the range is of customer or vendor codes, else of document numbers
  LabelRange range;
  bool includePosted = false;  // purchase orders are labelled whether posted or not
};

// Of the right kind, neither deleted nor undated, and in the range.
bool ShippingLabelQualifies(const TagDocHdr& header, const ShipLabelOptions& options);

// The documents that qualify, in the order of the file's first key. Nothing, after the message,
// when none does; a read error has been shown.
std::optional<std::vector<TagDocHdr>> ShippingLabelsGather(DataFile<TagDocHdr>& headers,
                                                           const ShipLabelOptions& options);

// The screen of command 420 (vendors) or 422 (customers).
void ShippingLabels(CommandId command);
