// For the windows of platform/: the queue behind every wait.
//
// Key strokes never go straight to a widget. They are queued, and the wait in progress either
// takes one or hands it to its window's focus widget, so nothing typed ahead is lost or reaches
// the wrong window. Widgets answer the mouse by posting an Input. Never call exec().
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/framework/keys.h"

class QKeyEvent;
class QWidget;

struct Input {
  Key key = Key::kNone;
  // With Key::kMouse and Key::kMenuPick, these mean what the window's owner says.
  int what = 0;
  int item = 0;
  int row = 0;
};

// Key::kNone for a stroke that has no code.
Key KeyOf(const QKeyEvent& event);
// Function and Alt keys, Esc, Enter, Tab, Up, Down and the page keys.
bool IsCommandKey(Key key);
using KeyFilter = std::function<bool(Key)>;

// Dropped unless `window` is the one waited in when the input's turn comes.
void PostInput(QWidget* window, Input input);
// In front of whatever the user has typed ahead.
void PostInputFirst(QWidget* window, Input input);
// Commits, and says whether a window may be shown now: not in an aborted command, and not
// without a display, where `description` goes to standard error.
bool BeginWait(const std::function<std::string()>& description);
// After BeginWait: the next posted input, or key that `wanted` accepts.
Input WaitForInput(QWidget* window, const KeyFilter& wanted = IsCommandKey);
// Shows one of Qt's own dialogs (files, printer), which gets its keys directly, until it closes.
// Gives its result, or 0 when it cannot be shown.
int RunForeignDialog(class QDialog& dialog);
// Lets Qt paint and queue keys during a long run. Does nothing when it has just been done, and
// says whether it did.
bool KeepResponsive();

// Starts Qt if need be. Call it before making a widget, font or printer.
void EnsureApplication();
bool HasDisplay();

// A scripted user takes the place of sleeping until the next event: it is called, with the
// window waited in, whenever the queue has run dry.
void SetIdleHandler(std::function<void(QWidget* window)> handler);
int BeepCount();
