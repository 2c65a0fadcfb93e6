// Form letters and mailing labels for the chosen customers or vendors, from the letter and label
// layouts of the company folder.
#include <algorithm>

#include "base/include/form_formats.h"
#include "base/include/form_printing.h"
#include "base/include/label_template.h"
#include "base/include/labels.h"
#include "base/include/merge_values.h"
#include "base/include/messages.h"
#include "menus/journals/parties/cv_selection.h"
#include "menus/journals/parties/party_reports.h"
#include "messages/reports.h"
#include "platform/values/strings.h"

namespace {

constexpr MergeGroup kLetterGroups[] = {MergeGroup::kControl, MergeGroup::kCustVend};
constexpr int kLabelWidth = 80;
constexpr int kCondensedLabelWidth = 136;

// The titles, which also name the report layouts, by the key of the stock.
struct LabelTitles {
  int stockKey;
  std::string_view customers;
  std::string_view vendors;
};
constexpr LabelTitles kLabelTitles[] = {
    {0, "Customer Labels Standard", "Vendor Labels Standard"},
    {1, "Customer Labels 4010", "Vendor Labels 4010"},
    {2, "Customer Labels 4011", "Vendor Labels 4011"},
    {3, "Customer Labels 4144", "Vendor Labels 4144"},
    {4, "Customer Labels 5160", "Vendor Labels 5160"},
    {5, "Customer Labels 5161", "Vendor Labels 5161"},
    {6, "Customer Labels 5162", "Vendor Labels 5162"},
};

std::string LabelTitle(PartyKind kind, int stockKey) {
  const auto* titles = std::ranges::find(kLabelTitles, stockKey, &LabelTitles::stockKey);
  if (titles == std::end(kLabelTitles)) titles = std::begin(kLabelTitles);
  return std::string(kind == PartyKind::kCustomer ? titles->customers : titles->vendors);
}

class LetterRun {
 public:
  LetterRun(TagCVSelection& selection, const MergeVarTable& table,
            const std::vector<std::string>& lines)
      : selection_(selection),
        table_(table),
        lines_(lines),
        summary_(MergeScanTemplate(lines)),
        report_({.width = kLabelWidth}) {}

  TagRepInfo& report() { return report_; }
  // All copies for the current record. False when the user stopped the run.
  bool PrintRecord() {
    const Parties parties{CustVendPrintedParty(selection_, summary_), selection_.party()};
    for (int copy = 0; copy < selection_.copies; ++copy) {
      if (!PrintLetter(parties)) return false;
    }
    return true;
  }

 private:
  // The address as it prints, with its blank lines closed up, and as it is stored, whose contact
  // the salutation greets.
  struct Parties {
    TagCustVend printed;
    TagCustVend stored;
  };

  bool PrintLetter(const Parties& parties) {
    report_.pageNumber = 1;
    int lineNumber = 0;
    for (const std::string& text : lines_) {
      if (ReportCheckBreakInfo(report_)) {
        ReportNewPage(report_);
        return false;
      }
      ++lineNumber;
      PrintLine(parties, text, lineNumber);
    }
    if (!summary_.endsWithNewPage) ReportNewPage(report_);
    return true;
  }

  void PrintLine(const Parties& parties, std::string line, int lineNumber) {
    bool control = false;
    std::vector<MergeValue> values;
    size_t from = 0;
    while (auto field = MergeFindNextField(table_, line, from)) {
      if (field->fault != MergeFault::kNone) return MergeFieldError(*field, lineNumber);
      MergeBlankField(line, field->start);
      from = field->end();
      std::string value;
      if (field->variable.group == MergeGroup::kControl) {
        const auto text = MergeSystemVarValue(field->variable, report_);
        if (!text) {
          control = true;
          continue;
        }
        value = *text;
      } else {
        value =
            MergeCVVarValue(field->variable, field->length,
                            MergeIsSalutation(field->variable) ? parties.stored : parties.printed,
                            AgingBalances(selection_.aging), table_);
      }
      values.push_back({std::move(*field), std::move(value)});
    }
    // A line of fonts or page breaks alone takes no line of the letter.
    if (control && values.empty() && ZqFxStrIsBlank(line)) return;
    ReportWriteMergeLine(report_, line, values);
    ReportNewLines(report_);
  }

  TagCVSelection& selection_;
  const MergeVarTable& table_;
  const std::vector<std::string>& lines_;
  const MergeTemplateSummary summary_;
  TagRepInfo report_;
};

void PrintLetters(TagCVSelection& selection) {
  const FormatSlot slot =
      selection.customers() ? FormatSlot::kCustomerLetter : FormatSlot::kVendorLetter;
  const auto name = FormFormatFileName(slot, selection.formats);
  const auto lines = name ? FormLayoutRead(*name) : std::nullopt;
  if (!lines) return;
  const auto table = MergeVarTableLoad(kLetterGroups, NewPageVariable::kIncluded);
  if (!table) return;
  if (!MergeTemplatePrints(*table, *lines)) return MsgShow(Msg::kFormLayoutPrintsNothing);
  LetterRun run(selection, *table, *lines);
  if (!ReportOpen(run.report(), selection.customers() ? "Customer Letter" : "Vendor Letter")) {
    return;
  }
  Status status = Status::kOk;
  while (status == Status::kOk && run.PrintRecord()) {
    status = CustVendSelectNext(selection, Operation::kGetNext);
  }
  ReportClose(run.report());
}

void PrintLabels(TagCVSelection& selection) {
  const auto path = FormFormatFilePath(FormatSlot::kCustVendLabel, selection.formats);
  if (!path) return;
  auto labels = LabelTemplateOpen(selection.command, *path);
  TagLabelStock stock = selection.labelDefaults.stocks[selection.labelEntry];
  LabelRows rows;
  if (!labels || !LabelRowsAlloc(rows, stock)) return;
  labels->suppressBlankAddressLines = selection.suppressBlankLines;

  static constexpr TagRepFont kFonts[] = {TagRepFont::kWideBody, TagRepFont::kBody};
  const bool condensed = stock.isCondensed != 0;
  const LabelJob job{.layoutFile = *path,
                     .title = LabelTitle(selection.files.kind, stock.stockKey),
                     .entry = stock};
  TagRepInfo report(
      {.wide = condensed,
       .width = condensed ? kCondensedLabelWidth : kLabelWidth,
       .fixedLinesPerPage = kFormLinesPerInch,
       .fontList = kFonts,
       .keyHandler = [job](const TagRepSetup& setup) { PrintLabelAlign(job, setup); }});
  LabelSetupLayout(report, job.title, stock);
  if (!ReportOpen(report, job.title)) return;
  stock.currentAcross = stock.currentRow = 1;
  Status status = Status::kOk;
  while (status == Status::kOk) {
    bool stopped = false;
    for (int copy = 0; copy < selection.copies && !stopped; ++copy) {
      stopped = !LabelPrintCustVend(*labels, stock, selection.party(),
                                    AgingBalances(selection.aging), rows, report);
      if (!stopped) LabelPageBreak(report, stock);
    }
    if (stopped) break;
    status = CustVendSelectNext(selection, Operation::kGetNext);
  }
  LabelRowsEnd(report, rows, stock);
  LabelPageBreak(report, stock);
  ReportClose(report);
}

}  // namespace

void CustVendLabelsLetters(CommandId command) {
  const bool customers =
      command == CommandId::kCustomerLabels || command == CommandId::kCustomerLetters;
  CVSelectionFiles files(customers ? PartyKind::kCustomer : PartyKind::kVendor);
  if (files.Open() != Status::kOk) return;
  TagCVSelection selection(command, files);
  if (LabelDefaultsRead(files.general, selection.labelDefaults) != Status::kOk) return;
  if (CustVendSelect(selection) != Selected::kReady) return;
  if (selection.report() == CVReport::kLabels) {
    PrintLabels(selection);
  } else {
    PrintLetters(selection);
  }
  CustVendSelectEnd(selection);
}
