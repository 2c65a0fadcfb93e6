// All that the main window shows, apart from the display information.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/framework/main_window.h"
#include "platform/framework/toolbar.h"

struct DesktopState {
  std::vector<std::string> banner;
  std::string companyName;
  std::string period;
  std::string periodDates;
  std::vector<TagMenuEntry> menus;
  std::vector<ToolbarButton> buttons;
  std::set<int> liveCommands;
  bool barEnabled = false;
};

// Has the main window, if there is one, show the present texts.
void DesktopTextsChanged();
