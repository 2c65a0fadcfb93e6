// Bounded waiting for other stations.
#pragma once

#include <cstdint>

namespace recmgr {

// A steady clock, coarse but cheap enough to read for every record.
int64_t NowInMilliseconds();
void SleepMicroseconds(int64_t microseconds);

// How long a station waits for a lock before it gives up.
int WaitLimitInMilliseconds();
void SetWaitLimit(int milliseconds);

// The pauses between the tries of one wait.
class Patience {
 public:
  explicit Patience(int milliseconds = WaitLimitInMilliseconds())
      : deadline_(NowInMilliseconds() + milliseconds) {}

  // Sleeps a little; false once the time is up.
  bool Pause();

 private:
  static constexpr int kFirstPauseMicroseconds = 100;
  static constexpr int kLongestPauseMicroseconds = 2000;

  int64_t deadline_;
  int pause_ = kFirstPauseMicroseconds;
};

}  // namespace recmgr
