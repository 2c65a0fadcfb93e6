// The page heading, fonts and blocks.
#include <algorithm>
#include <utility>

#include "base/reporting/report_state.h"

namespace {

constexpr int kStampColumn = 1;
constexpr int kPageNumberInset = 9;
constexpr TagRepFont kCompanyFonts[] = {TagRepFont::kCompanyName, TagRepFont::kCompanyLine2,
                                        TagRepFont::kCompanyLine3, TagRepFont::kCompanyLine4};

void WriteStamp(TagRepInfo& report) {
  const ReportBlock block(report, TagRepFont::kStamp);
  ReportWriteDate(report, kStampColumn, 0);
  ReportWritePageNo(report, kRightEdge);
  ReportWriteTime(report, kStampColumn, 0);
}

void WriteCompany(TagRepInfo& report) {
  const ReportBlock block(report, TagRepFont::kCompanyName);
  const std::vector<std::string>& lines = report.state->headingLines;
  for (size_t i = 0; i < lines.size(); ++i) {
    ReportSetFont(report, kCompanyFonts[i]);
    ReportWriteText(report, lines[i], kCentred);
  }
  if (report.headingPhone && !report.state->phoneText.empty()) {
    ReportSetFont(report, TagRepFont::kPhone);
    ReportWriteText(report, report.state->phoneText, kCentred);
  }
}

}  // namespace

void ReportPageHeading(TagRepInfo& report, int halfWidth) {
  if (!IsPrinting(report) || ReportIsDataFile(report) ||
      ReportIsExportMode(report, ExportMode::kLinkedHtml)) {
    return;
  }
  const int width = report.width;
  if (halfWidth != 0) report.width = 2 * halfWidth;
  if (report.headingStamp) WriteStamp(report);
  // On a page the company stands beside the stamp, whose last line is the time's; a file cannot go
  // back up.
  const int stampEnd = report.headingStamp && EngineOf(report) ? report.currentLine + 1 : 0;
  report.currentLine = 0;
  WriteCompany(report);
  report.currentLine = std::max(report.currentLine, stampEnd) + 1;
  report.width = width;
}

void ReportWriteDate(TagRepInfo& report, int column, int newLines) {
  if (report.isOpen()) ReportWriteText(report, report.state->dateText, column, newLines);
}

void ReportWriteTime(TagRepInfo& report, int column, int newLines) {
  if (report.isOpen()) ReportWriteText(report, report.state->timeText, column, newLines);
}

void ReportWritePageNo(TagRepInfo& report, int column, int newLines) {
  // A worksheet is a page of its own, and numbers itself.
  if (ReportIsSheetExport(report)) return ReportNewLines(report, newLines);
  const std::string text = "Page no. " + std::to_string(report.pageNumber);
  if (column == kNearRightEdge) {
    column = report.width - static_cast<int>(text.size()) - kPageNumberInset;
  }
  ReportWriteText(report, text, column, newLines);
}

void ReportSetFont(TagRepInfo& report, TagRepFont font) {
  report.font = font;
  if (QltReportEngine* engine = EngineOf(report)) engine->SetFont(font);
}

void ReportToggleWidth(TagRepInfo& report) {
  if (report.stopped) return;
  report.wide = !report.wide;
  report.width = report.wide ? kWideReportWidth : kNormalReportWidth;
  ReportSetFont(report, report.bodyFont());
}

void ReportBlockBegin(TagRepInfo& report, TagRepFont font) {
  if (!report.isOpen()) return;
  report.state->fontBeforeBlock = report.font;
  report.state->blockStartLine = report.currentLine;
  if (EngineOf(report) || SheetExportOf(report)) ReportSetFont(report, font);
}

int ReportBlockEnd(TagRepInfo& report) {
  if (!report.isOpen()) return 0;
  ReportSetFont(report, report.state->fontBeforeBlock);
  return EngineOf(report) || report.state->sheetExport
             ? report.currentLine - report.state->blockStartLine
             : 1;
}
