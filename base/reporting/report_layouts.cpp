// Printers, and the layouts that the program itself adjusts.
#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "base/include/report.h"
#include "platform/report_engine/dialogs.h"
#include "platform/values/strings.h"

void ReportEditDefaultPrinter(std::string_view baseFolder, std::string_view userId,
                              std::string_view layoutName) {
  EditPrinters(baseFolder, userId, layoutName);
}

std::string ReportDefaultPrinterName() { return QltReportGetDefaultPrinter(); }

std::string ReportPrinterPort(std::string_view printerName) {
  return QltReportPrinterPort(TrimView(printerName));
}

bool ReportUpdateLayoutSetup(const TagRepInfo& report, std::string_view layoutName,
                             LayoutParts parts) {
  const std::string baseFolder = FilesGetBaseFolder();
  TagRepSetup stored{.userId = AppGetState().stationId.str(),
                     .layoutName = std::string(layoutName)};
  if (ReportCustomLayoutExist(stored.userId, layoutName, baseFolder)) return false;
  if (!ReportSetupRead(stored, baseFolder)) return false;

  const TagRepSetup& wanted = report.setup;
  if (parts.leftMargin) stored.margins.left = wanted.margins.left;
  if (parts.topMargin) stored.margins.top = wanted.margins.top;
  if (parts.rightMargin) stored.margins.right = wanted.margins.right;
  if (parts.bottomMargin) stored.margins.bottom = wanted.margins.bottom;
  if (parts.orientation) stored.landscape = wanted.landscape;
  if (parts.customWidth) stored.customWidth = wanted.customWidth;
  if (parts.customHeight) stored.customHeight = wanted.customHeight;
  if (parts.customWidth || parts.customHeight) stored.paper = Paper::kCustom;
  if (parts.copies) stored.copies = wanted.copies;
  return ReportSetupUpdate(stored, baseFolder);
}
