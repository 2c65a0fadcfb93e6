// The main function of the tests that use the program's libraries. The program keeps state for as
// long as it runs, so every test gets a process of its own.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\nleak:libdbus\nleak:libQt6DBus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace {

constexpr char kChildMark[] = "QUILLET_TEST_PROCESS";

// Runs the selected tests one by one in child processes, in place of this process's own run.
class ProcessPerTest : public testing::EmptyTestEventListener {
 public:
  void OnTestIterationStart(const testing::UnitTest& tests, int) override {
    if (tests.test_to_run_count() <= 1 || std::getenv(kChildMark)) return;
    setenv(kChildMark, "1", 1);
    int failed = 0;
    for (int i = 0; i < tests.total_test_suite_count(); ++i) {
      const testing::TestSuite& suite = *tests.GetTestSuite(i);
      for (int j = 0; j < suite.total_test_count(); ++j) {
        const testing::TestInfo& test = *suite.GetTestInfo(j);
        if (test.should_run()) failed += !Passes(std::string(suite.name()) + '.' + test.name());
      }
    }
    std::printf("%d passed, %d failed\n", tests.test_to_run_count() - failed, failed);
    std::exit(failed > 0);
  }

 private:
  static bool Passes(const std::string& name) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      execl("/proc/self/exe", "tests", ("--gtest_filter=" + name).c_str(), "--gtest_brief=1",
            nullptr);
      _exit(EXIT_FAILURE);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (status != 0) std::printf("FAILED: %s\n", name.c_str());
    return status == 0;
  }
};

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" QUILLET_SOURCE "/tests/support/screen.json", 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new ProcessPerTest);
  int status = RUN_ALL_TESTS();
#ifdef __SANITIZE_ADDRESS__
  status |= __lsan_do_recoverable_leak_check();
#endif
  // A program left waiting still owns windows, which must not outlive the libraries' statics.
  std::fflush(nullptr);
  _exit(status);
}
