#include <vector>

#include "layouts/RSReportLayout.h"
#include "platform/framework/form.h"
#include "platform/report_engine/dialogs.h"
#include "platform/report_engine/prompts.h"

namespace {

using namespace layouts::RSReportLayout;

std::vector<TagRepFont> UsualFonts(bool wide) {
  using enum TagRepFont;
  return {wide ? kWideBody : kBody,
          wide ? kWideHeading : kHeading,
          kTitle,
          kSubtitle,
          kCompanyName,
          kCompanyLine2,
          kCompanyLine3,
          kCompanyLine4,
          kStamp,
          kNote,
          kFootnote};
}

class DispositionDialog {
 public:
  explicit DispositionDialog(const DispositionRequest& request);
  std::optional<Disposition> Run();

 private:
  Target target() const { return Target{form_.Choice(kPrintTo)}; }
  void ShowFieldsOfTarget();
  Hook ChangeLayout();
  Hook TestPrint();
  bool Accept();

  const DispositionRequest& request_;
  Window window_{kLayoutName};
  Form form_{window_};
  Disposition choice_;
};

DispositionDialog::DispositionDialog(const DispositionRequest& request)
    : request_(request),
      choice_{.setup = request.setup,
              .path = ProposedPath(request.fileFolder, request.setup.layoutName)} {
  BindName(form_, kPrinter, QltReportPrinters(), choice_.setup.printerName);
  form_.Bind(kCopies, choice_.setup.copies);
  form_.Bind(kFileName, choice_.path);
  form_.SetChooser(kFileName, "Report file", request.fileFolder, "All files (*)", FileUse::kSave);
  form_.BindChoice(kSeparator, choice_.separatorChar, {',', ';', '\t', '|'});
  form_.BindChoice(kQuoteTextsWith, choice_.quoteChar, {'"', '\''});
  form_.Bind(kOpenWhenDone, choice_.openAfter);
  form_.BindChoice(kSpreadsheetType, choice_.sheetType,
                   {SheetType::kXls, SheetType::kWk3, SheetType::kWkw});
  if (!request.offerSpreadsheet) {
    std::vector<std::string> targets = form_.ChoicesOf(kPrintTo);
    targets.pop_back();
    form_.SetChoices(kPrintTo, std::move(targets));
  }
  form_.OnChoose(kPrintTo, [this] { ShowFieldsOfTarget(); });

  AcceptOnEnter(form_, kPrintTo, [this] { return target() == Target::kScreen; });
  AcceptOnEnter(form_, kCopies);
  AcceptOnEnter(form_, kFileName, [this] {
    return target() == Target::kTextFile || target() == Target::kPlainHtmlFile;
  });
  AcceptOnEnter(form_, kSpreadsheetType);
  AcceptOnEnter(form_, kQuoteTextsWith);
  AcceptOnEnter(form_, kOpenWhenDone);
  if (request.testPrint) {
    form_.keys().Add(
        {.key = Key::kF8, .caption = "Test Print", .handler = [this] { return TestPrint(); }});
  }
  form_.keys().Add(
      {.key = Key::kF9, .caption = "Page Setup", .handler = [this] { return ChangeLayout(); }});
  AddAcceptAndCancel(form_, "Preview", [this] { return Accept(); });
}

std::optional<Disposition> DispositionDialog::Run() {
  form_.SetText(kReport, choice_.setup.layoutName);
  form_.Show();
  ShowFieldsOfTarget();
  if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return std::nullopt;
  return choice_;
}

void DispositionDialog::ShowFieldsOfTarget() {
  const bool screen = target() == Target::kScreen;
  const bool printer = target() == Target::kPrinter;
  form_.Hide({kPrinter, kCopies}, !printer);
  form_.Hide(kFileName, screen || printer);
  form_.Hide({kSeparator, kQuoteTextsWith}, target() != Target::kDelimitedFile);
  form_.Hide(kSpreadsheetType, target() != Target::kSheetFile);
  form_.Hide(kOpenWhenDone, target() != Target::kHtmlFile && target() != Target::kSpreadsheet);
  form_.keys().SetCaption(Key::kF10, screen ? "Preview" : printer ? "Print" : "Save");
}

Hook DispositionDialog::ChangeLayout() {
  form_.Collect();
  const std::vector<TagRepFont> usual = UsualFonts(request_.wide);
  const auto fonts = request_.fontList.empty() ? std::span(usual) : request_.fontList;
  if (const auto setup = EditLayout("Page Setup", choice_.setup, fonts, request_.baseFolder)) {
    choice_.setup = *setup;
    form_.Show();
  }
  return Hook::kValueSet;
}

Hook DispositionDialog::TestPrint() {
  form_.Collect();
  request_.testPrint(choice_.setup);
  return Hook::kValueSet;
}

bool DispositionDialog::Accept() {
  form_.Collect();
  choice_.target = target();
  if (choice_.target != Target::kPrinter) return true;
  if (!RequireBetween(form_, kCopies, 1, kMostCopies)) return false;
  // A report keeps to the printer that was chosen for it, but not to one run's copies.
  if (choice_.setup.printerName != request_.setup.printerName) {
    TagRepSetup kept = choice_.setup;
    kept.copies = request_.setup.copies;
    StoreLayout(kept, request_.baseFolder);
  }
  return true;
}

}  // namespace

std::optional<Disposition> ReportDisposition(const DispositionRequest& request) {
  return DispositionDialog(request).Run();
}
