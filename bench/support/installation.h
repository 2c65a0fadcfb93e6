// A private copy of the installed program, and companies for it.
#pragma once

#include <string>
#include <string_view>

#include "base/include/commands.h"
#include "bench/support/bench.h"
#include "bench/support/process.h"
#include "platform/values/date.h"

// Copies the program to `home`, which becomes this process's program folder.
void InstallProgram(const std::string& home);
// An empty company whose fiscal year is the calendar year of the program date. It is left open.
void CreateBenchCompany(const std::string& folder);
// For this process's own calls, without a login.
void OpenBenchCompany(const std::string& folder);

// The installed program, running one report of the company unattended into an HTML file.
Process ReportProcess(const std::string& folder, CommandId command, const std::string& htmlPath,
                      std::string_view moreArguments = {});

// The program installed under `scratch`, its clock fixed at `today`, and the window system started
// off screen, as the benchmarks that work the screens need; the window system stops at the end.
class BenchDesktop {
 public:
  BenchDesktop(const ScratchFolder& scratch, Date today);
  ~BenchDesktop();
  BenchDesktop(const BenchDesktop&) = delete;
  BenchDesktop& operator=(const BenchDesktop&) = delete;
};
