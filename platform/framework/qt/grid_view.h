#pragma once

#include <QTableWidget>
#include <vector>

#include "platform/framework/qt/field_view.h"

class QScrollBar;

// The page of cells that the window's state holds, with the current field's editor over its cell.
class GridView : public QTableWidget {
 public:
  explicit GridView(WindowState& state);

  void AddEditor(FieldView& field);
  // The scroll bar to put beside the grid. It stands for all the lines, not for the page.
  QScrollBar* lineScrollBar() const { return scrollBar_; }
  // `current` is the detail field under the cursor, or null.
  void Refresh(const Control* current, bool cursorInGrid);

 protected:
  QSize sizeHint() const override { return minimumSizeHint(); }
  QSize minimumSizeHint() const override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent*) override {}
  void mouseDoubleClickEvent(QMouseEvent*) override {}
  void wheelEvent(QWheelEvent* event) override;

 private:
  const Control& HeadOf(int column) const;
  int NaturalWidth(int column) const;
  int RowHeight() const;
  void FitColumns();
  void FillCells(bool cursorInGrid);
  void PlaceEditor();
  void Post(Gesture gesture, int column, int row);

  WindowState& state_;
  std::vector<FieldView*> editors_;
  const Control* current_ = nullptr;
  QScrollBar* scrollBar_;
  int wheelRemainder_ = 0;
};
