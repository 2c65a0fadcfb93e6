// The main window: menu bar, toolbar, company banner and status bar. What is set here before the
// window exists, or in a run that has none, is kept and shown once there is one.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/framework/keys.h"

// The window stays off the screen until it is shown.
void ZqFxAppCreateMainWindow();
// These two bring back and save its place, so call them while the position store is open.
void ZqFxAppShowMainWindow();
void ZqFxAppHideMainWindow();
void ZqFxAppRepaintMainWindow();
// Destroys the window and forgets all that it showed.
void ZqFxAppShutdown();
// Asks whether to leave the program. An embedded program leaves without a question.
bool ZqFxAppConfirmExit();

// The first line is the company's name, the others are its address.
void ZqFxBannerSetText(std::string_view lines);
// For the window's title.
void ZqFxSetCompanyName(std::string_view name);
enum class StatusPane { kPeriod, kPeriodDates };
void ZqFxStatusSetText(StatusPane pane, std::string_view text);

// An item with a command, a title with a menu under it, or, without a label, a separator.
struct TagMenuEntry {
  std::string_view label;  // '&' marks the hot letter
  int command = 0;
  std::span<const TagMenuEntry> items;
};
// The tables must outlive the window.
void ZqFxMenuInit(std::span<const TagMenuEntry> bar);
// Adds a pull-down menu at the end of the bar.
void ZqFxMenuAddPopup(const TagMenuEntry& title);
void ZqFxMenuRemovePopup(const TagMenuEntry& title);
// Items and buttons are grey until their command is enabled. A pop-up is live while any item in
// it is.
void ZqFxMenuEnableCommand(int command);
// The menu bar and the toolbar as a whole.
void ZqFxMenuBarEnable(bool enabled);
// The toolkit's object for a pull-down menu, for an outside library to add to; null without one.
void* ZqFxMenuHandle(int position);

struct DesktopEvent {
  Key key = Key::kNone;
  int command = 0;  // with Key::kMenuPick, which a toolbar button gives too
};
// Commits and waits in the main window. Its close button presses Esc.
DesktopEvent ZqFxEventGet();
