#include "menus/journals/journals_menu.h"

#include "menus/journals/ledger/ledger_journal.h"

namespace {

const std::initializer_list<MenuCommand> kCommands = {
    {CommandId::kLedgerJournal, GeneralLedgerJournal},
};

[[maybe_unused]] const bool kRegisteredOnLoad = JournalsMenuRegister();

}  // namespace

Dispatched JournalsMenuDispatch(CommandArgs arguments) {
  return MenuRunCurrentCommand(MenuSlot::kJournals, kCommands, arguments);
}

bool JournalsMenuRegister() {
  return MenuRegisterHandler({JournalsMenuDispatch, kCommands}, MenuSlot::kJournals);
}
