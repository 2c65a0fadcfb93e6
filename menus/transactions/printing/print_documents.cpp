// Printing purchasing documents and sales returns by number.
#include "layouts/PrintRange.h"
#include "layouts/RSTitleMrPrint.h"
#include "layouts/RSTitlePoPrint.h"
#include "layouts/RSTitlePrPrint.h"
#include "layouts/RSTitleSrPrint.h"
#include "menus/transactions/printing/document_printing.h"
#include "menus/transactions/printing/print_screen.h"
#include "messages/document_forms.h"

namespace {

using namespace layouts::PrintRange;

std::string_view LayoutOf(DocKind kind) {
  switch (kind) {
    case DocKind::kPurchaseOrder: return layouts::RSTitlePoPrint::kLayoutName;
    case DocKind::kMerchandiseReceived: return layouts::RSTitleMrPrint::kLayoutName;
    case DocKind::kPurchaseReturn: return layouts::RSTitlePrPrint::kLayoutName;
    default: return layouts::RSTitleSrPrint::kLayoutName;
  }
}

class PrintDocumentsScreen : public PrintScreen {
 public:
  explicit PrintDocumentsScreen(DocKind kind)
      : PrintScreen(kind, LayoutOf(kind), Lines::kPrintDocumentsKeys,
                    {kPrintPackingList, kReprint, kNumberOfCopies}) {
    for (const int field : {kFromNumber, kToNumber}) {
      form_.OnExit(field, [this, field] { return PrintNumberFieldExit(field); });
    }
    form_.keys().Bind(Key::kF5, [this] { return PrintLookupDocumentKey(); });
    form_.keys().Bind(Key::kF10, [this] { return PrintDocumentsRun(); });
  }

 private:
  Hook PrintLookupDocumentKey() {
    const int field = form_.field();
    if (field != kFromNumber && field != kToNumber) return Hook::kRefuse;
    const auto chosen = ChooseDocument(form_.Text(field));
    if (!chosen) return Hook::kRefuse;
    form_.SetText(field, chosen->key.number);
    return Hook::kValueSet;
  }

  Hook PrintDocumentsRun() {
    const PrintChoices choices = Choices();
    FormPrintRun run(kind_, DocFormOf(kind_, choices.packingList));
    if (!run.Open()) return Hook::kRefuse;
    if (!run.Begin()) return Hook::kEndForm;

    const DocClass docClass = DocKindOf(kind_).docClass;
    const std::string from = form_.Text(kFromNumber);
    const std::string to = form_.Text(kToNumber);
    const auto placeOf = [&](const TagDocHdr& header) {
      const bool past = header.key.docClass != docClass || (!to.empty() && header.key.number > to);
      return past ? RangePlace::kPastTheEnd : RangePlace::kInside;
    };
    run.PrintSelection(headers_, headers_.From({docClass, from}), choices, placeOf);
    return Hook::kEndForm;
  }
};

}  // namespace

void PrintDocuments(DocKind kind) { PrintDocumentsScreen(kind).Run(); }
