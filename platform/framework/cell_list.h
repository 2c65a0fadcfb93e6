#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/window.h"

// The layout's `lines` grid as passive cells: one page of texts, which its owner fills and pages
// through. A Form over Section::kDetail edits the current row. Rows count from 0; a cell is named
// by the number of its detail field.
class CellList {
 public:
  explicit CellList(Window& window) : window_(window) {}

  // How many rows are on show; it changes when the user resizes the window (Form::onResize).
  int rowCount() const;
  void Clear();
  void ClearRow(int row);
  void SetCell(int row, int field, std::string_view text);
  std::string Cell(int row, int field) const;
  // Copies the detail fields that are not hidden into a row, and a row into the fields.
  void StoreRow(int row);
  void LoadRow(int row);

  // The row that a row form lies on.
  void SetCurrentRow(int row);
  // Which of all the lines are on show, for the scroll bar and for clicks. An owner that pages must
  // say so whenever the page changes.
  void SetExtent(int firstLine, int lineCount);
  // The line of a click that the cursor is on its way to, where a row form had better start.
  std::optional<int> ClickedLine() const;
  // Takes a field's whole column away.
  void HideColumn(int field, bool hide = true);

 private:
  Window& window_;
};
