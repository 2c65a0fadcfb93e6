// What the main window shows of the open company.
#pragma once

#include <string>
#include <string_view>

#include "base/include/commands.h"
#include "platform/recmgr/status.h"

// The company's name and address. The banner stays as it is when they cannot be read.
void ShellShowCompanyBanner();
// The period of the program date, and the company's name in the title. A missing general file is
// not reported; any other failure to open it is.
void ShellShowPeriodStatus();
// Repaints the main window as it stands.
void ShellRefreshDesktop();

// While one of these lives, ShellShowPeriodStatus does nothing. They nest.
class ShellHoldPeriodStatus {
 public:
  ShellHoldPeriodStatus();
  ~ShellHoldPeriodStatus();
  ShellHoldPeriodStatus(const ShellHoldPeriodStatus&) = delete;
  ShellHoldPeriodStatus& operator=(const ShellHoldPeriodStatus&) = delete;

 private:
  bool wasHeld_;
};
bool ShellPeriodStatusHeld();

// Where the system preferences say that the program of a Modules command lies. The path is empty
// for any other command.
Result<std::string> ModulesProgramPath(CommandId command);
// Makes live the items of the Modules menu whose programs are installed.
void ModulesMenuEnable();

// Keeps each station's window positions in a file of the base folder, which is created if need be.
// False after an error box, and when the store is open already.
bool WinPosStoreOpen(std::string_view fileName);
// False when there was none.
bool WinPosStoreClose();
