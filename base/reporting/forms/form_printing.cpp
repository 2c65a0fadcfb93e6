#include "base/include/form_printing.h"

#include <algorithm>

#include "base/include/laser_forms.h"
#include "base/include/merge_variables.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "messages/common.h"
#include "messages/reports.h"
#include "platform/framework/paths.h"
#include "platform/framework/text_file.h"

namespace {

constexpr char kHardBlank = '\xB7';
constexpr char kPlaceholder = '\xB8';
constexpr size_t kShortestRule = 3;
constexpr TagRepFont kFormFonts[] = {TagRepFont::kWideBody, TagRepFont::kBody};

std::string_view FormTitle(TransKind form) {
  switch (form) {
    case TransKind::kPackingList: return "Billing Packing List";
    case TransKind::kPurchaseOrder: return "Purchase Order";
    case TransKind::kMerchandiseReceived: return "Merchandise Received";
    case TransKind::kPurchaseReturn: return "Purchase Return";
    case TransKind::kInvoice: return "Invoices";
    case TransKind::kSalesReturn: return "Sales Returns";
    case TransKind::kStatement: return "Statements";
    case TransKind::kCheckList: return "Purchasing Check List";
    case TransKind::kBillOfMaterials: return "Assembly Bill of Materials";
    default: return "Forms";
  }
}

void TestPrint(std::string_view formatFile, bool wide, const TagRepSetup& setup) {
  TagRepInfo report({.wide = wide,
                     .quiet = true,
                     .noIndicator = true,
                     .destination = Destination::kPrinter,
                     .fixedLinesPerPage = kFormLinesPerInch});
  report.setup = setup;
  FormPrintFormatFile(report, formatFile);
}

Align FormFieldAlignment(const TagColumnVar& variable) {
  if (variable.justify == MergeAlignment::kCentre) return Align::kCentre;
  return MergeAlignsRight(variable) ? Align::kRight : Align::kLeft;
}

bool OnPaper(const TagRepInfo& report) {
  return report.destination == Destination::kScreen || report.destination == Destination::kPrinter;
}

// A custom laser form is compiled for the run; the default laser templates print nothing here,
// which is said.
bool FormLaserBegin(TagRepInfo& report, LaserTemplate laser, std::string_view formatFile) {
  if (!OnPaper(report)) return true;
  switch (laser) {
    case LaserTemplate::kCustom: return LaserFormPrepare(report, formatFile);
    case LaserTemplate::kProduct:
    case LaserTemplate::kService:
    case LaserTemplate::kStatement: MsgShow(Msg::kDefaultLaserTemplateNotPrinted); return false;
    default: return true;
  }
}

std::string WithPlaceholders(std::string line) {
  bool inField = false;
  for (char& character : line) {
    const bool closes = character == '}';
    inField |= character == '{';
    if (inField) character = kPlaceholder;
    inField &= !closes;
  }
  return line;
}

void WriteWord(TagRepInfo& report, int column, std::string word) {
  const char first = word.front();
  const bool isRun = word.size() >= kShortestRule && word.find_first_not_of(first) == word.npos;
  const TagRepColumn place[] = {{.column = column, .width = static_cast<int>(word.size())}};
  if (isRun && (first == '-' || first == '=' || first == kPlaceholder)) {
    return ReportUnderlineColumns(report, place, 0, first == kPlaceholder ? 'X' : first);
  }
  std::ranges::replace(word, kHardBlank, ' ');
  ReportWriteColumns(report, place, {word}, 0);
}

}  // namespace

Result<std::vector<std::string>> FormLayoutLoad(std::string_view formatFile) {
  auto reader = ZqFxTextFileOpen(JoinPath(FilesGetDataFolder(), formatFile));
  if (!reader) return reader.error();
  std::vector<std::string> lines;
  while (auto line = reader->ReadLine()) lines.push_back(std::move(*line));
  if (reader->outcome().failed()) return reader->outcome().error();
  return lines;
}

std::optional<std::vector<std::string>> FormLayoutRead(std::string_view formatFile,
                                                       MessageId missing) {
  auto lines = FormLayoutLoad(formatFile);
  if (lines) return std::move(*lines);
  MsgShow(lines.status() == Status::kFileNotFound ? missing : Msg::kCannotOpenFormLayout);
  return std::nullopt;
}

std::optional<std::vector<std::string>> FormLayoutRead(std::string_view formatFile) {
  return FormLayoutRead(formatFile, Msg::kCannotOpenFormLayout);
}

bool FormPrintBegin(TagRepInfo& report, TransKind form, const TagFormOptions& options,
                    std::string_view formatFile, Indicator indicator) {
  const bool wide = options.printMode != FormPrintMode::kNormal;
  report.wide = wide;
  report.width = wide ? kWideReportWidth : kNormalReportWidth;
  report.noIndicator = indicator == Indicator::kNone;
  report.fixedLinesPerPage = kFormLinesPerInch;
  report.copies = SettingsTransInfoExtRead()->copies[form];
  report.fontList = kFormFonts;
  report.keyHandler = [file = std::string(formatFile), wide](const TagRepSetup& setup) {
    TestPrint(file, wide, setup);
  };
  if (!ReportOpen(report, FormTitle(form))) return false;
  if (FormLaserBegin(report, options.laserTemplate, formatFile)) return true;
  ReportClose(report);
  return false;
}

void ReportWriteMergeLine(TagRepInfo& report, std::string_view text,
                          std::span<const MergeValue> values) {
  // A file ends its lines at the width of the report.
  const size_t width = static_cast<size_t>(std::max(report.width, 0));
  for (const MergePiece& piece : MergePlaceLine(text, values, width)) {
    const int column = static_cast<int>(piece.column);
    if (piece.field == nullptr) {
      WriteWord(report, column, piece.text);
    } else {
      // A value prints as it is stored, whatever its characters.
      ReportWriteField(report, column, piece.text, static_cast<int>(piece.text.size()),
                       FormFieldAlignment(piece.field->variable), 0);
    }
  }
}

void ReportWriteLayoutLine(TagRepInfo& report, std::string_view line) {
  const auto isGap = [](char character) { return character == ' ' || character == '\0'; };
  for (auto start = std::ranges::find_if_not(line, isGap); start != line.end();) {
    const auto end = std::find_if(start, line.end(), [&](char character) {
      return isGap(character) || (character == kPlaceholder) != (*start == kPlaceholder);
    });
    WriteWord(report, static_cast<int>(start - line.begin()), {start, end});
    start = std::find_if_not(end, line.end(), isGap);
  }
}

void FormPrintFormatFile(TagRepInfo& report, std::string_view formatFile, FormListing listing) {
  const auto lines = FormLayoutRead(formatFile, Msg::kOutOfMemory);
  if (!lines || !ReportOpen(report, "Custom Format")) return;
  if (listing == FormListing::kLaser && !LaserPrint(report, formatFile)) {
    report.discard = true;
    return ReportClose(report);
  }
  for (const std::string& line : *lines) {
    if (ReportCheckBreakInfo(report)) break;
    ReportWriteLayoutLine(report, WithPlaceholders(line));
    ReportNewLines(report);
  }
  ReportClose(report);
}
