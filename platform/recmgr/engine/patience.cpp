#include "platform/recmgr/engine/patience.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <thread>

namespace recmgr {
namespace {

int waitLimit = 10'000;

}  // namespace

int64_t NowInMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return now.tv_sec * int64_t{1000} + now.tv_nsec / 1'000'000;
}

void SleepMicroseconds(int64_t microseconds) {
  std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
}

int WaitLimitInMilliseconds() { return waitLimit; }
void SetWaitLimit(int milliseconds) { waitLimit = milliseconds; }

bool Patience::Pause() {
  if (NowInMilliseconds() >= deadline_) return false;
  SleepMicroseconds(pause_);
  pause_ = std::min(2 * pause_, kLongestPauseMicroseconds);
  return true;
}

}  // namespace recmgr
