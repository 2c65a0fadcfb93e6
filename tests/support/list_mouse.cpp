#include "tests/support/list_mouse.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>

#include "tests/support/scripted_user.h"
#include "tests/support/widgets.h"

namespace {

QTableView& TableOf(ScriptedUser& user) {
  auto* table = user.window()->findChild<QTableView*>();
  if (!table) user.Fail("there is no list");
  return *table;
}

}  // namespace

// The program answers the first click before the second comes, as it does for a real hand.
void DoubleClickRow(ScriptedUser& user, int row) {
  QTableView& table = TableOf(user);
  const QPoint point = table.visualRect(table.model()->index(row, 0)).center();
  SendClick(*table.viewport(), point);
  user.Continue();
  QMouseEvent second(QEvent::MouseButtonDblClick, point, table.viewport()->mapToGlobal(point),
                     Qt::LeftButton, Qt::LeftButton, {});
  QApplication::sendEvent(table.viewport(), &second);
  user.Continue();
}

void ClickHeading(ScriptedUser& user, int column) {
  QHeaderView& header = *TableOf(user).horizontalHeader();
  const int middle = header.sectionViewportPosition(column) + header.sectionSize(column) / 2;
  SendClick(*header.viewport(), {middle, header.height() / 2});
  user.Continue();
}
