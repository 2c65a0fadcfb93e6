#include "platform/framework/qt/input.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <utility>

#include "platform/framework/events.h"
#include "platform/values/code_page.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kResponseInterval = std::chrono::milliseconds(40);

struct Queued {
  Input input;
  QPointer<QWidget> window;           // the only window that a posted input is for
  std::shared_ptr<QKeyEvent> stroke;  // null unless the user pressed it
};

// Catches every key stroke on its way to a widget.
class Application : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    const bool passes = delivering || foreignDialogs > 0 || activePopupWidget();
    if (event->type() != QEvent::KeyPress || !receiver->isWidgetType() || passes) {
      return QApplication::notify(receiver, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    queue.push_back({.input = {KeyOf(key)},
                     .stroke = std::make_shared<QKeyEvent>(QEvent::KeyPress, key.key(),
                                                           key.modifiers(), key.text())});
    event->accept();
    return true;
  }

  std::deque<Queued> queue;
  bool delivering = false;
  int foreignDialogs = 0;
};

Application* application = nullptr;
DisplayMode display = DisplayMode::kNone;
bool userWasNeeded = false;
int beepCount = 0;
Clock::time_point nextResponse;
std::function<void(QWidget*)> idleHandler;

void Deliver(QWidget* window, QKeyEvent& stroke) {
  QWidget* receiver = QApplication::activePopupWidget();
  if (!receiver) receiver = window->focusWidget() ? window->focusWidget() : window;
  application->delivering = true;
  QApplication::sendEvent(receiver, &stroke);
  application->delivering = false;
}

void ProcessEvents(QEventLoop::ProcessEventsFlags flags = {}) {
  QApplication::processEvents(flags);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Sleep(QWidget* window, const std::function<bool()>& stillIdle) {
  // A key stroke handed to a widget may have read a file.
  ZqFxCommit();
  if (!idleHandler) return ProcessEvents(QEventLoop::WaitForMoreEvents);
  ProcessEvents();
  if (stillIdle()) idleHandler(window);
}

Key ControlKeyOf(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Home: return Key::kCtrlHome;
    case Qt::Key_End: return Key::kCtrlEnd;
    case Qt::Key_Tab:
    case Qt::Key_PageDown: return Key::kNextPage;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp: return Key::kPreviousPage;
    // These three would be taken for Tab, Enter and Backspace.
    case Qt::Key_H:
    case Qt::Key_I:
    case Qt::Key_M: return Key::kNone;
    default: break;
  }
  return event.key() >= Qt::Key_A && event.key() <= Qt::Key_Z ? CtrlKey(event.key()) : Key::kNone;
}

}  // namespace

Key KeyOf(const QKeyEvent& event) {
  const int code = event.key();
  const bool shift = event.modifiers() & Qt::ShiftModifier;
  if (event.modifiers() & Qt::ControlModifier) return ControlKeyOf(event);
  if (event.modifiers() & Qt::AltModifier) {
    if (code == Qt::Key_Down) return Key::kAltDown;
    return code <= Qt::Key_Z ? AltKey(code) : Key::kNone;
  }
  if (code >= Qt::Key_F1 && code <= Qt::Key_F10) return FunctionKey(code - Qt::Key_F1 + 1, shift);
  switch (code) {
    case Qt::Key_F11: return Key::kF11;
    case Qt::Key_F12: return Key::kF12;
    case Qt::Key_Escape: return Key::kEsc;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Key::kEnter;
    case Qt::Key_Backspace: return Key{'\b'};
    case Qt::Key_Tab: return shift ? Key::kShiftTab : Key::kTab;
    case Qt::Key_Backtab: return Key::kShiftTab;
    case Qt::Key_Up: return Key::kUp;
    case Qt::Key_Down: return Key::kDown;
    case Qt::Key_PageUp: return Key::kPageUp;
    case Qt::Key_PageDown: return Key::kPageDown;
    case Qt::Key_Left: return Key::kLeft;
    case Qt::Key_Right: return Key::kRight;
    case Qt::Key_Home: return shift ? Key::kNone : Key::kHome;
    case Qt::Key_End: return shift ? Key::kNone : Key::kEnd;
    case Qt::Key_Insert: return shift ? Key::kNone : Key::kInsert;
    case Qt::Key_Delete: return shift ? Key::kNone : Key::kDelete;
    default: break;
  }
  const auto typed = FromUtf8(event.text().toStdString());
  if (!typed || typed->size() != 1) return Key::kNone;
  const int character = static_cast<unsigned char>(typed->front());
  return character >= ' ' ? Key{character} : Key::kNone;
}

bool IsCommandKey(Key key) {
  return IsFunctionKey(key) || AltCharacter(key) || IsForwardKey(key) || IsBackwardKey(key) ||
         key == Key::kEsc || key == Key::kNextPage || key == Key::kPreviousPage;
}

void ZqFxStartDisplay(DisplayMode wanted) {
  if (application) return;
  display = wanted;
  static const char* arguments[] = {"zqa12", "-platform", "offscreen"};
  static int count = display == DisplayMode::kNone ? 3 : 1;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("QT_LOGGING_RULES", "default.warning=false");
  }
  application = new Application(count, const_cast<char**>(arguments));
  QApplication::setQuitOnLastWindowClosed(false);
}

void ZqFxStopDisplay() { delete std::exchange(application, nullptr); }

bool ZqFxDisplayAvailable() {
  return HasDisplay() || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void EnsureApplication() { ZqFxStartDisplay(DisplayMode::kNone); }
bool HasDisplay() { return display == DisplayMode::kDesktop; }
bool ZqFxUserWasNeeded() { return userWasNeeded; }

void ZqFxBeep() {
  ++beepCount;
  if (HasDisplay()) QApplication::beep();
}

int BeepCount() { return beepCount; }
void SetIdleHandler(std::function<void(QWidget*)> handler) { idleHandler = std::move(handler); }

void ZqFxKeyPost(Key key) {
  EnsureApplication();
  // Behind what the program has posted before, in front of what the user has typed ahead.
  auto& queue = application->queue;
  const auto typed = [](const Queued& queued) { return queued.stroke != nullptr; };
  queue.insert(std::find_if(queue.begin(), queue.end(), typed), {.input = {key}});
}

void PostInput(QWidget* window, Input input) {
  auto& queue = application->queue;
  // What a key stroke causes belongs before the strokes that follow it.
  queue.insert(application->delivering ? queue.begin() : queue.end(), {input, window});
}

void PostInputFirst(QWidget* window, Input input) {
  application->queue.push_front({input, window});
}

bool KeepResponsive() {
  if (!HasDisplay() || Clock::now() < nextResponse) return false;
  ProcessEvents();
  nextResponse = Clock::now() + kResponseInterval;
  return true;
}

bool ZqFxPollEscape() {
  if (ZqFxCommandAborted()) return true;
  if (!HasDisplay()) return false;
  KeepResponsive();
  auto& queue = application->queue;
  const auto isEscape = [](const Queued& queued) { return queued.input.key == Key::kEsc; };
  const auto escape = std::find_if(queue.begin(), queue.end(), isEscape);
  if (escape == queue.end()) return false;
  queue.erase(queue.begin(), escape + 1);
  return true;
}

bool BeginWait(const std::function<std::string()>& description) {
  if (!ZqFxCommit()) return false;
  if (HasDisplay()) return true;
  userWasNeeded = true;
  const std::string text = description();
  std::fprintf(stderr, "%s\n", IsValidUtf8(text) ? text.c_str() : ToUtf8(text).c_str());
  return false;
}

Input WaitForInput(QWidget* window, const KeyFilter& wanted) {
  auto& queue = application->queue;
  for (;;) {
    if (ZqFxCommandAborted()) return {Key::kEsc};
    if (queue.empty()) {
      Sleep(window, [&] { return queue.empty(); });
      continue;
    }
    const Queued next = queue.front();
    queue.pop_front();
    if (!next.stroke) {
      const bool isKey = next.input.key < Key::kMenuPick;
      if (next.window ? next.window == window : isKey) return next.input;
    } else if (!QApplication::activePopupWidget() && wanted(next.input.key)) {
      return next.input;
    } else {
      Deliver(window, *next.stroke);
    }
  }
}

int RunForeignDialog(QDialog& dialog) {
  if (!BeginWait([&] { return FromUtf8Lossy(dialog.windowTitle().toStdString()); })) return 0;
  bool finished = false;
  const auto watch = QObject::connect(&dialog, &QDialog::finished, [&] { finished = true; });
  ++application->foreignDialogs;
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  while (!finished) Sleep(&dialog, [&] { return !finished; });
  --application->foreignDialogs;
  QObject::disconnect(watch);
  return dialog.result();
}
