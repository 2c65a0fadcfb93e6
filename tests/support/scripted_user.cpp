#include "tests/support/scripted_user.h"

#include <fmt/core.h>

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <algorithm>
#include <stdexcept>

#include "platform/framework/events.h"
#include "platform/framework/qt/input.h"
#include "tests/support/coroutine.h"
#include "tests/support/widgets.h"

namespace {

constexpr int kMostStrokes = 200;

QAction* FindAction(const QList<QAction*>& actions, std::string_view label) {
  const QString wanted = QString::fromUtf8(label.data(), label.size());
  for (QAction* action : actions) {
    const auto text = QString::fromStdString(PlainName(action->text()));
    if (text.compare(wanted, Qt::CaseInsensitive) == 0) return action;
  }
  return nullptr;
}

int ColumnOf(const QAbstractItemView& list, std::string_view heading) {
  for (int column = 0; column < list.model()->columnCount(); ++column) {
    const QString text = list.model()->headerData(column, Qt::Horizontal).toString();
    if (PlainName(text) == PlainName(QString::fromUtf8(heading.data(), heading.size())))
      return column;
  }
  return -1;
}

// Of all the pictures of a window, the one with the most in it is kept.
void SaveToGallery(QWidget& window, const std::string& page) {
  const QString folder = qEnvironmentVariable("QUILLET_PICTURES");
  if (folder.isEmpty()) return;
  QString name = window.property("layout").toString();
  if (name.isEmpty()) name = window.windowTitle() + window.property("messageNumber").toString();
  QDir().mkpath(folder);
  name.append(QString::fromStdString(page)).remove('/').remove(' ');
  const QString path = folder + '/' + name + ".png";
  QBuffer picture;
  window.grab().save(&picture, "PNG");
  QFile file(path);
  if (picture.size() > file.size() && file.open(QFile::WriteOnly)) file.write(picture.data());
}

}  // namespace

ScriptedUser::ScriptedUser() {
  ZqFxStartDisplay(DisplayMode::kDesktop);
  SetIdleHandler([this](QWidget* window) { Wait(window); });
}

// A program that is still waiting stays suspended, with all that it holds, until the process ends.
ScriptedUser::~ScriptedUser() {
  // NOLINTNEXTLINE(bugprone-unhandled-exception-at-new): out of memory ends the tests anyway
  static auto& suspended = *new std::vector<std::unique_ptr<Coroutine>>;
  suspended.push_back(std::move(program_));
  SetIdleHandler({});
}

void ScriptedUser::Wait(QWidget* window) {
  window_ = window;
  if (!program_ || !program_->running()) Fail("a window waits outside ScriptedUser::Start");
  SaveToGallery(*window, Page());
  program_->Yield();
}

void ScriptedUser::Start(std::function<void()> program) {
  if (!Finished()) Fail("the program is still running");
  program_ = std::make_unique<Coroutine>([program = std::move(program)] {
    program();
    ZqFxEndCommand();
  });
  Continue();
}

bool ScriptedUser::Finished() const { return !program_ || program_->finished(); }

void ScriptedUser::Continue() {
  window_ = nullptr;
  program_->Resume();
  if (Finished()) window_ = nullptr;
}

QWidget* ScriptedUser::window() const {
  if (!window_) Fail("the program is not waiting for the user");
  return window_;
}

void ScriptedUser::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}\n{}", problem, window_ ? Describe(*window_) : ""));
}

void ScriptedUser::Pick(std::string_view menu, std::string_view item, std::string_view subItem) {
  if (Finished() && desktop) Start(desktop);
  const auto* bar = window()->findChild<QMenuBar*>();
  if (!bar) Fail("the program is not at its menus");
  QList<QAction*> actions = bar->actions();
  QAction* action = nullptr;
  for (const auto label : {menu, item, subItem}) {
    if (label.empty()) break;
    action = FindAction(actions, label);
    if (!action) Fail(fmt::format("no menu item \"{}\"", label));
    if (!action->isEnabled()) Fail(fmt::format("the menu item \"{}\" is grey", label));
    if (action->menu()) actions = action->menu()->actions();
  }
  action->trigger();
  Continue();
}

void ScriptedUser::RequireNoBox() const {
  if (SeesBox()) Fail("an unexpected message box");
}

void ScriptedUser::Press(Key key, int times) {
  for (; times > 0; --times) TypeAhead({key});
}

void ScriptedUser::TypeAhead(std::initializer_list<Key> keys) {
  RequireNoBox();
  for (const Key key : keys) SendKey(*window(), key);
  Continue();
}

void ScriptedUser::Type(std::string_view text) {
  RequireNoBox();
  SendText(*window(), text);
  Continue();
}

void ScriptedUser::Paste(std::string_view text) {
  QApplication::clipboard()->setText(QString::fromUtf8(text.data(), text.size()));
  Press(CtrlKey('V'));
}

QWidget* ScriptedUser::Field(std::string_view label) const {
  RequireNoBox();
  QWidget* field = FindField(*window(), label);
  if (!field) Fail(fmt::format("no field \"{}\"", label));
  return field;
}

void ScriptedUser::MoveTo(std::string_view label) {
  for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
    const QWidget* target = Field(label);
    const QWidget* from = FocusedField(*window());
    if (from == target) return;
    const bool backward =
        from && target->property("field").toInt() < from->property("field").toInt();
    Press(backward ? Key::kShiftTab : Key::kTab);
  }
  Fail(fmt::format("the cursor does not reach \"{}\"", label));
}

void ScriptedUser::PickItem(std::string_view label, std::string_view item) {
  for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
    if (Read(label) == item) return;
    Press(Key::kRight);
  }
  Fail(fmt::format("\"{}\" does not offer \"{}\"", label, item));
}

void ScriptedUser::Fill(std::string_view label, std::string_view value) {
  MoveTo(label);
  if (!qobject_cast<QLineEdit*>(window()->focusWidget())) return PickItem(label, value);
  SendKey(*window(), CtrlKey('A'));
  SendKey(*window(), Key::kDelete);
  Type(value);
}

void ScriptedUser::Enter(std::string_view label, std::string_view value) {
  Fill(label, value);
  Press(Key::kEnter);
}

void ScriptedUser::Choose(std::string_view cellText) {
  const auto holdsText = [&](const Row& row) {
    return std::count(row.begin(), row.end(), cellText);
  };
  // Below the rows on show first, then from the top.
  for (int stroke = 0; stroke < kMostStrokes; ++stroke) {
    const auto rows = Rows();
    const int wanted = std::find_if(rows.begin(), rows.end(), holdsText) - rows.begin();
    const bool onShow = wanted < std::ssize(rows);
    if (onShow && wanted == CurrentRow()) return Press(Key::kEnter);
    Press(onShow        ? (wanted < CurrentRow() ? Key::kUp : Key::kDown)
          : stroke == 0 ? Key::kCtrlHome
                        : Key::kPageDown);
  }
  Fail(fmt::format("no row holds \"{}\"", cellText));
}

void ScriptedUser::Click(std::string_view name) {
  RequireNoBox();
  QWidget* target = FindField(*window(), name);
  QPoint point(6, target ? target->height() / 2 : 0);
  if (auto* tabs = window()->findChild<QTabBar*>(); tabs && !target) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      if (PlainName(tabs->tabText(tab)) != name) continue;
      target = tabs;
      point = tabs->tabRect(tab).center();
    }
  }
  for (auto* button : window()->findChildren<QAbstractButton*>()) {
    const bool named =
        PlainName(button->text()) == name || PlainName(button->accessibleName()) == name;
    if (target || !named || !button->isVisible()) continue;
    target = button;
    point = QPoint(6, button->height() / 2);
  }
  if (!target || !target->isVisible()) Fail(fmt::format("nothing to click is called \"{}\"", name));
  SendClick(*target, point);
  Continue();
}

void ScriptedUser::ClickCell(int row, std::string_view heading) {
  RequireNoBox();
  const auto* list = ListOf(*window());
  const int column = list ? ColumnOf(*list, heading) : -1;
  if (column < 0) Fail(fmt::format("no column \"{}\"", heading));
  SendClick(*list->viewport(), list->visualRect(list->model()->index(row, column)).center());
  Continue();
}

void ScriptedUser::CloseWindow() {
  window()->close();
  Continue();
}

void ScriptedUser::ResizeWindow(int width, int height) {
  window()->resize(width, height);
  Continue();
}

bool ScriptedUser::SeesBox() const {
  return window_ && window_->property("messageNumber").isValid();
}

bool ScriptedUser::SeesBox(MessageId message) const {
  return SeesBox() && window_->property("messageNumber").toInt() == static_cast<int>(message);
}

void ScriptedUser::RequireMessage(MessageId message) const {
  if (window()->property("messageNumber").toInt() == static_cast<int>(message)) return;
  Fail(fmt::format("expected message {}, not {}", static_cast<int>(message),
                   window()->property("messageNumber").toInt()));
}

void ScriptedUser::Dismiss(MessageId message) {
  RequireMessage(message);
  SendKey(*window(), Key::kEnter);
  Continue();
}

void ScriptedUser::Dismiss(std::string_view partOfText) {
  if (!Sees(partOfText)) Fail(fmt::format("expected a box with \"{}\"", partOfText));
  SendKey(*window(), Key::kEnter);
  Continue();
}

void ScriptedUser::Answer(MessageId question, std::string_view button) {
  RequireMessage(question);
  Answer(button);
}

void ScriptedUser::Answer(std::string_view button) {
  for (auto* candidate : window()->findChildren<QAbstractButton*>()) {
    if (PlainName(candidate->text()) != button) continue;
    SendClick(*candidate, candidate->rect().center());
    return Continue();
  }
  Fail(fmt::format("no button \"{}\"", button));
}

void ScriptedUser::Cancel(MessageId question) {
  RequireMessage(question);
  SendKey(*window(), Key::kEsc);
  Continue();
}

std::string ScriptedUser::Title() const { return window()->windowTitle().toStdString(); }
ScriptedUser::Pixels ScriptedUser::Size() const { return {window()->width(), window()->height()}; }
ScriptedUser::Place ScriptedUser::WindowPlace() const {
  const QRect place = window()->frameGeometry();
  return {place.x(), place.y(), place.width(), place.height()};
}
bool ScriptedUser::SeesAllColumns() const {
  const auto* list = dynamic_cast<const QAbstractScrollArea*>(ListOf(*window()));
  if (!list) Fail("there is no list");
  return list->horizontalScrollBar()->maximum() == 0;
}
std::string ScriptedUser::Screen() const { return Describe(*window()); }
std::string ScriptedUser::ScreenOf(std::string_view title) const {
  for (const QWidget* open : QApplication::topLevelWidgets()) {
    if (open->isVisible() && open->windowTitle() == QString::fromUtf8(title.data(), title.size()))
      return Describe(*open);
  }
  return {};
}
bool ScriptedUser::Sees(std::string_view text) const {
  return Screen().find(text) != std::string::npos;
}
bool ScriptedUser::SeesField(std::string_view label) const { return FindField(*window(), label); }
std::string ScriptedUser::Read(std::string_view label) const { return ValueOf(*Field(label)); }
int ScriptedUser::Beeps() const { return BeepCount(); }

std::string ScriptedUser::CursorField() const {
  RequireNoBox();
  const QWidget* field = FocusedField(*window());
  return field ? PlainName(field->accessibleName()) : "";
}

bool ScriptedUser::CanChange(std::string_view label) const {
  const QWidget* field = Field(label);
  const auto* editor = qobject_cast<const QLineEdit*>(field);
  if (!editor) editor = field->findChild<QLineEdit*>();
  return editor ? !editor->isReadOnly() : field->isEnabled();
}

bool ScriptedUser::CanPress(Key key) const {
  RequireNoBox();
  const QString name = QString::fromStdString(KeyName(key));
  for (const auto* button : window()->findChildren<QAbstractButton*>()) {
    if (button->accessibleDescription() == name) return button->isEnabled();
  }
  for (const auto* action : window()->findChildren<QAction*>()) {
    if (action->text().section('\t', 1) == name) return action->isEnabled();
  }
  return false;
}

std::string ScriptedUser::Page() const {
  const auto* tabs = window()->findChild<QTabBar*>();
  return tabs ? PlainName(tabs->tabText(tabs->currentIndex())) : "";
}

std::vector<ScriptedUser::Row> ScriptedUser::Rows() const {
  RequireNoBox();
  const auto* list = ListOf(*window());
  if (!list) Fail("no list or grid");
  return RowsOf(*list);
}

int ScriptedUser::CurrentRow() const {
  const auto* list = ListOf(*window());
  if (!list) Fail("no list or grid");
  const QVariant row = list->property("currentRow");
  return row.isValid() ? row.toInt() : list->currentIndex().row();
}

void ScriptedUser::SavePicture(std::string_view path) const {
  window()->grab().save(QString::fromUtf8(path.data(), path.size()));
}
