// The one key queue, and what happens whenever the program waits for the user: everything
// written so far is committed.
#pragma once

#include <functional>

#include "platform/framework/keys.h"
#include "platform/recmgr/recmgr.h"

// Puts a key in front of whatever the user has typed ahead.
void ZqFxKeyPost(Key key);
// Whether Esc has been pressed, without waiting or committing. Cheap enough to call per record.
bool ZqFxPollEscape();
void ZqFxBeep();

// Commits now, as a wait would: at the end of a command or of an exported entry. False when the
// command has been aborted.
bool ZqFxCommit();
// Reports a commit made elsewhere (RecMgrCommitIfDue) in the same way.
bool ZqFxCheckCommit(const CommitResult& result);
// The handler tells the user of a failed commit.
void ZqFxSetCommitFailureHandler(std::function<void(const CommitResult&)> handler);

// A commit that loses the save aborts the command: from then on no window is shown, every wait
// answers Esc, forms end without asking, and further writes are undone. So a loop that asks
// again must end on Esc.
bool ZqFxCommandAborted();
// Commits, and lifts the abort. The main loop calls it after each command.
void ZqFxEndCommand();

enum class DisplayMode {
  kDesktop,
  kNone  // a box or form is written to standard error and cancelled
};
// Starts the window system. Showing a window without this call starts it as DisplayMode::kNone.
void ZqFxStartDisplay(DisplayMode display);
// Whether there is a display already, or the environment names one.
bool ZqFxDisplayAvailable();
// Whether something had to be cancelled for lack of a display.
bool ZqFxUserWasNeeded();
void ZqFxStopDisplay();
