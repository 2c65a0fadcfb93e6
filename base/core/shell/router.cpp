#include "base/include/router.h"

#include <algorithm>
#include <array>

#include "base/include/app_state.h"

namespace {

constexpr int kCommandsPerSlot = 100;
constexpr int kSlotCount = static_cast<int>(MenuSlot::kBackup) + 1;

// The libraries register while they load, so this must not wait for a constructor.
constinit std::array<MenuHandler, kSlotCount> handlers;

MenuHandler* HandlerIn(MenuSlot slot) {
  const int index = static_cast<int>(slot);
  return index >= 0 && index < kSlotCount ? &handlers[index] : nullptr;
}

MenuHandler* HandlerOf(CommandId command) {
  if (command == CommandId::kReconciliation) return HandlerIn(MenuSlot::kTransactions);
  if (command == CommandId::kEditColumnVariables) return HandlerIn(MenuSlot::kFile);
  return HandlerIn(MenuSlot{static_cast<int>(command) / kCommandsPerSlot - 1});
}

}  // namespace

bool MenuRegisterHandler(const MenuHandler& handler, MenuSlot slot) {
  MenuHandler* held = HandlerIn(slot);
  if (held && !held->dispatch && handler.dispatch) *held = handler;
  return MenuIsHandlerRegistered(handler, slot);
}

bool MenuIsHandlerRegistered(const MenuHandler& handler, MenuSlot slot) {
  const MenuHandler* held = HandlerIn(slot);
  return held && held->dispatch && held->dispatch == handler.dispatch;
}

bool MenuRoutesCommand(CommandId command) { return HandlerOf(command) != nullptr; }

bool MenuHandlesCommand(CommandId command) {
  const MenuHandler* handler = HandlerOf(command);
  return handler && std::ranges::count(handler->commands, command, &MenuCommand::id) > 0;
}

Dispatched MenuDispatchCommand(CommandId command, CommandArgs arguments) {
  const MenuHandler* handler = HandlerOf(command);
  if (!handler || !handler->dispatch) return Dispatched::kNotHandled;

  AppGetState().currentCommand = command;
  return handler->dispatch(arguments);
}
