#include "platform/lookup/qt/lookup_window.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWheelEvent>
#include <algorithm>

#include "platform/values/strings.h"

namespace {

constexpr int kNarrowestTable = 440;
// What the window needs beside its table: margins, the slider and a little of the screen's edge.
constexpr int kBesideTable = 100;
constexpr int kCellPadding = 10;
constexpr int kRowPadding = 7;
constexpr int kSortMarkWidth = 16;
constexpr int kLongestSearch = 254;
constexpr int kWheelAnglePerRow = 40;

// The rows are never counted, so the slider only tells the top, the middle and the end apart.
constexpr int kSliderEnd = 100;
constexpr int kSliderMiddle = kSliderEnd / 2;
constexpr int kSliderLength = 25;

Qt::Alignment AlignmentOf(const TagLookUpField& column) {
  if (column.numeric()) return Qt::AlignRight | Qt::AlignVCenter;
  return column.width() == 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
}

// Values seldom fill their field; a column grows when one needs more than this.
int ValueWidth(const QFontMetrics& metrics, const TagLookUpField& column) {
  constexpr int kShortText = 15;
  constexpr int kUsualFigures = 9;
  const int characters = column.width();
  if (column.numeric()) return std::min(characters, kUsualFigures) * metrics.horizontalAdvance('0');
  const int capitals = std::min(characters, kShortText);
  return capitals * metrics.horizontalAdvance('B') +
         (characters - capitals) * metrics.horizontalAdvance('s');
}

// Keeps a figure at the right of its column apart from the text that begins the next.
QString Spaced(const QString& text) { return ' ' + text + ' '; }

// Wider than the screen has room for, the list scrolls sideways.
int WidestTable(const QWidget& widget) {
  return widget.screen()->availableGeometry().width() - kBesideTable;
}

// A heading of several words on two lines, parted at the blank nearest its middle.
QString OnTwoLines(const QString& heading) {
  const QString text = heading.trimmed();
  int best = -1;
  for (int at = text.indexOf(' '); at >= 0; at = text.indexOf(' ', at + 1)) {
    if (best < 0 || std::abs(at - text.size() / 2) < std::abs(best - text.size() / 2)) best = at;
  }
  if (best < 0) return heading;
  return Spaced(text.left(best)) + '\n' + Spaced(text.mid(best + 1));
}

int WidestLine(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& line : text.split('\n'))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

class SpacedCells : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& value, const QLocale&) const override {
    return Spaced(value.toString());
  }
};

class ListTable : public QTableWidget {
 public:
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    const int columns = horizontalHeader()->length();
    int height = horizontalHeader()->sizeHint().height() + frame +
                 LookupWindow::kUsualRows * verticalHeader()->defaultSectionSize();
    const int widest = WidestTable(*this);
    if (columns > widest) height += horizontalScrollBar()->sizeHint().height();
    return {std::clamp(columns, kNarrowestTable, widest) + frame, height};
  }
};

}  // namespace

LookupWindow::LookupWindow(const TagLookUp& lookup)
    : Dialog(TrimView(lookup.title)), lookup_(lookup) {
  if (lookup.searchable) AddSearchLine();
  AddTable();
  SetUpColumns();
  ConnectMouse();
}

void LookupWindow::AddSearchLine() {
  search_ = new QLineEdit;
  search_->setAccessibleName("Search:");
  search_->setMaxLength(kLongestSearch);
  auto* line = new QHBoxLayout;
  line->addWidget(new QLabel("Search:"));
  line->addWidget(search_, 1);
  body().addLayout(line);
  search_->setFocus();
  connect(search_, &QLineEdit::textEdited, this, [this] { Post(ListAction::kChanged); });
}

void LookupWindow::AddTable() {
  table_ = new ListTable;
  table_->setAccessibleName(windowTitle());
  table_->setFocusPolicy(Qt::NoFocus);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setAutoScroll(false);
  table_->setAlternatingRowColors(true);
  table_->setShowGrid(false);
  table_->setWordWrap(false);
  table_->setItemDelegate(new SpacedCells(table_));
  table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);

  // The table never has the focus, but its highlight is what the keys move.
  QPalette colours = table_->palette();
  for (const auto role : {QPalette::Highlight, QPalette::HighlightedText}) {
    colours.setColor(QPalette::Inactive, role, colours.color(QPalette::Active, role));
  }
  table_->setPalette(colours);

  emptyNote_ = new QLabel("There is nothing in this list.");
  emptyNote_->setEnabled(false);
  (new QVBoxLayout(table_->viewport()))->addWidget(emptyNote_, 0, Qt::AlignCenter);

  scrollBar_ = new QScrollBar(Qt::Vertical);
  scrollBar_->setPageStep(kSliderLength);
  auto* list = new QHBoxLayout;
  list->setSpacing(0);
  list->addWidget(table_, 1);
  list->addWidget(scrollBar_);
  body().addLayout(list, 1);
}

void LookupWindow::SetUpColumns() {
  QHeaderView& header = *table_->horizontalHeader();
  header.setHighlightSections(false);
  table_->setColumnCount(static_cast<int>(lookup_.columns.size()));
  for (int index = 0; const TagLookUpField& column : lookup_.columns) {
    auto* heading = new QTableWidgetItem(Spaced(ToQt(TrimView(column.title))));
    heading->setTextAlignment(AlignmentOf(column));
    table_->setHorizontalHeaderItem(index, heading);
    header.resizeSection(
        index, std::max(HeadingWidth(index), ValueWidth(fontMetrics(), column)) + kCellPadding);
    ++index;
  }
  table_->setMinimumWidth(kNarrowestTable);
  if (header.length() > WidestTable(*this)) NarrowColumns();
  header.setStretchLastSection(header.length() <= WidestTable(*this));
}

int LookupWindow::HeadingWidth(int index) const {
  const TagLookUpField& column = lookup_.columns[index];
  const bool sorted = column.offset != kNoOffset && column.offset == lookup_.rows.sortOffset();
  const bool getsMark = sorted || (column.width() > 1 && !column.numeric());
  const QHeaderView& header = *table_->horizontalHeader();
  return WidestLine(header.fontMetrics(), table_->horizontalHeaderItem(index)->text()) +
         (getsMark ? kSortMarkWidth : 0);
}

// A list too wide for the screen takes its headings on two lines and starts each column as wide
// as its heading, whose blanks part it from the next: the values of each page then widen only the
// columns that need it.
void LookupWindow::NarrowColumns() {
  QHeaderView& header = *table_->horizontalHeader();
  for (int index = 0; index < table_->columnCount(); ++index) {
    QTableWidgetItem& heading = *table_->horizontalHeaderItem(index);
    heading.setText(OnTwoLines(heading.text()));
    header.resizeSection(index, HeadingWidth(index));
  }
}

void LookupWindow::ConnectMouse() {
  connect(table_, &QTableWidget::cellPressed, this,
          [this](int row) { Post(ListAction::kHighlight, 0, row); });
  connect(table_, &QTableWidget::cellDoubleClicked, this,
          [this](int row) { Post(ListAction::kChoose, 0, row); });
  connect(table_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int column) { Post(ListAction::kSort, column); });
  connect(scrollBar_, &QScrollBar::sliderReleased, this, [this] { MoveSlider(); });
  connect(scrollBar_, &QScrollBar::actionTriggered, this, [this](int action) {
    if (scrollBar_->isSliderDown()) return;
    scrollBar_->setSliderPosition(shownSlider_);
    if (action == QScrollBar::SliderSingleStepSub) Post(ListAction::kScroll, -1);
    if (action == QScrollBar::SliderSingleStepAdd) Post(ListAction::kScroll, 1);
    if (action == QScrollBar::SliderPageStepSub) PostInput(this, {Key::kPageUp});
    if (action == QScrollBar::SliderPageStepAdd) PostInput(this, {Key::kPageDown});
  });
  table_->viewport()->installEventFilter(this);
  scrollBar_->installEventFilter(this);
}

void LookupWindow::MoveSlider() {
  const int dropped = scrollBar_->sliderPosition();
  if (dropped == shownSlider_) return;
  Key key = dropped < shownSlider_ ? Key::kPageUp : Key::kPageDown;
  if (dropped == 0) key = Key::kCtrlHome;
  if (dropped == kSliderEnd) key = Key::kCtrlEnd;
  PostInput(this, {key});
}

void LookupWindow::Post(ListAction action, int item, int row) {
  PostInput(this, {Key::kMouse, static_cast<int>(action), item, row});
}

bool LookupWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) Post(ListAction::kChanged);
  if (event->type() != QEvent::Wheel) return Dialog::eventFilter(watched, event);

  const int angle = static_cast<QWheelEvent*>(event)->angleDelta().y();
  wheelAngle_ -= angle;
  if (const int rows = wheelAngle_ / kWheelAnglePerRow) Post(ListAction::kScroll, rows);
  wheelAngle_ %= kWheelAnglePerRow;
  return angle != 0;
}

void LookupWindow::ShowPage(const Page& page) {
  table_->setRowCount(static_cast<int>(page.rows().size()));
  for (int row = 0; row < table_->rowCount(); ++row) {
    for (int column = 0; column < table_->columnCount(); ++column) {
      auto* cell = new QTableWidgetItem(ToQt(page.rows()[row].cells[column]));
      cell->setTextAlignment(AlignmentOf(lookup_.columns[column]));
      table_->setItem(row, column, cell);
    }
  }
  table_->selectionModel()->setCurrentIndex(
      table_->model()->index(page.highlight(), 0),
      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  WidenColumns();
  emptyNote_->setVisible(page.rows().empty());
  ShowSortOrder();
  ShowScrollBar(page);
}

void LookupWindow::WidenColumns() {
  const QAbstractItemView& view = *table_;
  for (int column = 0; column < table_->columnCount(); ++column) {
    const int needed = view.sizeHintForColumn(column);
    if (needed > table_->columnWidth(column)) table_->setColumnWidth(column, needed);
  }
}

void LookupWindow::ShowSortOrder() {
  const int offset = lookup_.rows.sortOffset();
  const auto sorted = std::ranges::find(lookup_.columns, offset, &TagLookUpField::offset);
  const bool shown = offset != kNoOffset && sorted != lookup_.columns.end();
  QHeaderView& header = *table_->horizontalHeader();
  header.setSortIndicatorShown(shown);
  header.setSortIndicator(static_cast<int>(sorted - lookup_.columns.begin()), Qt::AscendingOrder);
  if (search_) search_->setPlaceholderText(shown ? ToQt(sorted->title) : QString());
}

void LookupWindow::ShowScrollBar(const Page& page) {
  const bool scrolls = page.moreAbove() || page.moreBelow();
  shownSlider_ = !page.moreAbove() ? 0 : page.moreBelow() ? kSliderMiddle : kSliderEnd;
  scrollBar_->setRange(0, scrolls ? kSliderEnd : 0);
  scrollBar_->setValue(shownSlider_);
  scrollBar_->setEnabled(scrolls);
}

int LookupWindow::rowsThatFit() const {
  if (!isVisible()) return kUsualRows;
  return std::max(1, table_->viewport()->height() / table_->verticalHeader()->defaultSectionSize());
}

std::string LookupWindow::searchText() const { return search_ ? FromQt(search_->text()) : ""; }

void LookupWindow::SetSearchText(std::string_view text) {
  if (search_) search_->setText(ToQt(text));
  SelectSearchText();
}

void LookupWindow::SelectSearchText() {
  if (search_) search_->selectAll();
}

bool LookupWindow::scrollsSideways() const { return table_->horizontalScrollBar()->maximum() > 0; }

void LookupWindow::ScrollSideways(int columns) {
  table_->horizontalScrollBar()->setValue(table_->horizontalScrollBar()->value() + columns);
}
