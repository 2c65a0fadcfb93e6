// Puts one line of a layout on the page, with a document's values in its fields.
#pragma once

#include "base/include/merge_values.h"
#include "base/include/records/product.h"
#include "base/include/records/trans_info.h"
#include "base/include/report.h"
#include "menus/transactions/printing/form_template.h"

// What the fields stand for, at one point of one document.
struct FormValues {
  const TagFormOptions& options;
  const TagCompany& company;
  RecordFile<TagTerms>& terms;
  const TagDocHdr& header;
  const TagDocLine* line = nullptr;  // the next to print; null once all have been
  bool itemsBegun = false;
  double storedDiscountPercent = 0;  // of the document's open item
};

// Code, description and message lines have no quantities, and print as a single row.
bool FormIsTextLine(const TagDocLine& line);

// Below the detail area {BLANK} withholds only values, not the layout's own text.
enum class FormPlace { kAboveBottom, kBottom };
// Moves on to the next line of the page, unless this one asks to be printed over.
void FormPrintTemplateLine(TagRepInfo& report, const FormTemplateLine& line,
                           const FormValues& values, FormPlace place = FormPlace::kAboveBottom);
