#include "tests/support/widgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <algorithm>

#include "platform/values/picture.h"

namespace {

struct Stroke {
  Key key;
  Qt::Key code;
  Qt::KeyboardModifiers modifiers;
};

const Stroke kStrokes[] = {
    {Key::kF11, Qt::Key_F11},
    {Key::kF12, Qt::Key_F12},
    {Key::kTab, Qt::Key_Tab},
    {Key::kShiftTab, Qt::Key_Backtab, Qt::ShiftModifier},
    {Key::kEnter, Qt::Key_Return},
    {Key::kEsc, Qt::Key_Escape},
    {Key::kUp, Qt::Key_Up},
    {Key::kDown, Qt::Key_Down},
    {Key::kLeft, Qt::Key_Left},
    {Key::kRight, Qt::Key_Right},
    {Key::kHome, Qt::Key_Home},
    {Key::kEnd, Qt::Key_End},
    {Key::kPageUp, Qt::Key_PageUp},
    {Key::kPageDown, Qt::Key_PageDown},
    {Key::kInsert, Qt::Key_Insert},
    {Key::kDelete, Qt::Key_Delete},
    {CtrlKey('H'), Qt::Key_Backspace},
    {Key::kCtrlHome, Qt::Key_Home, Qt::ControlModifier},
    {Key::kCtrlEnd, Qt::Key_End, Qt::ControlModifier},
    {Key::kNextPage, Qt::Key_PageDown, Qt::ControlModifier},
    {Key::kPreviousPage, Qt::Key_PageUp, Qt::ControlModifier},
    {Key::kAltDown, Qt::Key_Down, Qt::AltModifier},
};

void Send(QWidget& window, int code, Qt::KeyboardModifiers modifiers, const QString& text = {}) {
  QWidget* receiver = QApplication::activePopupWidget();
  if (!receiver) receiver = window.focusWidget() ? window.focusWidget() : &window;
  QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
  QApplication::sendEvent(receiver, &press);
}

bool InGrid(const QWidget& field) {
  return qobject_cast<QAbstractItemView*>(field.parentWidget()->parentWidget());
}

// A page that is not in front hides its fields in another way than the program does.
bool IsHiddenByProgram(const QWidget& field) {
  for (const QWidget* widget = &field; !widget->isWindow(); widget = widget->parentWidget()) {
    if (widget->isHidden() && !qobject_cast<QStackedWidget*>(widget->parentWidget())) return true;
  }
  return false;
}

}  // namespace

std::string PlainName(const QString& text) {
  QString plain = text.section('\t', 0, 0).replace("&&", "\t").remove('&').replace('\t', '&');
  plain = plain.remove("...").trimmed();
  if (plain.endsWith(':')) plain.chop(1);
  return plain.toStdString();
}

std::vector<QWidget*> FieldsOf(const QWidget& window) {
  std::vector<QWidget*> fields;
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    const bool isField = widget->property("field").isValid() ||
                         (qobject_cast<QLineEdit*>(widget) && !widget->accessibleName().isEmpty());
    if (isField && (InGrid(*widget) || !IsHiddenByProgram(*widget))) fields.push_back(widget);
  }
  std::stable_sort(fields.begin(), fields.end(), [](const QWidget* a, const QWidget* b) {
    return a->property("field").toInt() < b->property("field").toInt();
  });
  return fields;
}

QWidget* FindField(const QWidget& window, std::string_view label) {
  const size_t mark = label.rfind('#');
  const int ordinal = mark == label.npos ? 0 : LeadingInteger(label.substr(mark + 1));
  if (ordinal > 0) label = label.substr(0, mark);
  const std::string name = PlainName(QString::fromUtf8(label.data(), label.size()));

  std::vector<QWidget*> named = FieldsOf(window);
  std::erase_if(named, [&](QWidget* field) { return PlainName(field->accessibleName()) != name; });
  if (ordinal > 0) return ordinal <= std::ssize(named) ? named[ordinal - 1] : nullptr;
  // Of several, the one under the cursor is meant, or else one in the same part of the window.
  QWidget* const focused = FocusedField(window);
  if (std::count(named.begin(), named.end(), focused)) return focused;
  for (QWidget* field : named) {
    if (focused && InGrid(*field) == InGrid(*focused)) return field;
  }
  return named.empty() ? nullptr : named.front();
}

QWidget* FocusedField(const QWidget& window) {
  for (QWidget* widget = window.focusWidget(); widget; widget = widget->parentWidget()) {
    if (widget->property("field").isValid()) return widget;
  }
  return qobject_cast<QLineEdit*>(window.focusWidget());
}

std::string ValueOf(const QWidget& field) {
  if (const auto* check = qobject_cast<const QCheckBox*>(&field)) {
    return check->isChecked() ? "Yes" : "No";
  }
  if (const auto* combo = qobject_cast<const QComboBox*>(&field)) {
    return combo->currentText().toStdString();
  }
  if (const auto* list = qobject_cast<const QAbstractItemView*>(&field)) {
    return list->currentIndex().data().toString().toStdString();
  }
  if (const auto* label = qobject_cast<const QLabel*>(&field)) return label->text().toStdString();
  for (const auto* radio : field.findChildren<QRadioButton*>()) {
    if (radio->isChecked()) return PlainName(radio->text());
  }
  const auto* editor = qobject_cast<const QLineEdit*>(&field);
  if (!editor) editor = field.findChild<QLineEdit*>();
  if (!editor) return {};
  const bool secret = editor->echoMode() == QLineEdit::Password;
  return secret ? std::string(editor->text().size(), '*') : editor->text().toStdString();
}

QAbstractItemView* ListOf(const QWidget& window) {
  for (auto* view : window.findChildren<QAbstractItemView*>()) {
    const bool isHeader = view->inherits("QHeaderView");
    if (!isHeader && view->window() == &window && !IsHiddenByProgram(*view)) return view;
  }
  return nullptr;
}

std::vector<std::vector<std::string>> RowsOf(const QAbstractItemView& list) {
  const QAbstractItemModel& model = *list.model();
  std::vector<std::vector<std::string>> rows;
  size_t filled = 0;
  for (int row = 0; row < model.rowCount(); ++row) {
    auto& cells = rows.emplace_back();
    for (int column = 0; column < model.columnCount(); ++column) {
      const QModelIndex index = model.index(row, column);
      if (list.visualRect(index).width() == 0) continue;
      cells.push_back(index.data().toString().trimmed().toStdString());
      if (!cells.back().empty()) filled = rows.size();
    }
  }
  rows.resize(filled);
  return rows;
}

std::string Describe(const QWidget& window) {
  std::string text = "[" + window.windowTitle().toStdString() + "]\n";
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    if (!widget->isVisibleTo(&window)) continue;
    if (widget->property("field").isValid() || qobject_cast<const QLineEdit*>(widget)) {
      text += widget == FocusedField(window) ? "> " : "  ";
      text += PlainName(widget->accessibleName()) + " = " + ValueOf(*widget) + '\n';
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      if (!label->text().isEmpty()) text += "  " + label->text().toStdString() + '\n';
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      text += "  " + PlainName(group->title()) + '\n';
    } else if (const auto* page = qobject_cast<const QTextEdit*>(widget)) {
      text += page->toPlainText().toStdString() + '\n';
    } else if (const auto* editor = qobject_cast<const QPlainTextEdit*>(widget)) {
      text += editor->toPlainText().toStdString() + '\n';
    } else if (widget->inherits("QPushButton")) {
      const auto* button = static_cast<const QAbstractButton*>(widget);
      text += "  <" + PlainName(button->text() + button->accessibleName()) + ">\n";
    }
  }
  if (const auto* list = ListOf(window)) {
    for (const auto& row : RowsOf(*list)) {
      for (const auto& cell : row) text += " | " + cell;
      text += '\n';
    }
  }
  return text;
}

void SendKey(QWidget& window, Key key) {
  for (const auto& stroke : kStrokes) {
    if (stroke.key == key) return Send(window, stroke.code, stroke.modifiers);
  }
  for (int number = 1; number <= 10; ++number) {
    const int code = Qt::Key_F1 + number - 1;
    if (key == FunctionKey(number)) return Send(window, code, {});
    if (key == FunctionKey(number, true)) return Send(window, code, Qt::ShiftModifier);
  }
  if (AltCharacter(key)) return Send(window, AltCharacter(key), Qt::AltModifier);
  const int code = static_cast<int>(key);
  if (key <= CtrlKey('Z')) return Send(window, Qt::Key_A + code - 1, Qt::ControlModifier);
  SendText(window, std::string(1, static_cast<char>(code)));
}

void SendText(QWidget& window, std::string_view utf8) {
  for (const QChar character : QString::fromUtf8(utf8.data(), utf8.size())) {
    if (character == '\n') {
      SendKey(window, Key::kEnter);
    } else {
      Send(window, character.toUpper().unicode(), {}, character);
    }
  }
}

void SendClick(QWidget& widget, QPoint point) {
  for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    const auto held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, point, widget.mapToGlobal(point), Qt::LeftButton, held, {});
    QApplication::sendEvent(&widget, &event);
  }
}
