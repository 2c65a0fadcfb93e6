// The pages of the receivables and payables aging reports.
#pragma once

#include <string>

#include "menus/journals/parties/aged_lines.h"
#include "menus/journals/parties/party_selection.h"

// The numbers are those of the argument key "type".
enum class AgingForm : uint8_t { kSummary = 0, kDetail = 1, kAudit = 2 };

struct AgingRequest {
  TagCVReportSelection selection;
  AgingRules rules;
  AgingForm form = AgingForm::kDetail;
  std::string output;  // for ReportOptions
};

// `parties` is prepared, and `items` open.
void PrintAging(const AgingRequest& request, SelectedParties& parties,
                RecordFile<TagOpenInvoice>& items);
