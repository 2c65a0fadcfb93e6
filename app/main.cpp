#include <filesystem>
#include <vector>

#include "app/program.h"
#include "platform/framework/events.h"
#include "platform/framework/window.h"

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  const std::string programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const ExitStatus status = AppMain(programFolder, words);
  ZqFxScrnLibFree();
  ZqFxStopDisplay();
  return status;
}
