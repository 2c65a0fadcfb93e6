#pragma once

#include <QMainWindow>
#include <array>

#include "platform/framework/desktop/desktop_state.h"

class DesktopPanel;
class QLabel;

// Shows a DesktopState. Picks and clicks are posted as Key::kMenuPick, with the command in `item`.
class DesktopWindow : public QMainWindow {
 public:
  explicit DesktopWindow(const DesktopState& state);

  void ShowTexts();
  void BuildMenus();
  void BuildToolbar();
  void ShowWhatIsLive();
  // Opens the pull-down whose hot letter goes with this Alt key; false when there is none.
  bool OpenMenu(Key key);
  QMenu* MenuAt(int position) const;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum Pane { kFolder, kStation, kUser, kDate, kPeriod, kPeriodDates, kPaneCount };

  void BuildStatusBar();
  void ShowPane(Pane pane, const QString& caption, std::string_view text);
  void FillMenu(QMenu& menu, std::span<const TagMenuEntry> items);
  void GiveCommand(QAction& action, int command);
  // Whether any of them is live.
  bool EnableActions(const QList<QAction*>& actions);

  const DesktopState& state_;
  DesktopPanel* panel_;
  QToolBar* toolbar_;
  std::array<QLabel*, kPaneCount> panes_{};
};
