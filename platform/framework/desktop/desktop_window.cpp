#include "platform/framework/desktop/desktop_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

#include "platform/framework/application.h"
#include "platform/framework/desktop/desktop_panel.h"
#include "platform/framework/desktop/icons.h"
#include "platform/framework/qt/dialog.h"

namespace {

constexpr QSize kFirstSize{1180, 680};
constexpr int kIconSize = 26;
constexpr int kPanePadding = 10;
constexpr const char* kPaneNames[] = {"Folder", "Station", "User",
                                      "Date",   "Period",  "Period dates"};

}  // namespace

DesktopWindow::DesktopWindow(const DesktopState& state)
    : state_(state), panel_(new DesktopPanel), toolbar_(addToolBar("Toolbar")) {
  setContextMenuPolicy(Qt::NoContextMenu);
  setCentralWidget(panel_);
  toolbar_->setMovable(false);
  toolbar_->setIconSize({kIconSize, kIconSize});
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  toolbar_->setStyleSheet("QToolBar { padding: 4px; } QToolButton { padding: 3px 5px; }");
  BuildStatusBar();
  BuildMenus();
  BuildToolbar();
  ShowTexts();
  panel_->setFocus();

  const QRect room = screen()->availableGeometry();
  resize(kFirstSize.boundedTo(room.size()));
  move(room.center() - rect().center());
}

void DesktopWindow::ShowTexts() {
  const QString title = ToQt(ZqFxAppTitle());
  setWindowTitle(state_.companyName.empty() ? title : ToQt(state_.companyName) + " - " + title);
  panel_->ShowBanner(state_.banner);

  const DisplayInformation& display = ZqFxAppSettings();
  ShowPane(kFolder, {}, display.Get(DisplaySlot::kFolder));
  ShowPane(kStation, "Station: ", display.Get(DisplaySlot::kStationId));
  ShowPane(kUser, "User: ", display.Get(DisplaySlot::kUserId));
  ShowPane(kDate, "Date: ", display.Get(DisplaySlot::kDate));
  ShowPane(kPeriod, {}, state_.period);
  ShowPane(kPeriodDates, {}, state_.periodDates);
}

void DesktopWindow::BuildMenus() {
  for (QAction* title : menuBar()->actions()) delete title->menu();
  for (const TagMenuEntry& title : state_.menus) {
    FillMenu(*menuBar()->addMenu(ToQt(title.label)), title.items);
  }
  ShowWhatIsLive();
}

void DesktopWindow::BuildToolbar() {
  qDeleteAll(toolbar_->actions());
  const QColor colour = palette().color(QPalette::Active, QPalette::Highlight);
  for (const ToolbarButton& button : state_.buttons) {
    if (button.command == 0) {
      toolbar_->addSeparator();
    } else {
      GiveCommand(*toolbar_->addAction(LineIcon(button.icon, colour), ToQt(button.caption)),
                  button.command);
    }
  }
  toolbar_->setVisible(!state_.buttons.empty());
  ShowWhatIsLive();
}

void DesktopWindow::ShowWhatIsLive() {
  // The bars come first: enabling one enables every pop-up under it.
  menuBar()->setEnabled(state_.barEnabled);
  toolbar_->setEnabled(state_.barEnabled);
  // A pull-down opens even when all its items are grey, so that they can be seen.
  for (QAction* title : menuBar()->actions()) EnableActions(title->menu()->actions());
  EnableActions(toolbar_->actions());
}

bool DesktopWindow::OpenMenu(Key key) {
  const char letter = AltCharacter(key);
  if (letter == 0) return false;
  for (QAction* title : menuBar()->actions()) {
    if (title->text().contains(QString('&') + letter, Qt::CaseInsensitive)) {
      menuBar()->setActiveAction(title);
      return true;
    }
  }
  return false;
}

QMenu* DesktopWindow::MenuAt(int position) const {
  const QAction* title = menuBar()->actions().value(position);
  return title ? title->menu() : nullptr;
}

// As a shortcut, Alt+letter would open its menu ahead of the keys that are still in the queue.
bool DesktopWindow::event(QEvent* event) {
  if (event->type() != QEvent::ShortcutOverride) return QMainWindow::event(event);
  event->accept();
  return true;
}

void DesktopWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  PostInput(this, {.key = Key::kEsc});
}

void DesktopWindow::BuildStatusBar() {
  statusBar()->setSizeGripEnabled(false);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    auto* label = panes_[pane] = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setAccessibleName(kPaneNames[pane]);
    label->setContentsMargins(kPanePadding, 2, kPanePadding, 2);
    if (pane != kFolder) statusBar()->addPermanentWidget(label);
  }
  // A long path must not widen the window.
  panes_[kFolder]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(panes_[kFolder], 1);
  QFont strong = font();
  strong.setBold(true);
  panes_[kPeriod]->setFont(strong);
}

void DesktopWindow::ShowPane(Pane pane, const QString& caption, std::string_view text) {
  panes_[pane]->setText(text.empty() ? QString() : caption + ToQt(text));
  panes_[pane]->setVisible(pane == kFolder || !text.empty());
}

void DesktopWindow::FillMenu(QMenu& menu, std::span<const TagMenuEntry> items) {
  for (const TagMenuEntry& item : items) {
    if (item.label.empty()) {
      menu.addSeparator();
    } else if (item.items.empty()) {
      GiveCommand(*menu.addAction(ToQt(item.label)), item.command);
    } else {
      FillMenu(*menu.addMenu(ToQt(item.label)), item.items);
    }
  }
}

void DesktopWindow::GiveCommand(QAction& action, int command) {
  action.setData(command);
  connect(&action, &QAction::triggered, this,
          [this, command] { PostInput(this, {.key = Key::kMenuPick, .item = command}); });
}

bool DesktopWindow::EnableActions(const QList<QAction*>& actions) {
  bool anyLive = false;
  for (QAction* action : actions) {
    if (!action->menu() && !action->data().isValid()) continue;
    const bool live = action->menu() ? EnableActions(action->menu()->actions())
                                     : state_.liveCommands.contains(action->data().toInt());
    action->setEnabled(live);
    anyLive = anyLive || live;
  }
  return anyLive;
}
