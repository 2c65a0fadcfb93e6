#include "tests/support/killed_runs.h"

#include <gtest/gtest.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>

#include "platform/recmgr/recmgr.h"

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

}  // namespace

KilledRuns KillAtEverLaterMoments(const std::function<bool()>& work,
                                  const std::function<void(bool finished)>& check,
                                  KillMoments moments) {
  KilledRuns runs;
  for (int microseconds = moments.firstMicroseconds;
       !runs.finished && microseconds <= moments.lastMicroseconds;
       microseconds += std::max(1, microseconds * moments.growthPercent / kPercent)) {
    static_cast<void>(RecMgrShutdown());
    const pid_t station = fork();
    if (station < 0) {
      ADD_FAILURE() << "no station could be started";
      break;
    }
    if (station == 0) {
      KillAfter(microseconds);
      const bool succeeded = work() && RecMgrCommit().outcome;
      signal(SIGALRM, SIG_IGN);
      _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int end = 0;
    waitpid(station, &end, 0);
    runs.finished = WIFEXITED(end) && WEXITSTATUS(end) == EXIT_SUCCESS;
    if (!runs.finished && !(WIFSIGNALED(end) && WTERMSIG(end) == SIGALRM)) {
      ADD_FAILURE() << "the work failed, after " << microseconds << " microseconds";
      break;
    }
    if (!runs.finished) ++runs.killed;
    check(runs.finished);
    if (testing::Test::HasFatalFailure()) break;
  }
  return runs;
}
