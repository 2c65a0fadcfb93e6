#include "base/reporting/sheet_export.h"

#include <algorithm>

#include "base/include/messages.h"
#include "messages/reports.h"
#include "platform/values/strings.h"

namespace {

enum Command : int32_t {
  kOpen = 2,
  kClose = 3,
  kAddWorksheet = 4,
  kCountWorksheets = 5,
  kSelectWorksheet = 6,
  kCellInOwnFont = 7,
  kCellInBodyFont = 8,
  kHeadingEnd = 10,
  kEnd = 11,
  kColumnLayout = 12,
  kBorder = 13,
};

enum Layout : int32_t { kEvenGrid = 0, kReportColumns = 1 };
enum Alignment : int32_t { kNoAlignment = 0, kAlignLeft = 1, kAlignRight = 2, kAlignCentre = 3 };

constexpr int kGridWidth = 10;
constexpr int kNormalGridColumns = 8;
constexpr int kWideGridColumns = 14;
constexpr int kEndlessPage = 65535;

template <size_t N>
bool CopyText(std::array<char, N>& into, std::string_view text) {
  into.fill('\0');
  if (text.size() >= N) return false;
  std::copy(text.begin(), text.end(), into.begin());
  return true;
}

Alignment AlignmentOf(Align align) {
  switch (align) {
    case Align::kLeft:
    case Align::kLineLeft: return kAlignLeft;
    case Align::kCentre:
    case Align::kLineCentre: return kAlignCentre;
    case Align::kRight:
    case Align::kLineRight: return kAlignRight;
  }
  return kNoAlignment;
}

}  // namespace

std::unique_ptr<ReportSheetExport> ReportSheetExport::Start(TagRepInfo& report) {
  if (!OfficeSpreadsheetAvailable(OfficeReport::kTellUser, OfficeUnload::kKeep,
                                  OfficeProbe::kCached)) {
    return nullptr;
  }
  auto sheet = std::make_unique<ReportSheetExport>(report);
  OfficeSpreadsheetBlock& block = sheet->block_;
  if (!CopyText(block.fileName, report.exportPath)) {
    MsgShow(Msg::kSpreadsheetPathTooLong);
    return nullptr;
  }
  report.linesPerPage = kEndlessPage;
  sheet->bodyFont_ = report.bodyFont();
  report.font = sheet->bodyFont_;
  block.bodyFontNumber = static_cast<int32_t>(sheet->bodyFont_);
  sheet->FillFont(block.bodyFont, sheet->bodyFont_);
  block.openAfter = report.openAfter ? 1 : 0;
  if (sheet->Send(kOpen) < 0 || !sheet->SetColumns({}, 1)) {
    MsgShow(Msg::kCannotWriteSpreadsheet);
    return nullptr;
  }
  return sheet;
}

int32_t ReportSheetExport::Send(int32_t command) {
  block_.command = command;
  return OfficeSendCommand(block_);
}

void ReportSheetExport::FillFont(OfficeSheetFont& font, TagRepFont which) const {
  const FontFace& face = report_.setup.fonts[static_cast<size_t>(which)];
  CopyText(font.face, face.face.substr(0, font.face.size() - 1));
  font.style = (face.bold ? OfficeSheetFont::kBold : 0) |
               (face.italic ? OfficeSheetFont::kItalic : 0) |
               (face.underline ? OfficeSheetFont::kUnderline : 0);
  font.pointSize = face.pointSize;
  font.rgb = static_cast<int32_t>(face.colour);
}

void ReportSheetExport::ClearLayout() {
  for (int at = 0; at < OfficeSpreadsheetBlock::kLayoutColumns; ++at) {
    block_.starts[at] = block_.ends[at] = block_.numbers[at] = int16_t{0};
    block_.used[at] = 0;
  }
}

void ReportSheetExport::AddLayout(ReportColumns columns, int firstNumber) {
  int at = 0;
  while (at < OfficeSpreadsheetBlock::kLayoutColumns && block_.used[at] != 0) ++at;
  for (const TagRepColumn& column : columns) {
    if (at >= OfficeSpreadsheetBlock::kLayoutColumns) break;
    const int start = std::max(column.column, 0);
    block_.starts[at] = static_cast<int16_t>(start);
    block_.ends[at] = static_cast<int16_t>(start + ReportColumnWidth(column));
    block_.numbers[at] = static_cast<int16_t>(firstNumber++);
    block_.used[at++] = 1;
  }
}

bool ReportSheetExport::SetColumns(ReportColumns columns, int mode) {
  if (mode == 1) {
    ClearLayout();
    const int count = report_.wide ? kWideGridColumns : kNormalGridColumns;
    for (int at = 0; at < count; ++at) {
      block_.starts[at] = static_cast<int16_t>(kGridWidth * at);
      block_.ends[at] = static_cast<int16_t>(kGridWidth * (at + 1));
      block_.numbers[at] = static_cast<int16_t>(at + 1);
      block_.used[at] = 1;
    }
    block_.layoutKind = kEvenGrid;
  } else if (mode == 2 || mode == 3) {
    if (mode == 2 || *block_.layoutKind == kEvenGrid) ClearLayout();
    const int used =
        static_cast<int>(std::count(std::begin(block_.used), std::end(block_.used), 1));
    AddLayout(columns, used + 1);
    block_.layoutKind = kReportColumns;
  } else {
    return false;
  }
  int first = -1;
  int last = -1;
  for (int at = 0; at < OfficeSpreadsheetBlock::kLayoutColumns; ++at) {
    if (block_.used[at] == 0) continue;
    if (first < 0) first = at;
    last = at;
  }
  block_.leftEdge = first < 0 ? int16_t{1} : *block_.numbers[first];
  block_.rightEdge = last < 0 ? int16_t{1} : *block_.numbers[last];
  const int middle = first < 0 ? 0 : (block_.ends[last] - block_.starts[first]) / 2;
  block_.middle = static_cast<int16_t>(ColumnAt(middle).value_or(1));
  return Send(kColumnLayout) != 0;
}

std::optional<int> ReportSheetExport::ColumnAt(int position) const {
  std::optional<int> after;
  std::optional<int> last;
  for (int at = 0; at < OfficeSpreadsheetBlock::kLayoutColumns; ++at) {
    if (block_.used[at] == 0) continue;
    if (block_.starts[at] <= position && position < block_.ends[at]) return *block_.numbers[at];
    if (!after && block_.starts[at] > position) after = *block_.numbers[at];
    last = *block_.numbers[at];
  }
  return after ? after : last;
}

bool ReportSheetExport::HeadingEnd(int row) {
  block_.row = row;
  block_.column = 1;
  block_.firstOption = block_.secondOption = 0;
  return Send(kHeadingEnd) != 0;
}

bool ReportSheetExport::End() { return Send(kEnd) != 0; }

void ReportSheetExport::WriteLine(std::span<const Cell> cells) {
  if (*block_.pageBreakPending != 0) {
    StartWorksheet();
    block_.pageBreakPending = 0;
  }
  const bool ownFont = report_.font != bodyFont_;
  if (ownFont) FillFont(block_.cellFont, report_.font);
  for (const Cell& cell : cells) {
    const std::optional<int> column = cell.position == kRightEdge ? *block_.rightEdge
                                      : cell.position == kCentred ? *block_.middle
                                                                  : ColumnAt(cell.position);
    if (!column) return;
    CopyText(block_.text, std::string_view(cell.text).substr(0, block_.text.size() - 1));
    block_.alignment = cell.position == kRightEdge ? kAlignRight
                       : cell.position == kCentred ? kAlignCentre
                                                   : AlignmentOf(cell.align);
    block_.row = report_.currentLine + 1;
    block_.column = *column;
    block_.firstOption = block_.secondOption = 1;
    if (Send(ownFont ? kCellInOwnFont : kCellInBodyFont) == 0) return;
  }
}

bool ReportSheetExport::Underline(std::span<const int> positions, char fill) {
  const bool rule = fill == '-' || fill == '=';
  block_.border = {.style = rule ? 16 : 128, .weight = fill == '=' ? 6 : 1, .kind = rule ? 2 : 3};
  for (const int position : positions) {
    const std::optional<int> column = ColumnAt(position);
    if (!column) return false;
    block_.row = report_.currentLine + 1;
    block_.column = *column;
    block_.firstOption = block_.secondOption = 0;
    if (Send(kBorder) == 0) return false;
  }
  return true;
}

void ReportSheetExport::NewPage() {
  if (*block_.pageBreakPending != 0) {
    StartWorksheet();
  } else {
    block_.pageBreakPending = 1;
  }
}

bool ReportSheetExport::StartWorksheet() {
  const int32_t count = Send(kCountWorksheets);
  if (count < 0 || Send(kAddWorksheet) == 0) return false;
  block_.worksheet = count + 1;
  return Send(kSelectWorksheet) != 0 && Send(kColumnLayout) != 0;
}

bool ReportSheetExport::Finish() {
  if (Send(kCountWorksheets) > 1) {
    block_.worksheet = 1;
    (void)Send(kSelectWorksheet);
  }
  return Send(kClose) >= 0;
}
