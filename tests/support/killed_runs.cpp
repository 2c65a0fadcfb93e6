#include "tests/support/killed_runs.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>

#include "platform/recmgr/recmgr.h"
#include "tests/support/kill_points.h"

namespace {

constexpr int kMicrosecondsPerSecond = 1'000'000;
constexpr int kPercent = 100;

// The default action of the alarm ends the process at once, as a power cut would.
void KillAfter(int microseconds) {
  itimerval timer{};
  timer.it_value.tv_sec = microseconds / kMicrosecondsPerSecond;
  timer.it_value.tv_usec = microseconds % kMicrosecondsPerSecond;
  setitimer(ITIMER_REAL, &timer, nullptr);
}

// No run of a copy or a rebuild takes this long, however loaded the machine.
constexpr std::chrono::seconds kLongestRun{120};
constexpr int kPollMicroseconds = 500;

// The work's own success. Whatever escapes it, a failure of the test's scripted user among them,
// ends the station, which must never go on to run the rest of the test as a second parent.
bool RunWork(const std::function<bool()>& work) {
  try {
    return work() && RecMgrCommit().outcome;
  } catch (...) {
    return false;
  }
}

// Waits for the station to end, but not without a limit: one that is still there after the
// longest run is stopped, and the wait is a failure.
bool AwaitStation(pid_t station, int& end) {
  const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
  for (;;) {
    const pid_t ended = waitpid(station, &end, WNOHANG);
    if (ended == station) return true;
    if (ended < 0 && errno != EINTR) return false;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(station, SIGKILL);
      waitpid(station, &end, 0);
      return false;
    }
    usleep(kPollMicroseconds);
  }
}

// One run of the work in a station of its own, which `arm` sets to be stopped by `stop`; then the
// check. Whether the runs go on.
bool RunStation(KilledRuns& runs, const std::function<void()>& arm, int stop,
                const std::function<bool()>& work, const std::function<void(bool)>& check,
                const std::string& moment) {
  static_cast<void>(RecMgrShutdown());
  const pid_t station = fork();
  if (station < 0) {
    ADD_FAILURE() << "no station could be started";
    return false;
  }
  if (station == 0) {
    arm();
    const bool succeeded = RunWork(work);
    signal(SIGALRM, SIG_IGN);
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int end = 0;
  if (!AwaitStation(station, end)) {
    ADD_FAILURE() << "the station did not end, " << moment;
    return false;
  }
  runs.finished = WIFEXITED(end) && WEXITSTATUS(end) == EXIT_SUCCESS;
  if (!runs.finished && !(WIFSIGNALED(end) && WTERMSIG(end) == stop)) {
    ADD_FAILURE() << "the work failed, " << moment;
    return false;
  }
  if (!runs.finished) ++runs.killed;
  check(runs.finished);
  return !runs.finished && !testing::Test::HasFatalFailure();
}

}  // namespace

KilledRuns KillAtEverLaterMoments(const std::function<bool()>& work,
                                  const std::function<void(bool finished)>& check,
                                  KillMoments moments) {
  KilledRuns runs;
  for (int microseconds = moments.firstMicroseconds; microseconds <= moments.lastMicroseconds;
       microseconds += std::max(1, microseconds * moments.growthPercent / kPercent)) {
    const auto arm = [microseconds] { KillAfter(microseconds); };
    const std::string moment = "after " + std::to_string(microseconds) + " microseconds";
    if (!RunStation(runs, arm, SIGALRM, work, check, moment)) break;
  }
  return runs;
}

KilledRuns KillBeforeEachNameChange(const std::function<bool()>& work,
                                    const std::function<void(bool finished)>& check) {
  KilledRuns runs;
  for (int nameChange = 1;; ++nameChange) {
    const auto arm = [nameChange] { KillBeforeNameChange(nameChange); };
    const std::string moment = "stopped before change of name " + std::to_string(nameChange);
    if (!RunStation(runs, arm, SIGKILL, work, check, moment)) break;
  }
  return runs;
}
