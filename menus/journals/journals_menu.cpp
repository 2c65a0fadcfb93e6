#include "menus/journals/journals_menu.h"

namespace {

const std::initializer_list<MenuCommand> kCommands = {
    // One row for each command, in the order of the ids.
};

[[maybe_unused]] const bool kRegisteredOnLoad = JournalsMenuRegister();

}  // namespace

Dispatched JournalsMenuDispatch(CommandArgs arguments) {
  return MenuRunCurrentCommand(MenuSlot::kJournals, kCommands, arguments);
}

bool JournalsMenuRegister() {
  return MenuRegisterHandler({JournalsMenuDispatch, kCommands}, MenuSlot::kJournals);
}
