// What the two sections of a billing or purchasing journal share.
#pragma once

#include <string>
#include <vector>

#include "base/include/data_file.h"
#include "base/include/doc_kind.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/product.h"
#include "base/include/records/service.h"
#include "base/include/report.h"
#include "menus/journals/selection/journal_context.h"

// The places in Lines::kDocumentJournalTexts.
enum class JournalText : size_t {
  kPurchasingListing,
  kPurchasingJournal,
  kBillingListing = 4,
  kBillingJournal,
  kDistribution = 8,
  kUnpostedLegend = 12,  // begins with the marker
  kReturnType,
  kInvoiceType,
  kReceivedType,
  kReceivedTotal,
  kPurchaseReturnTotal,
  kInvoiceTotal,
  kSalesReturnTotal,
  kDepartmentTotal,
  kGrandTotal,
  kCount,
};

struct DocJournalRun {
  // `kind` is the invoice or the merchandise received.
  DocJournalRun(CommandId command, DocKind kind);

  // A failure is shown.
  bool Open();
  const std::string& text(JournalText line) const { return texts[static_cast<size_t>(line)]; }
  void PrintTitle();

  const bool billing;
  std::vector<std::string> texts;
  DataFile<TagDocHdr> headers;
  DataFile<TagDocLine> lines;
  DataFile<TagBillCode> codes;
  DataFile<TagProduct> products{FileNo::kProducts};
  DataFile<TagService> services{FileNo::kServices};
  TagJournalContext context;
  TagRepInfo report{{.wide = true, .offerSpreadsheet = true}};
};

// False when the report ends short of its grand total.
bool PrintJournalDocuments(DocJournalRun& run);
// Begins a new page, unless there is nothing to print.
void PrintItemDistribution(DocJournalRun& run);
