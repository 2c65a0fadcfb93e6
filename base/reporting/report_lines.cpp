// Rows, texts, underlines, and the ends of lines and pages.
#include <algorithm>
#include <optional>
#include <utility>

#include "base/include/messages.h"
#include "base/reporting/report_state.h"
#include "messages/reports.h"
#include "platform/framework/events.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

using Kind = ReportValue::Kind;

constexpr char kMaskFill = 'X';
constexpr int kMostDashes = 138;

bool IsNumber(const ReportValue& value) {
  return value.kind == Kind::kInteger || value.kind == Kind::kAmount ||
         value.kind == Kind::kQuantity;
}

bool IsShown(const ReportValue& value) {
  return value.kind != Kind::kHidden && value.kind != Kind::kBlank;
}

Picture PictureOf(const TagRepColumn& column) {
  if (column.format.empty()) return {.width = column.width, .leftAligned = true};
  return ParsePicture(column.format);
}

std::string FormatValue(const TagRepColumn& column, const Picture& picture,
                        const ReportValue& value) {
  switch (value.kind) {
    case Kind::kText: return FormatText(picture, value.text);
    case Kind::kCharacter:
      return FormatText(picture, std::string(value.integer != 0, static_cast<char>(value.integer)));
    case Kind::kDate: return FormatDate(picture, Date(static_cast<int32_t>(value.integer)));
    case Kind::kInteger: return FormatInteger(picture, value.integer);
    case Kind::kAmount:
      return FormatAmount(picture, value.amount / PowerOfTen(std::max(column.decimals - 1, 0)));
    case Kind::kQuantity:
      return ZqFxFormatNumber(picture, value.form, static_cast<int>(value.integer), value.amount);
    case Kind::kHidden:
    case Kind::kBlank: break;
  }
  return {};
}

// A figure is grouped only where its separators fit in its field: one that would grow past it
// stands without them.
std::string FormatForReading(const TagRepColumn& column, const Picture& picture,
                             const ReportValue& value) {
  std::string text = FormatValue(column, picture, value);
  if (!column.groupDigits || !IsNumber(value)) return text;
  const std::string grouped = ZqFxStrGroupDigits(TrimView(text));
  if (picture.width > 0 && std::cmp_greater(grouped.size(), picture.width)) return text;
  return ZqFxStrOverlay(std::string(text.size(), ' '), grouped);
}

int StartOf(const TagRepInfo& report, int column, int length) {
  if (column == kCentred) column = (report.width - length) / 2;
  if (column == kRightEdge) column = report.width - length;
  return std::max(column, 0);
}

// Amounts and quantities line up at the right of their column, whatever its alignment.
bool IsFigure(const ReportValue& value) {
  return value.kind == Kind::kAmount || value.kind == Kind::kQuantity;
}

// A picture that pads its value on the left, such as "%5s" or "%5d", means the same on a page.
Align AlignOfPadding(const TagRepColumn& column, const Picture& picture) {
  const bool padsLeft = (picture.kind == PictureKind::kText || picture.numeric()) &&
                        !picture.leftAligned && picture.width > 0;
  return padsLeft && column.align == Align::kLeft ? Align::kRight : column.align;
}

// Every other value goes with its column's alignment, so that it stands as its format pads it.
Align AlignOnPage(const TagRepColumn& column, const Picture& picture, const ReportValue& value) {
  if (column.column == kCentred) return Align::kLineCentre;
  if (column.column == kRightEdge) return Align::kLineRight;
  return IsFigure(value) ? Align::kRight : AlignOfPadding(column, picture);
}

// A value of a line as it is put there: its text, where that text begins, the part of the line
// that its characters take, blanks aside, and the field that its column gives it.
struct Placed {
  size_t index = 0;
  std::string text;
  int start = 0;
  int from = 0;
  int to = 0;  // past the last character
  int fieldStart = 0;
  int fieldEnd = 0;
  bool movable = false;
  bool number = false;

  bool blank() const { return from == to; }
  bool outOfField() const { return from < fieldStart || to > fieldEnd; }
};

Placed PlaceOf(const TagRepInfo& report, size_t index, const TagRepColumn& column,
               const ReportValue& value) {
  const Picture picture = PictureOf(column);
  Placed placed{.index = index, .text = FormatForReading(column, picture, value)};
  const int length = static_cast<int>(placed.text.size());
  placed.start = StartOf(report, column.column, length) + value.indent;
  placed.movable = column.column != kCentred && column.column != kRightEdge;
  placed.number = IsNumber(value);
  const int field = ReportColumnWidth(column);
  placed.fieldStart = placed.start;
  placed.fieldEnd = placed.start + (field > 0 ? field : length);
  // A figure too long for its column grows to the left, so its point stays in line.
  if (placed.movable && IsFigure(value) && picture.width > 0 && length > picture.width) {
    placed.start -= length - picture.width;
  }
  const size_t first = placed.text.find_first_not_of(' ');
  const size_t last = placed.text.find_last_not_of(' ');
  placed.from = placed.start + static_cast<int>(first == std::string::npos ? 0 : first);
  placed.to = first == std::string::npos ? placed.from : placed.start + static_cast<int>(last) + 1;
  return placed;
}

// Whether the second value runs into the first, moved by `before`. A number always has a blank
// before it. Texts that keep to their fields may meet where their columns meet, as the two parts
// of a count's blank on a count sheet do; one that leaves its field or has been moved, or a field
// that reaches into the next, needs a blank.
bool RunsInto(const Placed& first, int before, const Placed& second) {
  if (second.from > first.to + before) return false;
  return second.number || before != 0 || first.outOfField() || second.outOfField() ||
         first.fieldEnd > second.fieldStart;
}

// How far each value moves so that none runs into the one before it. What that pushes past the
// end of the line moves back to the left, and its neighbours with it.
std::vector<int> Shifts(const TagRepInfo& report, std::span<const Placed> line) {
  std::vector<int> shifts(line.size(), 0);
  std::optional<size_t> previous;
  for (size_t i = 0; i < line.size(); ++i) {
    if (!line[i].movable || line[i].blank()) continue;
    if (previous && RunsInto(line[*previous], shifts[*previous], line[i])) {
      shifts[i] = line[*previous].to + shifts[*previous] + 1 - line[i].from;
    }
    previous = i;
  }
  std::optional<int> limit;
  for (size_t i = line.size(); i-- > 0;) {
    if (!line[i].movable || line[i].blank()) continue;
    if (!limit) {
      if (shifts[i] == 0) break;
      limit = std::max(report.width, line[i].to);
    }
    shifts[i] -= std::max(0, line[i].to + shifts[i] - *limit);
    limit = line[i].from + shifts[i] - 1;
  }
  return shifts;
}

void PutOnPage(TagRepInfo& report, const TagRepColumn& column, const ReportValue& value,
               const Placed& placed, int shift, const TagHotLink& lineLink) {
  const Picture picture = PictureOf(column);
  // Every value keeps the blanks of its format, which say where it stands: "%-12.2f" from the
  // column's start, "%12.2f" to its end.
  const std::string_view text = placed.text;
  const int width =
      IsFigure(value) && picture.width > 0 ? picture.width : static_cast<int>(text.size());
  const TagHotLink& link = !report.hotLinks        ? kNoLink
                           : value.link != nullptr ? *value.link
                                                   : lineLink;
  ReportEngineText(report, std::max(column.column, 0) + value.indent + shift, report.currentLine,
                   text, width, AlignOnPage(column, picture, value), link);
}

void PutInFile(TagRepInfo& report, const TagRepColumn& column, const ReportValue& value,
               const Placed& placed, int shift) {
  ReportDiskFile& file = *report.state->diskFile;
  const Picture picture = PictureOf(column);
  if (ReportIsSheetFile(report)) {
    // Amounts and counts are numbers there; a quantity keeps its form of measures and parts.
    const bool number = value.kind == Kind::kInteger || value.kind == Kind::kAmount;
    const std::string text = FormatValue(column, picture, value);
    file.AddCell(IsShown(value) ? TrimView(text) : std::string_view(), number && IsShown(value));
  } else if (ReportIsDataFile(report)) {
    const bool quoted = value.kind == Kind::kText || value.kind == Kind::kDate;
    const std::string text = FormatValue(column, picture, value);
    file.AddField(TrimView(text, quoted ? Trim::kRight : Trim::kBoth), quoted);
  } else if (IsShown(value) && placed.from < placed.to) {
    // Only the characters: the blanks of a value never cover what stands before it.
    const std::string_view text =
        std::string_view(placed.text).substr(placed.from - placed.start, placed.to - placed.from);
    file.Put(std::max(placed.from + shift, 0), text);
  }
}

// The values of a line for a workbook, at their places on the line.
std::vector<ReportSheetExport::Cell> SheetCells(const TagRepInfo& report, ReportColumns columns,
                                                ReportRow row) {
  std::vector<ReportSheetExport::Cell> cells;
  for (size_t i = 0; i < std::min(columns.size(), row.size()); ++i) {
    const TagRepColumn& column = columns[i];
    const ReportValue& value = row[i];
    if (column.hidden || !IsShown(value)) continue;
    const Picture picture = PictureOf(column);
    std::string text = std::string(TrimView(FormatForReading(column, picture, value)));
    if (value.kind == Kind::kText && picture.maxLength > 0)
      text.resize(std::min<size_t>(text.size(), picture.maxLength));
    const bool right = IsFigure(value) || value.kind == Kind::kDate;
    const int length = static_cast<int>(text.size());
    const int position = column.column == kCentred || column.column == kRightEdge
                             ? column.column
                             : StartOf(report, column.column, length) + value.indent;
    cells.push_back(
        {std::move(text), position, right ? Align::kRight : AlignOfPadding(column, picture)});
  }
  return cells;
}

// Under every column, or with a row under those whose values it shows.
void Underline(TagRepInfo& report, ReportColumns columns, const ReportRow* row, int newLines,
               char fill) {
  if (!IsPrinting(report) || ReportIsDataFile(report)) return;
  if (ReportSheetExport* sheet = SheetExportOf(report)) {
    std::vector<int> positions;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].hidden || (row != nullptr && (i >= row->size() || !IsShown((*row)[i]))))
        continue;
      positions.push_back(std::max(columns[i].column, 0));
    }
    (void)sheet->Underline(positions, fill);
    return ReportNewLines(report, newLines);
  }
  if (ReportIsExportMode(report, ExportMode::kLinkedHtml)) {
    const bool heading =
        report.font == TagRepFont::kHeading || report.font == TagRepFont::kWideHeading;
    return ReportNewLines(report, heading ? newLines - 1 : newLines);
  }
  for (size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].hidden || (row != nullptr && (i >= row->size() || !IsShown((*row)[i]))))
      continue;
    const int width = ReportColumnWidth(columns[i]);
    const int start = StartOf(report, columns[i].column, width);
    if (start + width >= ReportDiskFile::kLineLimit) break;
    if (report.state->diskFile) {
      report.state->diskFile->Put(start, std::string(width, fill));
    } else {
      ReportEngineLine(report, start, width, fill);
    }
  }
  ReportNewLines(report, newLines);
}

bool StopWanted(bool ask) {
  if (!ZqFxCheckCommit(RecMgrCommitIfDue())) return true;
  return ZqFxPollEscape() && (!ask || MsgConfirm(Msg::kAskStopReport));
}

}  // namespace

int ReportColumnWidth(const TagRepColumn& column) {
  return column.width > 0 ? column.width : ZqFxFormatWidth(column.format);
}

void ReportWriteColumns(TagRepInfo& report, ReportColumns columns, ReportRow row, int newLines,
                        const TagHotLink& lineLink) {
  if (!IsPrinting(report)) return;
  if (ReportSheetExport* sheet = SheetExportOf(report)) {
    sheet->WriteLine(SheetCells(report, columns, row));
    return ReportNewLines(report, newLines);
  }
  const bool bodyFont = report.font == TagRepFont::kBody || report.font == TagRepFont::kWideBody;
  if (ReportIsDataFile(report) && !bodyFont) return;
  // The caller may have changed the context's font by hand.
  ReportSetFont(report, report.font);
  if (report.maskPrinting) return Underline(report, columns, &row, newLines, kMaskFill);

  std::vector<Placed> line;
  for (size_t i = 0; i < std::min(columns.size(), row.size()); ++i) {
    if (columns[i].hidden || row[i].kind == Kind::kHidden) continue;
    line.push_back(IsShown(row[i]) ? PlaceOf(report, i, columns[i], row[i]) : Placed{.index = i});
  }
  const std::vector<int> shifts = Shifts(report, line);
  for (size_t i = 0; i < line.size(); ++i) {
    const size_t at = line[i].index;
    if (report.state->diskFile) {
      PutInFile(report, columns[at], row[at], line[i], shifts[i]);
    } else if (IsShown(row[at])) {
      PutOnPage(report, columns[at], row[at], line[i], shifts[i], lineLink);
    }
  }
  ReportNewLines(report, newLines);
}

// Headings are texts in their own columns: a text or number format pads them as it pads a value,
// and any other stands for a text of its width.
void ReportWriteHeadings(TagRepInfo& report, ReportColumns columns, int newLines) {
  std::vector<TagRepColumn> places;
  std::vector<ReportValue> upper;
  std::vector<ReportValue> lower;
  for (const TagRepColumn& column : columns) {
    const Picture picture = PictureOf(column);
    const bool pads = picture.kind == PictureKind::kText || picture.numeric();
    places.push_back({.column = column.column,
                      .format = pads ? column.format : std::string_view(),
                      .width = ReportColumnWidth(column),
                      .align = column.align,
                      .hidden = column.hidden});
    const size_t split = column.heading.find('\n');
    const bool twoLines = split != std::string_view::npos;
    upper.push_back(BlankUnless(twoLines, column.heading.substr(0, split)));
    lower.push_back(
        BlankUnless(!column.heading.empty(), column.heading.substr(twoLines ? split + 1 : 0)));
  }
  if (std::any_of(upper.begin(), upper.end(), IsShown)) ReportWriteColumns(report, places, upper);
  ReportWriteColumns(report, places, lower, newLines);
}

void ReportUnderlineColumns(TagRepInfo& report, ReportColumns columns, int newLines, char fill) {
  Underline(report, columns, nullptr, newLines, fill);
}

void ReportUnderlineRow(TagRepInfo& report, ReportColumns columns, ReportRow row, int newLines,
                        char fill) {
  Underline(report, columns, &row, newLines, fill);
}

void ReportWriteField(TagRepInfo& report, int column, std::string_view text, int width, Align align,
                      int newLines) {
  const TagRepColumn field[] = {{.column = column, .width = width, .align = align}};
  ReportWriteColumns(report, field, {text}, newLines);
}

void ReportWriteText(TagRepInfo& report, std::string_view text, int column, int newLines) {
  if (ReportIsDataFile(report)) return;
  ReportWriteField(report, column, text, static_cast<int>(text.size()), Align::kLeft, newLines);
}

void ReportWriteWords(TagRepInfo& report, std::string_view text, int startColumn, int newLines,
                      char separator) {
  for (size_t start = text.find_first_not_of(' '); start < text.size();) {
    const size_t end = std::min(text.find(separator, start), text.size());
    const int length = static_cast<int>(end - start);
    if (length > 0) {
      ReportWriteField(report, startColumn + static_cast<int>(start), text.substr(start, length),
                       length, Align::kLeft, 0);
    }
    start = text.find_first_not_of(' ', end + 1);
  }
  ReportNewLines(report, newLines);
}

void ReportWriteDashes(TagRepInfo& report, int count, int newLines) {
  ReportWriteText(report, std::string(std::clamp(count, 0, kMostDashes), '-'), 0, newLines);
}

void ReportNewLines(TagRepInfo& report, int count) {
  if (!IsPrinting(report) || count < 1) return;
  report.currentLine += report.state->diskFile ? report.state->diskFile->EndLines(count) : count;
}

void ReportNewPage(TagRepInfo& report) {
  if (QltReportEngine* engine = EngineOf(report)) {
    engine->NewPage();
  } else if (ReportSheetExport* sheet = SheetExportOf(report)) {
    sheet->NewPage();
  } else if (IsPrinting(report)) {
    report.state->diskFile->EndPage();
  }
  if (report.isOpen() && report.state->indicator) report.state->indicator->Step();
  report.currentLine = 0;
  ++report.pageNumber;
}

bool ReportCheckBreak() { return StopWanted(true); }

bool ReportCheckBreakInfo(const TagRepInfo& report) {
  if (report.isOpen() && report.state->indicator) report.state->indicator->Step();
  return report.stopped || StopWanted(!ReportIsExportMode(report, ExportMode::kLinkedHtml));
}
