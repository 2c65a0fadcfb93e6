#include "platform/framework/qt/grid_view.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>

#include "platform/framework/qt/dialog.h"

namespace {

constexpr int kRowPadding = 8;
constexpr int kHeadingPadding = 16;

Qt::Alignment AlignmentOf(const Control& control) {
  return Qt::AlignVCenter | (control.picture.numeric() ? Qt::AlignRight : Qt::AlignLeft);
}

}  // namespace

GridView::GridView(WindowState& state)
    : QTableWidget(state.grid.rowCount(), state.layout.columnCount),
      state_(state),
      scrollBar_(new QScrollBar(Qt::Vertical)) {
  setAccessibleName("Lines");
  setFocusPolicy(Qt::NoFocus);
  setEditTriggers(NoEditTriggers);
  setSelectionMode(NoSelection);
  setAlternatingRowColors(true);
  setWordWrap(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
  verticalHeader()->hide();
  verticalHeader()->setMinimumSectionSize(RowHeight());
  verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setSectionsClickable(false);
  for (int column = 0; column < columnCount(); ++column) {
    setHorizontalHeaderItem(column, new QTableWidgetItem);
  }
  connect(scrollBar_, &QScrollBar::actionTriggered, this, [this] {
    Post(Gesture::kScroll, 0, scrollBar_->sliderPosition() - scrollBar_->value());
  });
}

void GridView::AddEditor(FieldView& field) {
  field.widget()->setParent(viewport());
  field.widget()->setAutoFillBackground(true);
  field.widget()->hide();
  editors_.push_back(&field);
}

void GridView::Refresh(const Control* current, bool cursorInGrid) {
  current_ = current;
  const Grid& grid = state_.grid;
  for (int column = 0; column < columnCount(); ++column) {
    horizontalHeaderItem(column)->setText(ToQt(HeadOf(column).label));
    horizontalHeaderItem(column)->setTextAlignment(AlignmentOf(HeadOf(column)));
    setColumnHidden(column, grid.hiddenColumns[column]);
  }
  scrollBar_->setRange(0, std::max(0, grid.lineCount - grid.rowCount()));
  scrollBar_->setPageStep(grid.rowCount());
  if (!scrollBar_->isSliderDown()) scrollBar_->setValue(grid.firstLine);
  scrollBar_->setHidden(scrollBar_->maximum() == 0);

  FillCells(cursorInGrid);
  updateGeometry();
  FitColumns();
  PlaceEditor();
}

void GridView::FillCells(bool cursorInGrid) {
  const Grid& grid = state_.grid;
  QColor tint = palette().color(QPalette::Active, QPalette::Highlight);
  tint.setAlpha(40);
  setRowCount(grid.rowCount());
  setProperty("currentRow", cursorInGrid ? grid.currentRow : -1);
  for (int row = 0; row < rowCount(); ++row) {
    // The current row shows the fields, which may not have been stored yet.
    const bool isCurrent = cursorInGrid && row == grid.currentRow;
    for (int column = 0; column < columnCount(); ++column) {
      if (!item(row, column)) setItem(row, column, new QTableWidgetItem);
      const Control* field = state_.ControlOfColumn(column);
      const std::string live = isCurrent && field ? ShownText(*field) : "";
      item(row, column)->setText(ToQt(isCurrent ? live : grid.cells[row][column]));
      item(row, column)->setTextAlignment(AlignmentOf(HeadOf(column)));
      item(row, column)->setBackground(isCurrent ? QBrush(tint) : QBrush());
    }
  }
}

// Of the controls that share a column, the first gives it its heading.
const Control& GridView::HeadOf(int column) const {
  const auto isHead = [column](const FieldView* field) {
    return field->control().column == column;
  };
  return (*std::find_if(editors_.begin(), editors_.end(), isHead))->control();
}

int GridView::NaturalWidth(int column) const {
  if (state_.grid.hiddenColumns[column]) return 0;
  int width = fontMetrics().horizontalAdvance(ToQt(HeadOf(column).label)) + kHeadingPadding;
  for (const FieldView* field : editors_) {
    const Control& control = field->control();
    if (control.column != column) continue;
    width = std::max(width, control.isChoice() ? field->widget()->sizeHint().width()
                                               : FieldWidth(control, *this));
  }
  return width;
}

int GridView::RowHeight() const { return fontMetrics().height() + kRowPadding; }

QSize GridView::minimumSizeHint() const {
  int width = 0;
  for (int column = 0; column < columnCount() && !editors_.empty(); ++column) {
    width += NaturalWidth(column);
  }
  const int height = horizontalHeader()->sizeHint().height() + state_.layout.rowCount * RowHeight();
  return QSize(width, height) + QSize(2, 2) * frameWidth();
}

// The widest column takes what room is left.
void GridView::FitColumns() {
  int widest = 0;
  int spare = viewport()->width();
  for (int column = 0; column < columnCount(); ++column) {
    setColumnWidth(column, NaturalWidth(column));
    spare -= NaturalWidth(column);
    if (NaturalWidth(column) > NaturalWidth(widest)) widest = column;
  }
  if (spare > 0) setColumnWidth(widest, NaturalWidth(widest) + spare);
}

void GridView::PlaceEditor() {
  for (FieldView* field : editors_) {
    const bool isCurrent = &field->control() == current_;
    const int row = std::min(state_.grid.currentRow, rowCount() - 1);
    if (isCurrent) field->widget()->setGeometry(visualRect(model()->index(row, current_->column)));
    field->widget()->setVisible(isCurrent);
  }
}

void GridView::resizeEvent(QResizeEvent* event) {
  QTableWidget::resizeEvent(event);
  const int rows = std::max(state_.layout.rowCount, viewport()->height() / RowHeight());
  if (rows != state_.grid.rowCount()) PostInput(window(), {.key = Key::kResize, .row = rows});
  FitColumns();
  PlaceEditor();
}

void GridView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex cell = indexAt(event->pos());
  if (cell.isValid()) Post(Gesture::kClickCell, cell.column(), cell.row());
}

void GridView::wheelEvent(QWheelEvent* event) {
  wheelRemainder_ -= event->angleDelta().y();
  const int notches = wheelRemainder_ / QWheelEvent::DefaultDeltasPerStep;
  wheelRemainder_ %= QWheelEvent::DefaultDeltasPerStep;
  if (notches != 0) Post(Gesture::kScroll, 0, notches);
}

void GridView::Post(Gesture gesture, int column, int row) {
  PostInput(window(), {Key::kMouse, static_cast<int>(gesture), column, row});
}
