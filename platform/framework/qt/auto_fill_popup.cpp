#include "platform/framework/qt/auto_fill_popup.h"

#include <QHeaderView>

#include "platform/framework/qt/dialog.h"
#include "platform/values/code_page.h"

namespace {
constexpr int kMostRows = 8;
}

AutoFillPopup::AutoFillPopup(QWidget* window) : QTreeWidget(window) {
  setWindowFlags(Qt::ToolTip);
  setAccessibleName("Completions");
  setFocusPolicy(Qt::NoFocus);
  setRootIsDecorated(false);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(this, &QTreeWidget::itemClicked, this, [window] { PostInput(window, {Key::kTab}); });
}

void AutoFillPopup::Offer(AutoFill& source, const std::string& typed, const QWidget& field) {
  Close();
  if (typed.empty()) return;
  AutoFill::Columns columns;
  AutoFill::Item item;
  const bool open = source.FindOpen(typed) && source.DefineColumns(columns);
  for (bool found = open && source.FindFirst(item); found && topLevelItemCount() < kMostRows;
       found = source.FindNext(item)) {
    addTopLevelItem(new QTreeWidgetItem({ToQt(item.code), ToQt(item.description)}));
  }
  source.FindClose();
  const int rows = topLevelItemCount();
  if (rows == 0 || (rows == 1 && EqualNoCase(FromQt(topLevelItem(0)->text(0)), typed))) return;

  const bool described = !columns.descriptionHeading.empty();
  const int character = fontMetrics().horizontalAdvance('0');
  setColumnCount(described ? 2 : 1);
  setHeaderLabels({ToQt(columns.codeHeading), ToQt(columns.descriptionHeading)});
  setColumnHidden(1, !described);
  setColumnWidth(0, std::max((columns.codeWidth + 3) * character, header()->sectionSizeHint(0)));
  const int frame = 2 * frameWidth();
  resize(columnWidth(0) + columns.descriptionWidth * character + frame,
         header()->sizeHint().height() + rows * sizeHintForRow(0) + frame);
  move(field.mapToGlobal(QPoint(0, field.height())));
  show();
}

bool AutoFillPopup::Handle(Key key) {
  if (!isVisible()) return false;
  const int row = selectedItems().isEmpty() ? -1 : indexOfTopLevelItem(selectedItems().front());
  if (key == Key::kDown) {
    setCurrentItem(topLevelItem(std::min(row + 1, topLevelItemCount() - 1)));
  } else if (key == Key::kUp && row > 0) {
    setCurrentItem(topLevelItem(row - 1));
  } else if ((key == Key::kUp || key == Key::kEsc) && row >= 0) {
    Close();
  } else {
    return false;
  }
  return true;
}

std::optional<std::string> AutoFillPopup::Close() {
  std::optional<std::string> chosen;
  if (isVisible() && !selectedItems().isEmpty()) chosen = FromQt(selectedItems().front()->text(0));
  hide();
  clear();
  return chosen;
}
