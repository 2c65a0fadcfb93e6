// Labels across and down a sheet of label stock, printed from a small layout file.
//
//   TagLabelStock stock = defaults.stocks[LabelKind::kCustVend];
//   LabelRows rows;
//   if (!LabelRowsAlloc(rows, stock)) return;
//   LabelSetupLayout(report, layoutName, stock);
//   ...for each label: LabelPutText(report, rows, text, line, stock) for its lines 1 and on,
//   then the next place across, LabelRowsEnd once a row is whole, and LabelPageBreak when the
//   rows of a page are used up. The run ends with LabelRowsEnd, for a row left part full.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/records/label_defaults.h"
#include "base/include/report.h"
#include "platform/framework/hook.h"
#include "platform/recmgr/status.h"

class SettingsFile;

// The stocks that the program knows, by key.
struct LabelStockRow {
  char hotLetter;
  std::string_view text;
  int key;
};
std::span<const LabelStockRow> LabelStockList();
// "Standard Label", ... for a choice field, in the order of their keys.
std::vector<std::string> LabelStockChoices();
inline constexpr int kFirstLaserStock = 4;

// Cleared, then set up for the standard label.
void LabelEntryInit(TagLabelStock& entry);
// Takes the stock's geometry; a key the program does not know sets only the key.
void LabelStockLookup(TagLabelStock& entry, int key);

// Creates the record, with the standard label in every entry, when the company has none, and in
// place of one of an earlier, longer form. Failures are shown.
Status LabelDefaultsRead(SettingsFile& general, TagLabelDefaults& record);
// Saves `edited` as the stock of `kind`, over the defaults as other stations left them, and it
// becomes what was `read`. Gives nothing on success. When another station has changed that stock
// since it was read, nothing is saved, that is said (80), and `read` and `edited` take theirs: the
// form is to start over. Any other failure is said too.
std::optional<Hook> LabelStockSave(SettingsFile& general, LabelKind kind, TagLabelStock& read,
                                   TagLabelStock& edited);
Status LabelDefaultsDelete(SettingsFile& general);

// The lines per label, width and print mode that a layout file asks for.
void LabelLayoutMeasure(TagLabelStock& entry, std::span<const std::string> layoutLines);
// Measures the layout files of the document product, shipping, product and customer or vendor
// labels into the first four entries. A missing layout, which has been said, ends the measuring of
// the first three and gives false; one that cannot be read keeps its entry as it was.
bool LabelLayoutsMeasure(TagLabelDefaults& record);

const LabelColumns& LabelColumnsOf(const TagLabelStock& entry);
// The first column of the current label across.
int LabelColumnOf(const TagLabelStock& entry);

// One text row for each line of a label, as wide as all the labels across.
struct LabelRows {
  std::vector<std::string> lines;
};
// False when the rows would be too wide to print, which has been said.
[[nodiscard]] bool LabelRowsAlloc(LabelRows& rows, const TagLabelStock& entry);
void LabelRowsFree(LabelRows& rows);
void LabelRowsClear(LabelRows& rows);
// Line `line` from 1; nothing outside the rows.
std::string* LabelRowAt(LabelRows& rows, int line);

// Line `line` (from 1) of the current label: kept in its row and printed in its place.
void LabelPutText(TagRepInfo& report, LabelRows& rows, std::string_view text, int line,
                  const TagLabelStock& entry);
// Prints the rows, each from the left edge, and blanks them. False when they were empty.
bool LabelRowsFlush(TagRepInfo& report, LabelRows& rows);
// The current row of labels is done, or the run ends within it. A page took each line at its place
// already; a file, which cannot go back up a line, takes the row's lines now, at the row's height.
void LabelRowsEnd(TagRepInfo& report, LabelRows& rows, const TagLabelStock& entry);
// Starts a new page once the rows of this one are used up. True when it did.
bool LabelPageBreak(TagRepInfo& report, TagLabelStock& entry);
// Exact lines, and for the stocks fed by a tractor no top and bottom margins in the layout.
void LabelSetupLayout(TagRepInfo& report, std::string_view layoutName, const TagLabelStock& entry);

// A page of labels whose fields are runs of 'X', so that the stock can be lined up.
struct LabelJob {
  std::string layoutFile;  // in the company's folder
  std::string title;
  TagLabelStock entry;
};
void PrintLabelAlign(const LabelJob& job, const TagRepSetup& setup);
