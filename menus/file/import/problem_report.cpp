#include "menus/file/import/problem_report.h"

#include "base/include/messages.h"
#include "messages/record_import.h"

namespace {

constexpr int kMostPages = 10;

constexpr TagRepColumn kColumns[] = {
    {.heading = "Import\nRecord", .column = 1, .format = "%-6u"},
    {.heading = "Product\nCode", .column = 12, .format = "%-14s"},
    {.heading = "Problem Description", .column = 27, .format = "%-70s"},
    {.heading = "Related\nFile", .column = 98, .format = "%-14s"},
    {.heading = "Related\nField", .column = 113, .format = "%-20s"},
};

}  // namespace

void ProblemReport::BeginRecord(int lineNumber, std::string code) {
  lineNumber_ = lineNumber;
  code_ = std::move(code);
}

void ProblemReport::ImportReportProblem(std::string_view problem, std::string_view relatedName,
                                        std::string_view relatedValue) {
  if (empty_ && ReportOpen(report_, "Page Header")) PrintHeading();
  empty_ = false;
  if (!report_.isOpen()) return;
  if (report_.pageFull()) {
    ReportNewPage(report_);
    PrintHeading();
  }
  // A related column without a value is left out of this line.
  const auto given = [](std::string_view value) {
    return value.empty() ? kHidden : ReportValue(value);
  };
  ReportWriteColumns(report_, kColumns,
                     {lineNumber_, code_, problem, given(relatedName), given(relatedValue)});
}

bool ProblemReport::EndRecord() {
  if (empty_) return true;
  if (!report_.isOpen() || report_.stopped) return false;
  if (report_.pageNumber <= kMostPages) return true;
  ReportWriteText(report_, ZqFxResString(Res::kImportTooManyProblems), 1);
  return false;
}

// The title and the headings are set in their fonts, so they stay out of a delimited file; the
// problems go on in the font they had.
void ProblemReport::PrintHeading() {
  const TagRepFont lines = report_.font;
  ReportPageHeading(report_);
  ReportSetFont(report_, TagRepFont::kTitle);
  if (const auto texts = ZqFxMsgLoadLines(title_); !texts.empty())
    ReportWriteText(report_, texts.front(), kCentred);
  ReportSetFont(report_, report_.headingFont());
  ReportWriteHeadings(report_, kColumns);
  ReportUnderlineColumns(report_, kColumns);
  ReportSetFont(report_, lines);
}
