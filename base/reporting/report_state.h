#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/include/report.h"
#include "base/reporting/disk_file.h"
#include "base/reporting/sheet_export.h"
#include "platform/framework/progress.h"
#include "platform/report_engine/job.h"

// A laser form compiled for the report, which goes with it.
struct LaserFormFile {
  LaserFormFile() = default;
  LaserFormFile(const LaserFormFile&) = delete;
  LaserFormFile& operator=(const LaserFormFile&) = delete;
  ~LaserFormFile() { Remove(); }
  void Remove();

  std::string path;
  std::string handedToJob;  // the pages print over it
};

// What a report holds from ReportOpen to ReportClose.
struct ReportState {
  // One of these three.
  std::optional<QltReportEngine> engineJob;
  std::unique_ptr<ReportDiskFile> diskFile;
  std::unique_ptr<ReportSheetExport> sheetExport;
  std::optional<ProgressWindow> indicator;

  std::string dateText;
  std::string timeText;
  std::string phoneText;
  std::vector<std::string> headingLines;

  int blockStartLine = 0;
  TagRepFont fontBeforeBlock = TagRepFont::kBody;
  uint64_t damageBefore = 0;  // the count of damage reported when it opened
  // Declared last, so that the job has run when the file goes.
  LaserFormFile laserForm;
};

inline bool IsPrinting(const TagRepInfo& report) { return report.isOpen() && !report.stopped; }
// Null for a disk file, and for a report that is not open.
inline QltReportEngine* EngineOf(TagRepInfo& report) {
  return report.isOpen() && report.state->engineJob ? &*report.state->engineJob : nullptr;
}

inline ReportSheetExport* SheetExportOf(TagRepInfo& report) {
  return IsPrinting(report) ? report.state->sheetExport.get() : nullptr;
}

// Starts the engine's job for the report's destination, and sets the lines per page.
void ReportEngineOpen(TagRepInfo& report, std::string_view title);
// A run of `fill` on the current line.
void ReportEngineLine(TagRepInfo& report, int column, int width, char fill);
// The laser form that the job's pages print over; an empty name hands nothing.
void ReportEngineSendFormFile(TagRepInfo& report, std::string_view fileName);
