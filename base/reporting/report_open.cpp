// Opening and closing a print context.
#include <fmt/core.h>

#include "base/include/address_lines.h"
#include "base/include/app_state.h"
#include "base/include/arg_string.h"
#include "base/include/messages.h"
#include "base/include/office.h"
#include "base/include/output_files.h"
#include "base/include/records/company.h"
#include "base/include/settings.h"
#include "base/reporting/output_path.h"
#include "base/reporting/report_state.h"
#include "messages/reports.h"
#include "platform/framework/paths.h"
#include "platform/report_engine/dialogs.h"
#include "platform/report_engine/html_page.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

constexpr size_t kLongestTitle = 50;

uint64_t& DamageReported() {
  static uint64_t count = 0;
  return count;
}
// Eight inches of form across letter paper.
constexpr int kFormSideMargin = 25;

void ResetProgress(TagRepInfo& report) {
  if (report.width == 0) report.width = report.wide ? kWideReportWidth : kNormalReportWidth;
  report.currentLine = 0;
  report.pageNumber = report.firstPage != 0 ? report.firstPage : 1;
  report.font = report.bodyFont();
  report.fileKind = FileKind::kText;
  report.filePath = ZqFxPathAddSlash(FilesGetProgramFolder());
  report.headingStamp = true;
  report.stopped = false;
  report.discard = false;
}

void PrepareHeading(ReportState& state, const TagAddress& company) {
  state.dateText = "Date : " + ZqFxDateToText(ZqFxDateCurrent());
  state.timeText = "Time : " + TimeToText(CurrentTime());
  for (const auto* line :
       {&company.name, &company.address1, &company.address2, &company.cityLine}) {
    if (!line->blank()) state.headingLines.push_back(ZqFxStrTrim(*line));
  }
  if (ZqFxMaskIsEmpty(company.phone1, kPhoneMask)) return;
  state.phoneText = "Phone : " + company.phone1.str();
  if (!ZqFxMaskIsEmpty(company.fax, kPhoneMask)) state.phoneText += "  Fax : " + company.fax.str();
}

void ReadLayout(TagRepInfo& report, std::string_view title) {
  TagRepSetup& setup = report.setup;
  setup.userId = AppGetState().stationId.str();
  setup.layoutName = title;
  if (setup.printerName.empty()) {
    ReportSetupRead(setup, FilesGetBaseFolder());
    if (report.fixedLinesPerPage != 0 && !setup.custom) {
      setup.margins.left = setup.margins.right = kFormSideMargin;
    }
  }
  if (setup.printerName.empty()) setup.printerName = QltReportGetDefaultPrinter();
  if (report.copies > 0) setup.copies = report.copies;
}

std::string_view ExtensionOf(FileKind kind) {
  switch (kind) {
    case FileKind::kHtml: return ".HTM";
    case FileKind::kSheetXls:
    case FileKind::kSheetXlsAlso: return ".XLS";
    case FileKind::kSheetWk3: return ".WK3";
    case FileKind::kSheetWkw: return ".WKW";
    default: return ".PRN";
  }
}

bool UseDiskFile(TagRepInfo& report, FileKind kind, std::string_view typed) {
  const auto path = CompleteOutputPath(typed, ExtensionOf(kind));
  if (!path) return false;
  report.destination = Destination::kDiskFile;
  report.fileKind = kind;
  report.filePath = *path;
  return true;
}

FileKind SheetKindOf(SheetType type) {
  switch (type) {
    case SheetType::kWk3: return FileKind::kSheetWk3;
    case SheetType::kWkw: return FileKind::kSheetWkw;
    default: return FileKind::kSheetXls;
  }
}

bool UseSheetExport(TagRepInfo& report, const Disposition& choice) {
  const auto path = CompleteOutputPath(choice.path, ".XLS");
  if (!path || !CheckExportFile(*path)) return false;
  report.destination = Destination::kExportFile;
  report.exportMode = ExportMode::kSpreadsheet;
  report.exportPath = *path;
  report.openAfter = choice.openAfter;
  return true;
}

bool UseHtmlExport(TagRepInfo& report, const Disposition& choice) {
  const auto path = CompleteOutputPath(choice.path, ".HTM");
  if (!path || !CheckExportFile(*path)) return false;
  report.destination = Destination::kExportFile;
  report.exportMode = ExportMode::kHtml;
  report.exportPath = *path;
  report.openAfter = choice.openAfter;
  return true;
}

bool AskDestination(TagRepInfo& report) {
  const auto choice = ReportDisposition(
      {.baseFolder = FilesGetBaseFolder(),
       .fileFolder = FilesGetProgramFolder(),
       .setup = report.setup,
       .wide = report.wide,
       .offerSpreadsheet = report.offerSpreadsheet &&
                           OfficeSpreadsheetAvailable(OfficeReport::kQuiet, OfficeUnload::kKeep,
                                                      OfficeProbe::kCached),
       .fontList = report.fontList,
       .testPrint = report.keyHandler});
  if (!choice) return false;
  report.setup = choice->setup;
  report.quoteChar = choice->quoteChar;
  report.separatorChar = choice->separatorChar;
  switch (choice->target) {
    case Target::kScreen: report.destination = Destination::kScreen; break;
    case Target::kPrinter: report.destination = Destination::kPrinter; break;
    case Target::kTextFile: return UseDiskFile(report, FileKind::kText, choice->path);
    case Target::kDelimitedFile: return UseDiskFile(report, FileKind::kDelimited, choice->path);
    case Target::kPlainHtmlFile: return UseDiskFile(report, FileKind::kHtml, choice->path);
    case Target::kHtmlFile: return UseHtmlExport(report, *choice);
    case Target::kSheetFile:
      return UseDiskFile(report, SheetKindOf(choice->sheetType), choice->path);
    case Target::kSpreadsheet: return UseSheetExport(report, *choice);
  }
  return true;
}

// What a command's text names is written without a question, so nothing is replaced that the
// program did not make.
bool OutputArgumentFits(const TagRepInfo& report) {
  if (ZqFxStrIsBlank(report.output)) return true;
  if (!ArgValueFits(report.output)) return false;
  if (!ReportIsExportMode(report, ExportMode::kLinkedHtml)) return true;
  const auto objection = UnattendedOutputObjection(report.exportPath, HtmlIsOwnPage);
  if (objection) MsgShow(*objection);
  return !objection;
}

bool StartDestination(TagRepInfo& report, std::string_view title) {
  if (ReportIsSheetExport(report)) {
    report.state->sheetExport = ReportSheetExport::Start(report);
    return report.state->sheetExport != nullptr;
  }
  if (report.destination != Destination::kDiskFile) {
    ReportEngineOpen(report, title);
    return true;
  }
  report.linesPerPage = ReportDiskFile::kLinesPerPage;
  report.state->diskFile = ReportDiskFile::Open(report);
  return report.state->diskFile != nullptr;
}

}  // namespace

TagRepInfo::TagRepInfo(ReportOptions options) : ReportOptions(std::move(options)) {
  if (ZqFxStrIsBlank(output)) return;
  quiet = true;
  noIndicator = true;
  destination = Destination::kScreen;
  if (!ArgOutputIsHtml(output)) return;
  destination = Destination::kExportFile;
  exportMode = ExportMode::kLinkedHtml;
  exportPath = output;
  hotLinks = true;
  openAfter = false;
}

TagRepInfo::~TagRepInfo() { ReportClose(*this); }

bool ReportOpen(TagRepInfo& report, std::string_view title) {
  ReportClose(report);
  title = title.substr(0, kLongestTitle);
  ResetProgress(report);
  const auto company = SettingsRead<TagCompany>();
  if (!company) return false;
  ReadLayout(report, title);
  if (!report.quiet && !AskDestination(report)) return false;
  if (!OutputArgumentFits(report)) return false;

  report.state = std::make_unique<ReportState>();
  report.state->damageBefore = DamageReported();
  PrepareHeading(*report.state, company->address);
  if (!StartDestination(report, title)) {
    report.state.reset();
    return false;
  }
  AppGetState().reportDestination = static_cast<int>(report.destination);
  if (!report.quiet && !report.noIndicator) {
    report.state->indicator.emplace(fmt::format("Preparing {}...", title)).OfferCancel();
  }
  return true;
}

void ReportClose(TagRepInfo& report) {
  const std::unique_ptr<ReportState> state = std::move(report.state);
  if (!state) return;
  state->indicator.reset();
  // The library holds the workbook, which it writes as it closes it.
  if (state->sheetExport) {
    if (!state->sheetExport->Finish()) MsgShow(Msg::kCannotWriteSpreadsheet);
    return;
  }
  const bool damaged = state->damageBefore != DamageReported() && !report.keepAfterDamage;
  if (report.discard || damaged) return;
  if (state->diskFile) {
    state->diskFile->Close();
  } else {
    state->engineJob->Run();
  }
}

void ReportNoteDamage() { ++DamageReported(); }

bool ReportIsExportFile(const TagRepInfo& report) {
  return report.destination == Destination::kExportFile;
}

bool ReportIsExportMode(const TagRepInfo& report, ExportMode mode) {
  return ReportIsExportFile(report) && (mode == ExportMode::kAny || mode == report.exportMode);
}

bool ReportIsDataFile(const TagRepInfo& report) {
  return report.fileKind != FileKind::kText && report.fileKind != FileKind::kHtml;
}

bool ReportIsSheetExport(const TagRepInfo& report) {
  return ReportIsExportFile(report) && report.exportMode == ExportMode::kSpreadsheet;
}

bool ReportSheetColumns(TagRepInfo& report, ReportColumns columns, int mode) {
  ReportSheetExport* sheet = SheetExportOf(report);
  return sheet != nullptr && sheet->SetColumns(columns, mode);
}

std::optional<int> ReportSheetColumnAt(const TagRepInfo& report, int position) {
  if (!report.isOpen() || !report.state->sheetExport) return std::nullopt;
  return report.state->sheetExport->ColumnAt(position);
}

bool ReportSheetHeadingEnd(TagRepInfo& report, int row) {
  ReportSheetExport* sheet = SheetExportOf(report);
  return sheet != nullptr && sheet->HeadingEnd(row);
}

bool ReportSheetEnd(TagRepInfo& report) {
  ReportSheetExport* sheet = SheetExportOf(report);
  return sheet != nullptr && sheet->End();
}

void ReportSheetHeadingColumns(TagRepInfo& report, ReportColumns columns) {
  if (ReportIsSheetExport(report)) (void)ReportSheetColumns(report, columns, kSheetColumns);
}

void ReportSheetHeadingDone(TagRepInfo& report) {
  if (ReportIsSheetExport(report)) (void)ReportSheetHeadingEnd(report, report.currentLine + 1);
}

bool ReportIsSheetFile(const TagRepInfo& report) {
  return ReportIsDataFile(report) && report.fileKind != FileKind::kDelimited;
}
