// Turns menu picks, keys and the command line's command into commands, and runs them together with
// the chains that they leave behind.
#pragma once

#include "base/include/router.h"

class MainLoop {
 public:
  using Router = Dispatched (*)(CommandId command, CommandArgs arguments);
  explicit MainLoop(Router router = MenuDispatchCommand) : router_(router) {}

  // Until the user leaves.
  void Run();
  // Waits for one command and runs it. False when the program is to end.
  bool RunPass();

  // Opens the default company. False when the program is to end.
  bool OpenCompany();
  // Runs what opening it left to do. False when the program is to end.
  bool RunStartUpChain();

  // Whether the command line's command was unknown or refused.
  bool pendingCommandFailed() const { return pendingCommandFailed_; }

 private:
  enum class ChainEnd { kDone, kStopped, kLeaveProgram };

  CommandId TakePendingCommand();
  bool RunCommand(CommandId command);
  ChainEnd RunChain(bool startingUp);
  Dispatched AppDispatchCurrent();
  Dispatched Dispatch(CommandId command);
  // False for a command that is no sibling program's.
  bool AppRunSibling(CommandId command);

  Router router_;
  CommandId pending_ = CommandId::kNone;  // during the pass that runs it
  CommandId lastDispatched_ = CommandId::kNone;
  bool pendingCommandFailed_ = false;
};
