// zqhlpmnu: the Help menu of the main window.
#pragma once

inline constexpr int kHelpMenuAbout = 5;

// Adds the menu at the end of the bar. The About box belongs to the program; without one its item
// is grey.
void HelpMenuAttach(void (*showAbout)());
// False for a command that is not the menu's.
bool HelpMenuCommand(int command);
void HelpMenuRelease();
