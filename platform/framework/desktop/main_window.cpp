#include "platform/framework/main_window.h"

#include <QApplication>
#include <QScreen>
#include <utility>

#include "platform/framework/application.h"
#include "platform/framework/desktop/desktop_panel.h"
#include "platform/framework/desktop/desktop_window.h"
#include "platform/framework/desktop/icons.h"
#include "platform/framework/message_box.h"
#include "platform/framework/qt/dialog.h"
#include "platform/framework/window_position.h"
#include "platform/values/strings.h"

namespace {

constexpr char kPositionName[] = "MainWindow";

DesktopState state;
// Not a smart pointer: a widget cannot be destroyed at exit, after the toolkit has gone.
DesktopWindow* window = nullptr;

bool TransferPlace(CQltWinPosition::Transfer transfer, CQltWinPosition::Place& place) {
  CQltWinPosition* store = CQltWinPosition::Object();
  return store && store->TransferRecord(transfer, kPositionName, place);
}

// While the menu bar has the focus, it takes all but the function keys.
bool IsDesktopKey(Key key) {
  return IsFunctionKey(key) || window->focusWidget() != window->menuWidget();
}

}  // namespace

void DesktopTextsChanged() {
  if (window) window->ShowTexts();
}

void ZqFxAppCreateMainWindow() {
  EnsureApplication();
  QApplication::setWindowIcon(ProgramIcon(AccentColour(QApplication::palette())));
  window = new DesktopWindow(state);
  Dialog::SetMainWindow(window);
}

void ZqFxAppShowMainWindow() {
  if (!window) return;
  if (CQltWinPosition::Place place; TransferPlace(CQltWinPosition::Transfer::kLoad, place)) {
    const QRect saved(place.x, place.y, place.width, place.height);
    if (QGuiApplication::screenAt(saved.center())) window->setGeometry(saved);
  }
  window->show();
}

void ZqFxAppHideMainWindow() {
  if (!window || !window->isVisible()) return;
  const QRect now = window->geometry();
  CQltWinPosition::Place place{now.x(), now.y(), now.width(), now.height()};
  TransferPlace(CQltWinPosition::Transfer::kSave, place);
  window->hide();
}

void ZqFxAppRepaintMainWindow() {
  if (window) window->update();
}

void ZqFxAppShutdown() {
  if (window) Dialog::SetMainWindow(nullptr);
  delete std::exchange(window, nullptr);
  state = {};
  ZqFxAppSettings() = {};
}

bool ZqFxAppConfirmExit() {
  if (ZqFxAppIsEmbedded()) return true;
  return ZqFxMsgBoxLines({.lines = {"Exit " + ZqFxAppTitle() + "?"},
                          .buttons = {"Yes", "No"},
                          .icon = BoxIcon::kQuestion}) == 1;
}

void ZqFxBannerSetText(std::string_view lines) {
  state.banner = SplitLines(lines);
  DesktopTextsChanged();
}

void ZqFxSetCompanyName(std::string_view name) {
  state.companyName = name;
  DesktopTextsChanged();
}

void ZqFxStatusSetText(StatusPane pane, std::string_view text) {
  (pane == StatusPane::kPeriod ? state.period : state.periodDates) = text;
  DesktopTextsChanged();
}

void ZqFxMenuInit(std::span<const TagMenuEntry> bar) {
  state.menus.assign(bar.begin(), bar.end());
  if (window) window->BuildMenus();
}

void ZqFxMenuAddPopup(const TagMenuEntry& title) {
  state.menus.push_back(title);
  if (window) window->BuildMenus();
}

void ZqFxMenuRemovePopup(const TagMenuEntry& title) {
  std::erase_if(state.menus, [&](const TagMenuEntry& menu) { return menu.label == title.label; });
  if (window) window->BuildMenus();
}

void ZqFxMenuEnableCommand(int command) {
  state.liveCommands.insert(command);
  if (window && state.barEnabled) window->ShowWhatIsLive();
}

void ZqFxMenuBarEnable(bool enabled) {
  state.barEnabled = enabled;
  if (window) window->ShowWhatIsLive();
}

void* ZqFxMenuHandle(int position) { return window ? window->MenuAt(position) : nullptr; }

void ZqFxToolbarShow(std::vector<ToolbarButton> buttons) {
  state.buttons = std::move(buttons);
  if (window) window->BuildToolbar();
}

const std::vector<ToolbarButton>& ZqFxToolbarButtons() { return state.buttons; }

DesktopEvent ZqFxEventGet() {
  if (!window || !BeginWait(ZqFxAppTitle)) return {.key = Key::kEsc};
  for (;;) {
    const Input input = WaitForInput(window, IsDesktopKey);
    if (input.key != Key::kNone && !window->OpenMenu(input.key)) return {input.key, input.item};
  }
}
