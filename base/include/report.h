// Every report, form and label run prints through a TagRepInfo, whatever its destination.
//
//   TagRepInfo report({.wide = true, .firstPage = page, .output = selection.output});
//   if (!ReportOpen(report, "Trial Balance")) return;
//   PrintHeading(report);
//   for (const TagAccount& account : accounts.All()) {
//     if (ReportCheckBreakInfo(report)) break;
//     if (report.pageFull()) PrintHeading(report);
//     ReportWriteColumns(report, kColumns, {account.number, account.name, balance});
//   }
//
// The destructor closes the report, which is when its pages are shown, printed or exported; the
// last page needs no ending. Page breaks are the caller's. After a failure, which has been shown,
// `stopped` is set and nothing more prints. menus/reports/ledger/chart_of_accounts.cpp is a whole
// report to copy from.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/include/report_columns.h"
#include "platform/report_engine/setup.h"

enum class Destination : uint8_t { kScreen = 1, kPrinter = 2, kDiskFile = 3, kExportFile = 4 };
enum class FileKind : uint8_t {
  kText = 0,
  kDelimited = 1,
  kHtml = 2,
  // Worksheets: a row for each line, a cell for each value.
  kSheetXls = 3,
  kSheetXlsAlso = 4,  // the same ".XLS" file
  kSheetWk3 = 5,
  kSheetWkw = 6,
};
enum class ExportMode : uint8_t {
  kAny = 0,
  kSpreadsheet = 1,  // a workbook made by the office library, a worksheet for each page
  kHtml = 3,         // one long page that looks like the printed report
  kLinkedHtml = 4,   // asked for by an argument string: no page heading, no underlines
};

inline constexpr int kNormalReportWidth = 80;
inline constexpr int kWideReportWidth = 136;
inline constexpr int kFormLinesPerInch = 6;

struct ReportOptions {
  bool wide = false;
  int width = 0;  // 0 is 80 characters, or 136 when wide
  int firstPage = 1;
  // The "output" of an argument string. Blank changes nothing. Anything else is quiet and has no
  // indicator: a name with ".htm" gets linked HTML, any other text the screen.
  std::string output;
  bool headingPhone = false;

  bool quiet = false;  // no Report Layout dialog: print to `destination`
  bool noIndicator = false;
  Destination destination = Destination::kScreen;
  ExportMode exportMode = ExportMode::kAny;
  std::string exportPath;
  bool openAfter = false;  // hand the exported file to the desktop
  bool hotLinks = false;
  // The dialog offers the office library's workbook when the library is there. A report that
  // sets this tells the workbook its columns (ReportSheetColumns) and where its heading ends.
  bool offerSpreadsheet = false;

  int fixedLinesPerPage = 0;  // kFormLinesPerInch for forms and labels: positions are exact
  int copies = 0;             // 0 leaves it to the layout
  bool maskPrinting = false;  // every value prints as a run of 'X'
  std::span<const TagRepFont> fontList;  // those the dialog lets the user change; none: the usual
  std::function<void(const TagRepSetup&)> keyHandler;  // the dialog's F8, a test print
  bool keepAfterDamage = false;  // the message log, which is where damage is written down
};

struct ReportState;
struct TagAddress;

struct TagRepInfo : ReportOptions {
  explicit TagRepInfo(ReportOptions options = {});
  TagRepInfo(const TagRepInfo&) = delete;
  TagRepInfo& operator=(const TagRepInfo&) = delete;
  ~TagRepInfo();

  bool isOpen() const { return state != nullptr; }
  // Whether the page is used up once `reserve` more lines are counted.
  bool pageFull(int reserve = 0) const { return currentLine + reserve >= linesPerPage; }
  TagRepFont bodyFont() const { return wide ? TagRepFont::kWideBody : TagRepFont::kBody; }
  TagRepFont headingFont() const { return wide ? TagRepFont::kWideHeading : TagRepFont::kHeading; }

  TagRepSetup setup;  // read from the layout store unless it names a printer

  // Set by ReportOpen.
  int currentLine = 0;  // may be moved by hand, also upward
  int pageNumber = 1;
  int linesPerPage = 0;
  TagRepFont font = TagRepFont::kBody;
  FileKind fileKind = FileKind::kText;
  std::string filePath;
  char quoteChar = '"';
  char separatorChar = ',';
  bool headingStamp = true;  // the page heading has the date, time and page number
  bool stopped = false;
  bool discard = false;  // set it to close without showing or printing the pages

  std::unique_ptr<ReportState> state;  // private to base/reporting
};

// Asks where the report goes, unless it is quiet. False when cancelled or failed (and said so).
// The title also names the report's layout.
[[nodiscard]] bool ReportOpen(TagRepInfo& report, std::string_view title);
// For a caller with something to do afterwards. A closed context can be opened again.
void ReportClose(TagRepInfo& report);
// A report that is open when a damaged file is reported shows, prints and exports nothing when it
// closes: what it read may be wrong or incomplete. The error box calls it.
void ReportNoteDamage();

bool ReportIsExportFile(const TagRepInfo& report);
bool ReportIsExportMode(const TagRepInfo& report, ExportMode mode);
// A delimited or worksheet file: it takes only rows printed in a body font.
bool ReportIsDataFile(const TagRepInfo& report);
bool ReportIsSheetFile(const TagRepInfo& report);

// The office library's workbook (ExportMode::kSpreadsheet).
bool ReportIsSheetExport(const TagRepInfo& report);
// The worksheet's columns, which also lie under the values of every later line. Mode 1 is an even
// grid, which the workbook starts with; mode 2 takes `columns`, hidden ones too, and mode 3 adds
// them after the present ones. False for any other mode and when the library refused.
enum SheetColumnsMode { kSheetGrid = 1, kSheetColumns = 2, kSheetMoreColumns = 3 };
bool ReportSheetColumns(TagRepInfo& report, ReportColumns columns, int mode);
// The worksheet column of a position on the line; nothing when the layout has none.
std::optional<int> ReportSheetColumnAt(const TagRepInfo& report, int position);
// The page heading ends at that row (the current line + 1), which the library may keep apart.
bool ReportSheetHeadingEnd(TagRepInfo& report, int row);
bool ReportSheetEnd(TagRepInfo& report);
// A page heading of a report that offers the workbook, in a workbook and nowhere else: before it
// the worksheet takes `columns` (kSheetColumns), and after it the heading ends below the current
// line.
void ReportSheetHeadingColumns(TagRepInfo& report, ReportColumns columns);
void ReportSheetHeadingDone(TagRepInfo& report);

// Lines. Each writer prints on the current line and then ends `newLines` lines.

// `lineLink` serves the values that have no link of their own.
void ReportWriteColumns(TagRepInfo& report, ReportColumns columns, ReportRow row, int newLines = 1,
                        const TagHotLink& lineLink = {});
// The columns' headings, on one line or two, each as its column's format and alignment set it.
void ReportWriteHeadings(TagRepInfo& report, ReportColumns columns, int newLines = 1);
// `fill` is '-', '=' or 'X'. With a row, only under the values that it shows.
void ReportUnderlineColumns(TagRepInfo& report, ReportColumns columns, int newLines = 1,
                            char fill = '-');
void ReportUnderlineRow(TagRepInfo& report, ReportColumns columns, ReportRow row, int newLines = 1,
                        char fill = '-');
// `column` may be kCentred or kRightEdge. Nothing at all in a data file.
void ReportWriteText(TagRepInfo& report, std::string_view text, int column, int newLines = 1);
void ReportWriteField(TagRepInfo& report, int column, std::string_view text, int width, Align align,
                      int newLines = 1);
// Each piece between separators at its own place, so that the pieces keep to the grid.
void ReportWriteWords(TagRepInfo& report, std::string_view text, int startColumn, int newLines = 1,
                      char separator = ' ');
void ReportWriteDashes(TagRepInfo& report, int count, int newLines = 1);
void ReportNewLines(TagRepInfo& report, int count = 1);
void ReportNewPage(TagRepInfo& report);

// Straight onto the page, wherever the current line is. Disk files get nothing of these.
void ReportEngineText(TagRepInfo& report, int column, int line, std::string_view text, int width,
                      Align align = Align::kLeft, const TagHotLink& link = kNoLink);
// `weight` is in quarters of a point.
void ReportDrawLine(TagRepInfo& report, int fromColumn, int fromLine, int toColumn, int toLine,
                    int weight = 2);

// Call once for each record: true when the user pressed Esc and wants to stop. Linked HTML stops
// without the question.
[[nodiscard]] bool ReportCheckBreak();
[[nodiscard]] bool ReportCheckBreakInfo(const TagRepInfo& report);

// Headings and fonts.

// The company, date, time and page number, and an empty line. With `halfWidth` it is laid out on
// a line of twice that many characters.
void ReportPageHeading(TagRepInfo& report, int halfWidth = 0);
// As a column of ReportWritePageNo: nine characters short of the right edge.
inline constexpr int kNearRightEdge = -1;
void ReportWriteDate(TagRepInfo& report, int column, int newLines = 1);
void ReportWriteTime(TagRepInfo& report, int column, int newLines = 1);
void ReportWritePageNo(TagRepInfo& report, int column, int newLines = 1);

void ReportSetFont(TagRepInfo& report, TagRepFont font);
void ReportToggleWidth(TagRepInfo& report);

// Lines in a font of their own; the end gives their number and brings the former font back. Blocks
// do not nest, and in a disk file they leave the font alone.
void ReportBlockBegin(TagRepInfo& report, TagRepFont font);
int ReportBlockEnd(TagRepInfo& report);

// A block that lasts to the end of the scope.
class [[nodiscard]] ReportBlock {
 public:
  ReportBlock(TagRepInfo& report, TagRepFont font) : report_(report) {
    ReportBlockBegin(report, font);
  }
  ReportBlock(const ReportBlock&) = delete;
  ~ReportBlock() { ReportBlockEnd(report_); }

 private:
  TagRepInfo& report_;
};

// The end of a range as typed; empty for "FIRST" and "LAST", which leave it open.
[[nodiscard]] std::string ReportClearFirstLast(std::string_view text);

// "city state zip", without the '-' of a zip code that has no extension.
std::string ReportCityStateZip(const TagAddress& address);
// The block for printing: its lines that are not blank, from the top, and then the city line.
[[nodiscard]] TagAddress ReportAddressLines(const TagAddress& address);

// Printers and layouts.

void ReportEditDefaultPrinter(std::string_view baseFolder, std::string_view userId,
                              std::string_view layoutName = kGenericLayout);
std::string ReportDefaultPrinterName();
std::string ReportPrinterPort(std::string_view printerName);

struct LayoutParts {
  bool leftMargin = false;
  bool topMargin = false;
  bool rightMargin = false;
  bool bottomMargin = false;
  bool orientation = false;
  bool customWidth = false;
  bool customHeight = false;
  bool copies = false;
};
// Copies parts of the report's setup into the station's stored layout. False when none is stored
// or the user has arranged that layout.
bool ReportUpdateLayoutSetup(const TagRepInfo& report, std::string_view layoutName,
                             LayoutParts parts);
