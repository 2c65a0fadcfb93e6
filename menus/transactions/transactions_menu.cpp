#include "menus/transactions/transactions_menu.h"

#include "base/include/code_screens.h"

namespace {

const std::initializer_list<MenuCommand> kCommands = {
    // One row for each command, in the order of the ids.
    {CommandId::kPriceBreaks, [](CommandArgs) { EditPriceBreaks(nullptr); }},
};

[[maybe_unused]] const bool kRegisteredOnLoad = TransactionsMenuRegister();

}  // namespace

Dispatched TransactionsMenuDispatch(CommandArgs arguments) {
  return MenuRunCurrentCommand(MenuSlot::kTransactions, kCommands, arguments);
}

bool TransactionsMenuRegister() {
  return MenuRegisterHandler({TransactionsMenuDispatch, kCommands}, MenuSlot::kTransactions);
}
