#include "tests/support/installed_test.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/program.h"
#include "base/include/app_state.h"
#include "platform/values/calendar.h"

namespace fs = std::filesystem;

namespace {

// In memory where possible: every commit is synced.
std::string CopyOfInstallation() {
  const fs::path memory = "/dev/shm";
  const bool inMemory = access(memory.c_str(), W_OK) == 0;
  std::string folder = (inMemory ? memory : fs::temp_directory_path()) / "quillet-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  for (const auto& entry : fs::directory_iterator(QUILLET_STAGE)) {
    const auto name = entry.path().filename();
    const bool isCode = name == "lib" || name == "zqa12" || name == "zqsample";
    if (!isCode) fs::copy(entry, folder / name, fs::copy_options::recursive);
  }
  return folder;
}

}  // namespace

InstalledTest::InstalledTest() : home(CopyOfInstallation()) {
  FixClock(kTestToday, {.hour = 10, .minute = 30});
  ZqFxDateSetCurrent(kTestToday);
  AppGetState().today = AppGetState().programDate = kTestToday;
  AppSetUpFramework(home);
  // As if the tester had saved a PDF file there, so that its name can be given without a folder.
  AppGetState().pdfFolder = home;
}

InstalledTest::~InstalledTest() {
  std::error_code ignored;
  fs::remove_all(home, ignored);
}

void InstalledTest::TearDown() {
  if (user.SeesBox() && !HasFailure()) ADD_FAILURE() << "a message box is left\n" << user.Screen();
}

void InstalledTest::StartProgram(const std::vector<std::string>& words) {
  AppGetState() = {};
  exitStatus.reset();
  user.Start([this, words] { exitStatus = AppMain(home, words); });
}
