#include "base/include/laser_forms.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "base/reporting/report_state.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/files.h"
#include "platform/framework/message_box.h"
#include "platform/framework/paths.h"
#include "platform/framework/process.h"
#include "platform/framework/progress.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kProgramId = "/ID=QUILLET";
constexpr std::string_view kNotStarted = " Error in spawning exe.";
constexpr std::string_view kFormsSetVariable = "FEFPATH";
constexpr std::string_view kFormsSetMarker = "1138.2EF";
constexpr int kStatusNone = 0;

// The program's path, when it is there.
std::optional<std::string> LaserProgram(std::string_view name) {
  std::string path = JoinPath(FilesGetProgramFolder(), name);
  if (ZqFxFileAccess(path)) return path;
  MsgShow(Msg::kLaserProgramMissing);
  return std::nullopt;
}

bool Started(StartResult result) {
  if (result == StartResult::kStarted) return true;
  ZqFxMsgBoxText(kNotStarted);
  return false;
}

std::string FormatBaseName(std::string_view formatFile) {
  const std::string_view name = TrimView(formatFile);
  return std::string(name.substr(0, name.find('.')));
}

// The name with its extension replaced; one without a point is taken as it is.
std::string WithExtension(std::string_view name, std::string_view extension) {
  const size_t point = name.rfind('.');
  if (point == std::string_view::npos) return std::string(name);
  return std::string(name.substr(0, point)) + std::string(extension);
}

std::string NewLaserFileName() {
  constexpr unsigned kUniqueDigits = 0xFFFF;
  const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  const auto unique = static_cast<unsigned>(ticks.count()) & kUniqueDigits;
  return JoinPath(FilesGetDataFolder(), fmt::format("LFP{:X}.LZR", unique == 0 ? 1 : unique));
}

void FormsSetProgress(std::string_view message) {
  { const ProgressWindow progress(message); }
  FormsSetStatusMessage(kStatusNone);
}

}  // namespace

bool LaserPrint(const TagRepInfo& report, std::string_view formatFile, LaserMode mode) {
  const auto program = LaserProgram(kLaserPrintProgram);
  if (!program) return false;
  const ProgramCall call{
      .path = *program,
      .arguments = {std::string(kProgramId), FilesGetDataFolder(), FormatBaseName(formatFile),
                    ReportPrinterPort(report.setup.printerName),
                    std::to_string(static_cast<int>(mode))}};
  return Started(StartProgram(call));
}

bool FormCompileLaser(std::string_view source, std::string_view output, std::string_view printer) {
  const auto program = LaserProgram(kLaserCompiler);
  if (!program) return false;
  if (fmt::format("{}{}{}", source, output, printer).find('"') != std::string::npos) {
    return Started(StartResult::kFailed);
  }
  const ProgramCall call{
      .path = *program,
      .arguments = {fmt::format("\"{}\",\"{}\",\"{}\"", source, output, printer)}};
  return Started(RunProgram(call));
}

bool LaserFormPrepare(TagRepInfo& report, std::string_view formatFile) {
  if (!report.isOpen()) return false;
  LaserFormFile& laserForm = report.state->laserForm;
  laserForm.Remove();
  laserForm.path = NewLaserFileName();
  const std::string source =
      JoinPath(FilesGetDataFolder(), WithExtension(TrimView(formatFile), ".TXT"));
  if (!FormCompileLaser(source, laserForm.path, report.setup.printerName)) return false;
  if (!ZqFxFileAccess(laserForm.path)) return false;
  ReportEngineSendFormFile(report, laserForm.path);
  return true;
}

void LaserTempFileRemove(TagRepInfo& report) {
  if (report.isOpen()) report.state->laserForm.Remove();
}

void LaserFormFile::Remove() {
  if (!path.empty()) static_cast<void>(ZqFxFileDelete(path));
  path.clear();
  handedToJob.clear();
}

std::optional<std::string> FormsSetFolder() {
  std::string& folder = AppGetState().formsSetFolder;
  folder.clear();
  const char* value = std::getenv(std::string(kFormsSetVariable).c_str());
  if (value == nullptr) return MsgShow(Msg::kFormsSetNotInstalled), std::nullopt;
  folder = ZqFxPathAddSlash(value);
  if (ZqFxFileAccess(folder + std::string(kFormsSetMarker))) return folder;
  folder.clear();
  MsgShow(Msg::kFormsSetMarkerMissing);
  return std::nullopt;
}

std::string FormsSetFileName(TransKind form, const TagFormOptions& options) {
  using enum TransKind;
  const bool condensed = options.printMode == FormPrintMode::kCondensed;
  const auto pick = [condensed](std::string_view normal, std::string_view narrow) {
    return std::string(condensed ? narrow : normal);
  };
  switch (form) {
    case kPackingList:
    case kCheckList: return pick("1138PKS1", "1138PKS2");
    case kPurchaseOrder: return pick("1138PO", "1138POCN");
    case kMerchandiseReceived:
    case kInvoice:
      if (options.laserTemplate == LaserTemplate::kService) return pick("1138SVIV", "1138SICN");
      return pick("1138PRIN", "1138PICN");
    case kPurchaseReturn:
    case kSalesReturn: return pick("1138CMEM", "1138CMCN");
    case kStatement: return pick("1138STMN", "1138STCN");
    default: return {};
  }
}

bool FormsSetDownloadStart() {
  bool& downloaded = AppGetState().formsSetDownloaded;
  if (downloaded) return true;
  FormsSetProgress("RSMsgFEFDownLoad");
  downloaded = true;
  return true;
}

bool FormsSetSend(std::string_view /*fileName*/) {
  FormsSetStatusMessage(kStatusNone);
  return true;
}

bool FormsSetRemoveAll() {
  if (AppGetState().formsSetFolder.empty()) return false;
  FormsSetProgress("RSMsgFEFRemove");
  return true;
}

void FormsSetStatusMessage(int status) {
  struct StatusMessage {
    int status;
    MessageId message;
  };
  static constexpr StatusMessage kMessages[] = {
      {1, Msg::kFormsSetStatus1},     {2, Msg::kFormsSetStatus2},
      {3, Msg::kFormsSetStatus3},     {4, Msg::kFormsSetStatus4},
      {10, Msg::kFormsSetStatus10},   {20, Msg::kFormsSetStatus20},
      {100, Msg::kFormsSetStatus100}, {-1, Msg::kNotSetUpOnThisComputer},
  };
  const auto found = std::ranges::find(kMessages, status, &StatusMessage::status);
  if (found != std::end(kMessages)) MsgShow(found->message);
}

bool FormsSetDownload(TransKind form, const TagFormOptions& options) {
  bool& inRun = AppGetState().formsSetInRun;
  inRun = false;
  if (!FormsSetFolder()) return false;
  const std::string name = FormsSetFileName(form, options);
  FormsSetDownloadStart();
  if (FormsSetSend(name)) return inRun = true;
  FormsSetRemoveAll();
  return false;
}
