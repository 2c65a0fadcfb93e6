#include "platform/framework/cell_list.h"

#include <algorithm>

#include "platform/framework/model/window_state.h"

int CellList::rowCount() const { return window_.state().grid.rowCount(); }

void CellList::Clear() {
  for (int row = 0; row < rowCount(); ++row) ClearRow(row);
}

void CellList::ClearRow(int row) {
  if (row < 0 || row >= rowCount()) return;
  for (auto& cell : window_.state().grid.cells[row]) cell.clear();
}

void CellList::SetCell(int row, int field, std::string_view text) {
  const Control& control = window_.state().At(Section::kDetail, field);
  if (row < 0 || row >= rowCount() || control.column < 0) return;
  window_.state().grid.cells[row][control.column] = ShownText(control, text);
}

std::string CellList::Cell(int row, int field) const {
  const Control& control = window_.state().At(Section::kDetail, field);
  if (row < 0 || row >= rowCount() || control.column < 0) return {};
  return window_.state().grid.cells[row][control.column];
}

void CellList::StoreRow(int row) { window_.state().StoreRow(row); }

void CellList::LoadRow(int row) {
  for (Control* control : window_.state().ControlsOf(Section::kDetail)) {
    ZqFxFieldSetText(*control, Cell(row, control->number));
  }
}

void CellList::SetCurrentRow(int row) {
  window_.state().grid.currentRow = std::clamp(row, 0, std::max(0, rowCount() - 1));
}

void CellList::SetExtent(int firstLine, int lineCount) {
  window_.state().grid.firstLine = firstLine;
  window_.state().grid.lineCount = lineCount;
}

std::optional<int> CellList::ClickedLine() const {
  const auto& errand = window_.state().errand;
  if (!errand || errand->target.section != Section::kDetail) return std::nullopt;
  return errand->target.row;
}

void CellList::HideColumn(int field, bool hide) {
  const int column = window_.state().At(Section::kDetail, field).column;
  if (column >= 0) window_.state().grid.hiddenColumns[column] = hide;
}
