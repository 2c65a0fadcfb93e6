// The windows in which the user says where a report goes and how it looks.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/report_engine/setup.h"

// In the order of the dialog's list.
enum class Target {
  kScreen = 1,
  kPrinter,
  kTextFile,
  kDelimitedFile,
  kHtmlFile,
  kPlainHtmlFile,
  kSheetFile,
  kSpreadsheet,  // made by the office library; only offered when it is there
};
enum class SheetType { kXls = 1, kWk3, kWkw };

struct DispositionRequest {
  std::string baseFolder;  // of the layout store
  std::string fileFolder;  // where files are proposed
  TagRepSetup setup;
  bool wide = false;
  bool offerSpreadsheet = false;
  std::span<const TagRepFont> fontList;  // those that can be changed; none for the usual ones
  std::function<void(const TagRepSetup&)> testPrint;  // without it there is no F8
};

struct Disposition {
  Target target = Target::kScreen;
  TagRepSetup setup;
  std::string path;  // as typed
  SheetType sheetType = SheetType::kXls;
  char quoteChar = '"';
  char separatorChar = ',';
  bool openAfter = false;
};

// "Report Layout". It starts on the screen, so that Enter alone gives the preview. Nothing when
// the user cancels.
std::optional<Disposition> ReportDisposition(const DispositionRequest& request);
// "Edit Default Printer".
void EditPrinters(std::string_view baseFolder, std::string_view userId,
                  std::string_view layoutName);
bool ConfirmOverwrite();
