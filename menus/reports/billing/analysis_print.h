// Fills the billing analysis from the invoices of a date range and prints it: a line per invoice
// line or per item or customer, in the order of the sort and rank fields, with subtotals at the
// sort breaks and a grand total.
#pragma once

#include <string>

#include "base/include/report.h"
#include "menus/reports/billing/analysis_records.h"

struct BillAnalysisSettings {
  BillFocus focus = BillFocus::kItems;
  bool summary = true;
  TagRange dates = BillRangeOf(BillField::kDate);
  TagRange first = BillRangeOf(BillField::kItem);  // the upper Selecting
  TagRange second = BillRangeOf(BillField::kItem);
  BillField sort = BillField::kItem;
  BillField rank = BillField::kItem;
  BillIncludes includes;
  bool subtotals = true;
  bool grandTotal = true;
  // The names of the chosen fields, for the heading.
  std::string firstName = "Item Number";
  std::string secondName = "Item Number";
  std::string sortName = "Item Number";
  std::string rankName = "Item Number";
};

enum class BillAnalysisEnd { kPrinted, kNothingToPrint, kStopped, kFailed };

// Shows why nothing was printed. The work file is gone afterwards, whatever the end.
BillAnalysisEnd BillAnalysisPrint(const BillAnalysisSettings& settings,
                                  const ReportOptions& options = {});
