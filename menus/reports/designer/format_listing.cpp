#include "menus/reports/designer/format_listing.h"

#include "base/include/messages.h"
#include "base/include/report.h"
#include "menus/reports/designer/format_files.h"
#include "menus/reports/designer/page_header.h"
#include "messages/reports.h"

namespace {

constexpr std::string_view kTitle = "Financial Format";
constexpr int kStylePlace = 4;           // of the format character, in its column
constexpr int kVariableHeadingRows = 3;  // two of headings and their rule

constexpr TagRepColumn kLineColumns[] = {
    {.heading = "Account\nNumber", .column = 1, .format = "%-10s"},
    {.heading = "Description", .column = 14, .format = "%-25s"},
    {.heading = "Formula", .column = 42, .format = "%-20s"},
    {.heading = "Print Value", .column = 65, .format = "%-12s"},
    {.heading = "Format\nCharacter", .column = 80, .format = "%-9s"},
    {.heading = "Lines", .column = 92, .format = "%-5s"},
};
constexpr TagRepColumn kVariableColumns[] = {
    {.heading = "Variables\nName", .column = 1, .format = "%-4s"},
    {.heading = "Description", .column = 6, .format = "%-12s"},
};

class Listing {
 public:
  Listing(RawFile& lines, const TagFinFormatHeader& format) : lines_(lines), format_(format) {}

  void Print(std::span<const TagFinFormatLine> statementLines) {
    const TagFinCustomHeader header = FinCustomHeaderRead(lines_, format_);
    if (!ReportOpen(report_, kTitle)) return;
    bool first = true;
    for (const TagFinFormatLine& line : statementLines) {
      if (ReportCheckBreakInfo(report_) || report_.stopped) return;
      if (first || report_.pageFull()) Heading(header, !first, kLineColumns);
      first = false;
      PrintLine(line);
    }
    auto variables = FinReadFormatRecord<TagFinVariables>(lines_, format_.name.view());
    if (!variables) {
      if (!variables.missing()) MsgFileError(variables.error());
      return;
    }
    // The headings go to the next page when they and a first variable would pass the foot, and
    // so does a variable that would.
    if (report_.pageFull(kVariableHeadingRows)) {
      ReportNewPage(report_);
      FinPageHeading(report_, format_, header, false);
    }
    HeadingRows(kVariableColumns);
    for (const TagFinVariables::Slot& slot : variables->slots) {
      if (slot.used != 1) continue;
      Heading(header, true, kVariableColumns);
      ReportWriteColumns(report_, kVariableColumns, {slot.name, slot.description});
    }
  }

 private:
  void Heading(const TagFinCustomHeader& header, bool newPage, ReportColumns columns) {
    if (FinPageHeading(report_, format_, header, newPage)) HeadingRows(columns);
  }

  void HeadingRows(ReportColumns columns) {
    const ReportBlock block(report_, TagRepFont::kWideHeading);
    ReportWriteHeadings(report_, columns);
    ReportUnderlineColumns(report_, columns);
  }

  void PrintLine(const TagFinFormatLine& line) {
    std::string style(8, ' ');
    style[kStylePlace] = static_cast<char>(line.style);
    std::string after;
    if (line.linesAfter == TagFinFormatLine::kPageBreak)
      after = "  PG";
    else if (line.linesAfter != 0)
      after = "  " + std::to_string(line.linesAfter);
    ReportWriteColumns(
        report_, kLineColumns,
        {line.account, line.description, line.formula, line.printValue, style, after});
  }

  RawFile& lines_;
  const TagFinFormatHeader& format_;
  TagRepInfo report_{{.wide = true}};
};

}  // namespace

void FinFormatListing(RawFile& lines, const TagFinFormatHeader& format,
                      std::span<const TagFinFormatLine> statementLines) {
  if (statementLines.empty()) return MsgShow(Msg::kNothingToReport);
  Listing(lines, format).Print(statementLines);
}
