// A lookup list as a report.
#include <fmt/core.h>

#include <algorithm>
#include <deque>

#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "platform/values/strings.h"

namespace {

// Proportional letters, and capitals above all, need more room than their number: this is the
// width of a column's heading, and the room its values have.
int PrintedWidth(const TagLookUpField& column) {
  const int roomy = std::max<int>(column.title.size(), column.width()) * 6 / 5;
  return column.format.ends_with('C') ? std::max(roomy, column.width() * 3 / 2) : roomy;
}

bool IsAmount(const TagLookUpField& column) {
  return !column.compute && column.kind == ValueType::kDouble;
}

// The values keep the width of the list's own format.
std::string ValueFormat(const TagLookUpField& column) {
  if (IsAmount(column))
    return fmt::format("%{}.{}f", column.width(), ParsePicture(column.format).decimals);
  return fmt::format("%{}{}s", column.numeric() ? "" : "-", column.width());
}

class ListPrinter {
 public:
  explicit ListPrinter(TagLookUp& lookup);
  void Print();

 private:
  void PrintHeading();
  void PrintCentred(std::string_view text, TagRepFont font);
  void PrintRow();

  TagLookUp& lookup_;
  std::deque<std::string> formats_;  // the columns refer to them
  std::vector<TagRepColumn> headings_;
  std::vector<TagRepColumn> columns_;
  TagRepInfo report_;
};

// Each heading is centred in its width. A number ends one place after its heading's end, a text
// starts where its heading's room starts. The columns that do not fit on a wide page are left out.
ListPrinter::ListPrinter(TagLookUp& lookup) : lookup_(lookup) {
  int start = 0;
  for (const TagLookUpField& column : lookup.columns) {
    const int width = PrintedWidth(column);
    const int next = start + width + 1;
    if (next > kNormalReportWidth) report_.wide = true;
    if (next > kWideReportWidth) break;
    headings_.push_back({.heading = column.title,
                         .column = start,
                         .format = formats_.emplace_back(fmt::format("%-{}s", width)),
                         .align = Align::kCentre});
    const bool right = column.numeric();
    columns_.push_back({.column = right ? start + width + 1 - column.width() : start,
                        .format = formats_.emplace_back(ValueFormat(column)),
                        .width = width,
                        .align = right ? Align::kRight : Align::kLeft});
    start = next;
  }
}

void ListPrinter::Print() {
  const bool ownTitle = !ZqFxStrIsBlank(lookup_.reportTitle);
  if (!ReportOpen(report_, TrimView(ownTitle ? lookup_.reportTitle : lookup_.title))) return;

  Outcome read = lookup_.rows.Read(Operation::kGetFirst);
  for (; read && !ReportCheckBreakInfo(report_); read = lookup_.rows.Read(Operation::kGetNext)) {
    if (report_.currentLine == 0 || (report_.pageFull() && !ReportIsDataFile(report_))) {
      PrintHeading();
    }
    PrintRow();
  }
  if (read.failed()) MsgFileErrorPath(read.status(), Operation::kGetNext, "used by Lookup");
}

void ListPrinter::PrintHeading() {
  if (report_.currentLine != 0) ReportNewPage(report_);
  ReportSheetHeadingColumns(report_, headings_);
  ReportPageHeading(report_);
  PrintCentred(lookup_.title, TagRepFont::kTitle);
  PrintCentred(lookup_.reportSubtitle, TagRepFont::kSubtitle);
  ReportNewLines(report_);
  {
    const ReportBlock block(report_, report_.headingFont());
    ReportWriteHeadings(report_, headings_);
    ReportUnderlineColumns(report_, headings_);
  }
  ReportSheetHeadingDone(report_);
}

void ListPrinter::PrintCentred(std::string_view text, TagRepFont font) {
  if (ZqFxStrIsBlank(text)) return;
  const ReportBlock block(report_, font);
  ReportWriteText(report_, TrimView(text), kCentred);
}

// Amounts go as numbers, so that an exported list can be added up.
void ListPrinter::PrintRow() {
  const ConstBytes record = lookup_.rows.record();
  std::deque<std::string> texts;
  std::vector<ReportValue> values;
  for (const TagLookUpField& column : std::span(lookup_.columns).first(columns_.size())) {
    if (IsAmount(column)) {
      values.emplace_back(RecordIn<Stored<double>>(record.subspan(column.offset)));
    } else {
      values.emplace_back(texts.emplace_back(column.TextOf(record)));
    }
  }
  ReportWriteColumns(report_, columns_, values);
}

}  // namespace

Hook LookupPrintList(TagLookUp& lookup) {
  ListPrinter(lookup).Print();
  return Hook::kContinue;
}
