#include "platform/help_menu/help_menu.h"

#include "platform/framework/help.h"
#include "platform/framework/main_window.h"

namespace {

enum Command { kIndex = 1, kWelcome, kQuickTour, kKeys, kAbout = kHelpMenuAbout };

constexpr TagMenuEntry kItems[] = {
    {"&Index\tShift+F1", kIndex},
    {"&Welcome", kWelcome},
    {"&Quick Tour", kQuickTour},
    {"&Keys", kKeys},
    {},
    {"&About\tShift+F10", kAbout},
};
constexpr TagMenuEntry kHelpMenu{.label = "&Help", .items = kItems};

void (*aboutBox)() = nullptr;

}  // namespace

void HelpMenuAttach(void (*showAbout)()) {
  aboutBox = showAbout;
  for (int command = kIndex; command < kAbout; ++command) ZqFxMenuEnableCommand(command);
  if (aboutBox) ZqFxMenuEnableCommand(kAbout);
  ZqFxMenuAddPopup(kHelpMenu);
}

bool HelpMenuCommand(int command) {
  switch (command) {
    case kIndex: ZqFxHelp(nullptr); return true;
    case kWelcome: ZqFxHelp(ZqFxHelpFind("Welcome")); return true;
    case kQuickTour: ZqFxHelp(ZqFxHelpFind("Quick Tour")); return true;
    case kKeys: ZqFxHelp(ZqFxHelpFind("Keys")); return true;
    case kAbout:
      if (aboutBox) aboutBox();
      return aboutBox != nullptr;
    default: return false;
  }
}

void HelpMenuRelease() { ZqFxMenuRemovePopup(kHelpMenu); }
