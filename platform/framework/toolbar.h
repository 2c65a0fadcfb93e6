// The main window's toolbar. Its layout is a section of an INI file with one key for each button,
// in their order: "Button1=120,Accounts,ledger" gives the command, the caption and the icon, and
// "Button2=-" a separator.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/recmgr/status.h"

struct ToolbarButton {
  int command = 0;  // 0 for a separator
  std::string caption;
  std::string icon;

  bool operator==(const ToolbarButton&) const = default;
};

// Empty when the file or the section is missing.
std::vector<ToolbarButton> ZqFxToolbarLoad(std::string_view path, std::string_view section);
// The other sections stay, and a file that holds this layout already is not touched.
Outcome ZqFxToolbarSave(std::string_view path, std::string_view section,
                        const std::vector<ToolbarButton>& buttons);
// Without buttons there is no toolbar.
void ZqFxToolbarShow(std::vector<ToolbarButton> buttons);
// The buttons shown last.
const std::vector<ToolbarButton>& ZqFxToolbarButtons();
