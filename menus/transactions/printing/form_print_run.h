// One run of documents of one kind on one form. Its pages are shown or printed when it ends.
#pragma once

#include <functional>
#include <optional>

#include "base/include/doc_kind.h"
#include "base/include/form_printing.h"
#include "base/include/records/company.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/terms.h"
#include "menus/transactions/printing/form_document.h"
#include "menus/transactions/printing/form_pages.h"

// The kind's own form, or else the packing list or check list of its side.
TransKind DocFormOf(DocKind kind, bool packingList);

struct PrintChoices {
  bool packingList = false;
  bool reprint = false;  // the documents that are marked printed, in place of those that are not
  int copies = 1;
};

enum class FormResult {
  kPrinted,
  kInterrupted,  // by the user; it counts as printed
  kNotPrinted,   // the right was refused, or reading or writing failed
};

// Where a header stands to the range being printed.
enum class RangePlace { kInside, kOutside, kPastTheEnd };

class FormPrintRun {
 public:
  FormPrintRun(DocKind kind, TransKind form)
      : form_(form), lines_(kind), openItems_(DocSideOf(kind).openInvoices) {}

  // Reads the settings and the layout. All failures, here and below, are shown.
  [[nodiscard]] bool Open();
  // Asks where the forms go.
  [[nodiscard]] bool Begin(Indicator indicator = Indicator::kShown);

  FormResult FormPrintDocument(const TagDocHdr& header, FormPass pass = FormPass::kWhole);
  // Prints and marks the chosen documents of a walk over `headers`, and ends the run.
  void PrintSelection(RecordFile<TagDocHdr>& headers, Walk<TagDocHdr> walk,
                      const PrintChoices& choices,
                      const std::function<RangePlace(const TagDocHdr&)>& placeOf);
  void End();

 private:
  bool MayPrint() const;
  FormResult PrintCopies(const TagDocHdr& header, int copies);
  std::optional<double> StoredDiscountPercent(const TagDocHdr& header);

  TransKind form_;
  FormLineReader lines_;
  DataFile<TagTerms> terms_{FileNo::kTerms};
  DataFile<TagOpenInvoice> openItems_;
  TagFormOptions options_;
  TagCompany company_;
  std::string formatFile_;
  FormTemplate template_;
  TagRepInfo report_;
  bool anyPrinted_ = false;
};

// Whether another station's use of the record kept a header from being marked printed.
bool IsMarkConflict(Status status);
