// Printing purchasing documents and sales returns by number.
#include "menus/transactions/printing/document_printing.h"
#include "menus/transactions/printing/print_screen.h"
#include "messages/document_forms.h"

namespace {

std::string_view LayoutOf(DocKind kind) {
  switch (kind) {
    case DocKind::kPurchaseOrder: return "RSTitlePoPrint";
    case DocKind::kMerchandiseReceived: return "RSTitleMrPrint";
    case DocKind::kPurchaseReturn: return "RSTitlePrPrint";
    default: return "RSTitleSrPrint";
  }
}

class PrintDocumentsScreen : public PrintScreen {
 public:
  explicit PrintDocumentsScreen(DocKind kind)
      : PrintScreen(kind, LayoutOf(kind), Lines::kPrintDocumentsKeys,
                    {kPackingList, kReprint, kCopies}) {
    for (const int field : {kFrom, kTo}) {
      form_.OnExit(field, [this, field] { return PrintNumberFieldExit(field); });
    }
    form_.keys().Bind(Key::kF5, [this] { return PrintLookupDocumentKey(); });
    form_.keys().Bind(Key::kF10, [this] { return PrintDocumentsRun(); });
  }

 private:
  enum Field : int { kPackingList = 1, kFrom, kTo, kReprint, kCopies };

  Hook PrintLookupDocumentKey() {
    const int field = form_.field();
    if (field != kFrom && field != kTo) return Hook::kRefuse;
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
    const std::string from = form_.Text(kFrom);
    const std::string to = form_.Text(kTo);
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
