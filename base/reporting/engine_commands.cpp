// Between a print context and the report engine.
#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "base/include/output_files.h"
#include "base/reporting/report_state.h"
#include "platform/framework/paths.h"

namespace {

constexpr int kEndlessPage = 99999;

JobKind JobKindOf(const TagRepInfo& report) {
  if (report.destination == Destination::kPrinter) return JobKind::kPrinter;
  if (!ReportIsExportFile(report)) return JobKind::kPreview;
  return report.exportMode == ExportMode::kHtml ? JobKind::kHtml : JobKind::kLinkedHtml;
}

}  // namespace

void ReportEngineOpen(TagRepInfo& report, std::string_view title) {
  const QltReportEngine& engine = report.state->engineJob.emplace(JobSetup{
      .kind = JobKindOf(report),
      .title = std::string(title),
      .folder = AppGetState().pdfFolder,
      .pdfSaved = [](std::string_view path) { AppGetState().pdfFolder = PathFolder(path); },
      .mayWrite = OutputMayWrite,
      .exportPath = report.exportPath,
      .openAfter = report.openAfter,
      .setup = report.setup,
      .columns = report.width,
      .charactersPerInch = report.wide ? kWideCharactersPerInch : kNormalCharactersPerInch,
      .formLinesPerInch = report.fixedLinesPerPage,
      .bodyFont = report.bodyFont()});
  const bool endless = ReportIsExportFile(report) && report.exportMode != ExportMode::kLinkedHtml;
  report.linesPerPage = endless ? kEndlessPage : engine.LinesPerPage();
}

void ReportEngineText(TagRepInfo& report, int column, int line, std::string_view text, int width,
                      Align align, const TagHotLink& link) {
  QltReportEngine* engine = EngineOf(report);
  if (engine == nullptr || report.stopped) return;
  switch (align) {
    case Align::kLineCentre: return engine->Text(0, line, text, report.width, Align::kCentre, link);
    case Align::kLineLeft: return engine->Text(0, line, text, report.width, Align::kLeft, link);
    case Align::kLineRight: return engine->Text(0, line, text, report.width, Align::kRight, link);
    case Align::kCentre:
    case Align::kRight: return engine->Text(column, line, text, width, align, link);
    case Align::kLeft: break;
  }
  engine->Text(column, line, text, width, Align::kLeft, link);
}

void ReportEngineSendFormFile(TagRepInfo& report, std::string_view fileName) {
  if (report.isOpen() && report.state->engineJob) report.state->laserForm.handedToJob = fileName;
}

void ReportEngineLine(TagRepInfo& report, int column, int width, char fill) {
  EngineOf(report)->Rule(column, report.currentLine, width, fill);
}

void ReportDrawLine(TagRepInfo& report, int fromColumn, int fromLine, int toColumn, int toLine,
                    int weight) {
  QltReportEngine* engine = EngineOf(report);
  if (engine != nullptr && !report.stopped) {
    engine->Stroke(fromColumn, fromLine, toColumn, toLine, weight);
  }
}
