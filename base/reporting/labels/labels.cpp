#include "base/include/labels.h"

#include <algorithm>

#include "base/include/form_formats.h"
#include "base/include/form_printing.h"
#include "base/include/messages.h"
#include "base/include/settings.h"
#include "base/include/settings_replace.h"
#include "messages/common.h"
#include "messages/reports.h"

namespace {

struct StockGeometry {
  LabelStockRow row;
  int across;
  int down;
  int topLines;
  int linesPerLabel;
  int linesBetweenRows;
  int normal[3];  // left margin, width, gap
  int condensed[3];
};

// In characters and lines.
constexpr StockGeometry kStocks[] = {
    {{'S', "Standard Label", 0}, 1, 6, 1, 6, 0, {1, 32, 1}, {1, 54, 1}},
    {{'4', "Avery 4010 Dot Matrix", 1}, 1, 12, 1, 6, 0, {1, 32, 1}, {1, 54, 1}},
    {{'D', "Avery 4011 Dot Matrix", 2}, 1, 8, 1, 9, 0, {1, 38, 1}, {1, 62, 1}},
    {{'M', "Avery 4144 Dot Matrix", 3}, 3, 12, 1, 6, 0, {4, 23, 3}, {6, 40, 4}},
    {{'5', "Avery 5160 Laser", 4}, 3, 10, 1, 6, 0, {2, 23, 5}, {2, 40, 6}},
    {{'L', "Avery 5161 Laser", 5}, 2, 10, 1, 6, 0, {2, 38, 3}, {3, 63, 6}},
    {{'2', "Avery 5162 Laser", 6}, 2, 7, 3, 8, 0, {2, 38, 3}, {3, 63, 6}},
};
constexpr LabelStockRow kStockRows[] = {kStocks[0].row, kStocks[1].row, kStocks[2].row,
                                        kStocks[3].row, kStocks[4].row, kStocks[5].row,
                                        kStocks[6].row};

// A printed line holds no more.
constexpr int kWidestRow = 320;
constexpr std::string_view kCondensedMarker = "{COND}";
constexpr std::string_view kNormalMarker = "{NORM}";
constexpr FormatSlot kMeasuredSlots[] = {FormatSlot::kDocumentProductLabel,
                                         FormatSlot::kShippingLabel, FormatSlot::kProductLabel,
                                         FormatSlot::kCustVendLabel};
constexpr TagRepFont kLabelFonts[] = {TagRepFont::kWideBody, TagRepFont::kBody};

void SetColumns(LabelColumns& columns, const int (&values)[3]) {
  columns.leftMargin = static_cast<int16_t>(values[0]);
  columns.width = static_cast<int16_t>(values[1]);
  columns.gap = static_cast<int16_t>(values[2]);
}

int PitchOf(const LabelColumns& columns) { return columns.width + columns.gap; }

int RowWidth(const TagLabelStock& entry) {
  const LabelColumns& columns = LabelColumnsOf(entry);
  const int margin = std::max<int>(columns.leftMargin, 2);
  return entry.across * PitchOf(columns) + margin - 1 - columns.gap + 1;
}

bool IsMarkerLine(const std::string& line) {
  return line.find(kCondensedMarker) != line.npos || line.find(kNormalMarker) != line.npos;
}

// The text of a layout line as the alignment sheet shows it: each field a run of 'X'.
std::string Masked(std::string line) {
  bool inField = false;
  for (char& character : line) {
    const bool closes = character == '}';
    inField |= character == '{';
    if (inField) character = 'X';
    inField &= !closes;
  }
  return line;
}

}  // namespace

std::span<const LabelStockRow> LabelStockList() { return kStockRows; }

std::vector<std::string> LabelStockChoices() {
  std::vector<std::string> choices;
  for (const LabelStockRow& row : kStockRows) choices.emplace_back(row.text);
  return choices;
}

void LabelEntryInit(TagLabelStock& entry) {
  entry = {};
  LabelStockLookup(entry, 0);
}

void LabelStockLookup(TagLabelStock& entry, int key) {
  entry.stockKey = static_cast<int16_t>(key);
  const auto stock = std::ranges::find(kStocks, key, [](const auto& s) { return s.row.key; });
  if (stock == std::end(kStocks)) return;
  entry.across = static_cast<int16_t>(stock->across);
  entry.down = static_cast<int16_t>(stock->down);
  entry.topLines = static_cast<int16_t>(stock->topLines);
  entry.linesPerLabel = static_cast<int16_t>(stock->linesPerLabel);
  entry.linesBetweenRows = static_cast<int16_t>(stock->linesBetweenRows);
  SetColumns(entry.normal, stock->normal);
  SetColumns(entry.condensed, stock->condensed);
}

Status LabelDefaultsDelete(SettingsFile& general) {
  // Read whole, whatever its length, to stand on it.
  std::vector<std::byte> stored(4096);
  const Outcome read = general.Get(Operation::kGetEqual, TagLabelDefaults::kKey, stored);
  if (!read) return Reported(read);
  return Reported(general.Delete());
}

Status LabelDefaultsRead(SettingsFile& general, TagLabelDefaults& record) {
  Outcome read = general.Get(Operation::kGetEqual, TagLabelDefaults::kKey, BytesOf(record));
  if (read) return Status::kOk;
  bool missing = read.missing();
  if (read.status() == Status::kBufferTooShort) {
    if (const Status deleted = LabelDefaultsDelete(general); deleted != Status::kOk) return deleted;
    missing = true;
  }
  record = {};
  for (TagLabelStock& entry : record.stocks) LabelEntryInit(entry);
  if (!missing) return Reported(read);
  if (const Outcome inserted = general.Write(Operation::kInsert, BytesOf(record)); !inserted) {
    return Reported(inserted);
  }
  return Reported(general.Get(Operation::kGetEqual, TagLabelDefaults::kKey, BytesOf(record)));
}

std::optional<Hook> LabelStockSave(SettingsFile& general, LabelKind kind, TagLabelStock& read,
                                   TagLabelStock& edited) {
  const auto stockOf = [kind](TagLabelDefaults& defaults) -> TagLabelStock& {
    return defaults.stocks[kind];
  };
  const auto failed =
      SettingsReplacePart<TagLabelDefaults>(general, stockOf, SettingsEdit{read, edited});
  if (!failed) {
    read = edited;
  } else if (TagLabelDefaults theirs;
             *failed == Hook::kStartOver && LabelDefaultsRead(general, theirs) == Status::kOk) {
    read = edited = stockOf(theirs);
  }
  return failed;
}

void LabelLayoutMeasure(TagLabelStock& entry, std::span<const std::string> layoutLines) {
  int count = 0;
  int widest = 0;
  std::string_view marker;
  for (const std::string& line : layoutLines) {
    ++count;
    widest = std::max(widest, static_cast<int>(line.size()));
    if (!marker.empty() || !IsMarkerLine(line)) continue;
    marker = line.find(kCondensedMarker) != line.npos ? kCondensedMarker : kNormalMarker;
  }
  if (!marker.empty()) --count;  // the marker's line is no line of the label
  if (count != 0) entry.linesPerLabel = static_cast<int16_t>(count);
  if (widest != 0) entry.normal.width = entry.condensed.width = static_cast<int16_t>(widest);
  if (!marker.empty()) entry.isCondensed = marker == kCondensedMarker ? 1 : 0;
}

bool LabelLayoutsMeasure(TagLabelDefaults& record) {
  const auto formats = FormFormatRead();
  if (!formats) return false;
  bool allFound = true;
  for (size_t i = 0; i < std::size(kMeasuredSlots); ++i) {
    // A missing layout ends the measuring of the document, shipping and product labels; the
    // customer and vendor labels are measured all the same. A layout that cannot be read keeps
    // the measures it had.
    const FormatSlot slot = kMeasuredSlots[i];
    if (!allFound && slot != FormatSlot::kCustVendLabel) continue;
    const auto name = FormFormatFileName(slot, *formats);
    if (!name) continue;
    const auto lines = FormLayoutLoad(*name);
    if (lines.status() == Status::kFileNotFound) {
      MsgShow(Msg::kOutOfMemory);
      allFound = false;
    }
    if (lines) LabelLayoutMeasure(record.stocks[static_cast<LabelKind>(i)], *lines);
  }
  return allFound;
}

const LabelColumns& LabelColumnsOf(const TagLabelStock& entry) {
  return entry.isCondensed != 0 ? entry.condensed : entry.normal;
}

int LabelColumnOf(const TagLabelStock& entry) {
  const LabelColumns& columns = LabelColumnsOf(entry);
  return std::max(0, columns.leftMargin - 1 + (entry.currentAcross - 1) * PitchOf(columns));
}

bool LabelRowsAlloc(LabelRows& rows, const TagLabelStock& entry) {
  const int width = RowWidth(entry);
  if (width >= kWidestRow) {
    MsgShow(Msg::kLabelsTooWide);
    return false;
  }
  rows.lines.assign(std::max<int>(entry.linesPerLabel, 0), std::string(width, ' '));
  return true;
}

void LabelRowsFree(LabelRows& rows) { rows.lines.clear(); }

void LabelRowsClear(LabelRows& rows) {
  for (std::string& row : rows.lines) std::ranges::fill(row, ' ');
}

std::string* LabelRowAt(LabelRows& rows, int line) {
  if (line < 1 || line > static_cast<int>(rows.lines.size())) return nullptr;
  return &rows.lines[line - 1];
}

namespace {

// A file takes its lines one after the other, so it takes a row of labels once the row is whole.
bool TakesRowsWhole(const TagRepInfo& report) {
  return report.destination == Destination::kDiskFile;
}

bool RowsAreEmpty(const LabelRows& rows) {
  return std::ranges::all_of(
      rows.lines, [](const std::string& row) { return row.find_first_not_of(' ') == row.npos; });
}

// From the top of the page: past the rows above, the lines between them and the top lines.
int LineOnPage(const TagLabelStock& entry, int line) {
  const int pitch = entry.linesPerLabel + entry.linesBetweenRows;
  const int top = entry.down > 1 ? entry.topLines - 1 : 0;
  return line + (entry.currentRow - 1) * pitch + top;
}

}  // namespace

void LabelPutText(TagRepInfo& report, LabelRows& rows, std::string_view text, int line,
                  const TagLabelStock& entry) {
  std::string* row = LabelRowAt(rows, line);
  if (row == nullptr) return;
  const int column = LabelColumnOf(entry);
  const size_t room = row->size() > static_cast<size_t>(column) ? row->size() - column : 0;
  text = text.substr(0, std::min<size_t>(std::max<int>(LabelColumnsOf(entry).width, 0), room));
  row->replace(column, text.size(), text);
  if (TakesRowsWhole(report)) return;

  report.currentLine = LineOnPage(entry, line);
  if (text.empty()) return;
  const TagRepColumn place[] = {{.column = column, .format = "%s"}};
  ReportWriteColumns(report, place, {text});
}

bool LabelRowsFlush(TagRepInfo& report, LabelRows& rows) {
  if (RowsAreEmpty(rows)) return false;
  constexpr TagRepColumn kRow[] = {{.column = 0, .format = "%s"}};
  for (const std::string& row : rows.lines) ReportWriteColumns(report, kRow, {row});
  LabelRowsClear(rows);
  return true;
}

void LabelRowsEnd(TagRepInfo& report, LabelRows& rows, const TagLabelStock& entry) {
  if (!TakesRowsWhole(report)) return LabelRowsClear(rows);
  if (RowsAreEmpty(rows)) return;
  ReportNewLines(report, LineOnPage(entry, 1) - report.currentLine);
  LabelRowsFlush(report, rows);
}

bool LabelPageBreak(TagRepInfo& report, TagLabelStock& entry) {
  if (*entry.currentRow <= *entry.down) return false;
  ReportNewPage(report);
  if (entry.down > 1) ReportNewLines(report, entry.topLines - 1);
  entry.currentRow = 1;
  return true;
}

void LabelSetupLayout(TagRepInfo& report, std::string_view layoutName, const TagLabelStock& entry) {
  report.fixedLinesPerPage = kFormLinesPerInch;
  if (entry.stockKey >= kFirstLaserStock) return;
  // The tractor holds the sheet: a margin above or below would shift every label.
  report.setup.margins.top = 0;
  report.setup.margins.bottom = 0;
  ReportUpdateLayoutSetup(report, layoutName, {.topMargin = true, .bottomMargin = true});
}

void PrintLabelAlign(const LabelJob& job, const TagRepSetup& setup) {
  TagLabelStock entry = job.entry;
  TagRepInfo report({.wide = entry.isCondensed != 0,
                     .quiet = true,
                     .noIndicator = true,
                     .destination = Destination::kPrinter,
                     .fixedLinesPerPage = kFormLinesPerInch,
                     .fontList = kLabelFonts});
  report.setup = setup;
  auto lines = FormLayoutRead(job.layoutFile, Msg::kOutOfMemory);
  if (lines) std::erase_if(*lines, IsMarkerLine);
  LabelRows rows;
  if (!lines || !LabelRowsAlloc(rows, entry) || !ReportOpen(report, job.title)) return;
  for (int16_t row = 1; row <= entry.down; ++row) {
    entry.currentRow = row;
    for (int16_t across = 1; across <= entry.across; ++across) {
      entry.currentAcross = across;
      for (int line = 1; line <= entry.linesPerLabel; ++line) {
        if (ReportCheckBreakInfo(report)) break;
        const size_t index = line - 1;
        const bool given = index < lines->size() && !(*lines)[index].empty();
        LabelPutText(report, rows, given ? Masked((*lines)[index]) : " ", line, entry);
      }
    }
    LabelRowsClear(rows);
  }
}
