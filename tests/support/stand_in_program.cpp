#include "tests/support/stand_in_program.h"

#include <fmt/core.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/framework/files.h"

void InstallStandIn(const std::string& path, std::string_view more) {
  const std::string script = fmt::format(
      "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.args\"\n{}\n", more);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  static_cast<void>(WriteWholeFile(path, script));
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

std::string StandInArguments(const std::string& path) {
  // The program that is not waited for may still be starting.
  constexpr auto kPatience = std::chrono::seconds(10);
  constexpr auto kStep = std::chrono::milliseconds(10);
  const std::string args = path + ".args";
  for (auto waited = std::chrono::milliseconds(0); waited < kPatience; waited += kStep) {
    if (ZqFxFileAccess(args)) return *ReadWholeFile(args);
    std::this_thread::sleep_for(kStep);
  }
  return {};
}
