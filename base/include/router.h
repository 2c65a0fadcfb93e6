// The command router, and the wrapper that the menu libraries put around their commands.
#pragma once

#include <span>
#include <string_view>

#include "base/include/commands.h"

// The pairs name='value' that may come with a command; empty for a menu pick.
using CommandArgs = std::string_view;

// One row of a menu library's table. A menu item is live when its command has a row.
struct MenuCommand {
  CommandId id;
  void (*run)(CommandArgs arguments);
};

enum class Dispatched { kRan = 0, kNotHandled = -1 };

enum class MenuSlot { kFile, kTransactions, kJournals, kReports, kExtras, kBackup };

struct MenuHandler {
  Dispatched (*dispatch)(CommandArgs arguments) = nullptr;  // runs the current command
  std::span<const MenuCommand> commands;
};

// A slot that is taken is never overwritten. Both say whether the slot holds this dispatcher.
bool MenuRegisterHandler(const MenuHandler& handler, MenuSlot slot);
bool MenuIsHandlerRegistered(const MenuHandler& handler, MenuSlot slot);

// Whether the id lies in the range of one of the menu libraries.
bool MenuRoutesCommand(CommandId command);
// Whether a registered library has a row for it.
bool MenuHandlesCommand(CommandId command);
// Makes the command the current one, and leaves it so, unless no library is there to take it.
Dispatched MenuDispatchCommand(CommandId command, CommandArgs arguments = {});

// For dispatchers. Readies the record manager and the cached settings, checks the user's right to
// the current command, runs its row and refreshes the banner. A refused command becomes kNone.
Dispatched MenuRunCurrentCommand(MenuSlot slot, std::span<const MenuCommand> commands,
                                 CommandArgs arguments);
// Hands the folders of the application state to the record manager.
void MenuSetRecordFolders();
