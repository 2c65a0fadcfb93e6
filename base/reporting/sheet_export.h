// A report on its way into a workbook of the office library: a worksheet for each page, a cell for
// each value at the worksheet column that its place on the line falls in, and borders for
// underlines. Each step is one command of the block that the library is handed.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "base/include/office.h"
#include "base/include/report.h"

class ReportSheetExport {
 public:
  // Starts the workbook at the report's export path. Null after a failure, which has been shown.
  static std::unique_ptr<ReportSheetExport> Start(TagRepInfo& report);
  explicit ReportSheetExport(TagRepInfo& report) : report_(report) {}

  bool SetColumns(ReportColumns columns, int mode);
  std::optional<int> ColumnAt(int position) const;
  bool HeadingEnd(int row);
  bool End();
  // Closes the workbook, on the first worksheet. False when the library refused.
  bool Finish();

  // A value of a line, formatted as on paper.
  struct Cell {
    std::string text;
    int position = 0;  // or kCentred or kRightEdge
    Align align = Align::kLeft;
  };
  void WriteLine(std::span<const Cell> cells);
  // Under those positions. False when a border was refused.
  bool Underline(std::span<const int> positions, char fill);
  void NewPage();

 private:
  int32_t Send(int32_t command);
  void ClearLayout();
  void AddLayout(ReportColumns columns, int firstNumber);
  bool StartWorksheet();
  void FillFont(OfficeSheetFont& font, TagRepFont which) const;

  TagRepInfo& report_;
  OfficeSpreadsheetBlock block_{};
  TagRepFont bodyFont_ = TagRepFont::kBody;
};
