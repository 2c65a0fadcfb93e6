#pragma once

#include <QDialog>
#include <string>
#include <string_view>

#include "platform/framework/key_bar.h"
#include "platform/framework/qt/input.h"

class KeyBarView;
class QVBoxLayout;

// Text of the books (or a path, when it is valid UTF-8) on its way to the screen.
QString ToQt(std::string_view text);
// Characters outside the code page become '?'.
std::string FromQt(const QString& text);

// The base class's constructor must not run before Qt has been started.
struct NeedsApplication {
  NeedsApplication() { EnsureApplication(); }
};

// A modal window with a body and a key bar, over the window that was on top before it. Its close
// button presses Esc. Give widgets an accessible name: that is what a scripted user goes by.
class Dialog : private NeedsApplication, public QDialog {
 public:
  // A window with a `positionName` comes back where the user left it.
  explicit Dialog(std::string_view title, std::string positionName = {});
  ~Dialog() override;

  QVBoxLayout& body() { return *body_; }
  // A button presses its key; F2 opens the options by itself. Handlers are for the caller to run.
  void ShowKeys(const KeyBar& keys);
  // Shows the window without waiting.
  void Present();
  // Commits, shows the window and waits. Gives Esc when it cannot be shown.
  Input Wait(const KeyFilter& wanted = IsCommandKey);
  // Whether the last Wait gave Esc for that reason.
  bool cancelled() const { return cancelled_; }

  // What a dialog without a parent dialog lies over.
  static void SetMainWindow(QWidget* window);
  static QWidget* Topmost();

  // What is written to standard error when there is no display; the title by default.
  std::string description;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The screen's room for a window about that point, below a title bar.
  QRect Room(QPoint at) const;
  int TitleBar() const;
  QRect CentredOn(const QRect& over) const;
  QRect PlaceBeside(const QRect& below) const;
  void PlaceOnScreen(QRect place);
  void RestorePlace();
  void SavePlace();

  std::string positionName_;
  QVBoxLayout* body_;
  KeyBarView* keyBar_;
  QRect firstPlace_;
  bool cancelled_ = false;
};
