// A station is killed at ever later moments of a piece of work, until one run gets through; after
// each run the test looks at what the station left behind.
//
//   const KilledRuns runs = KillAtEverLaterMoments(
//       [] { return RecoverFile(...) == Status::kOk; },
//       [&](bool finished) { EXPECT_EQ(books.Count(FileNo::kAccounts), accounts); });
//   EXPECT_GT(runs.killed, 0);
//
// The work runs in a forked process and must ask the user nothing; it answers whether it
// succeeded. The test must have no file open when this starts, or the two processes would share
// their locks. Each run begins with the folder as the last one left it, so the work must be one
// that may start again over what a killed run left.
#pragma once

#include <functional>

struct KillMoments {
  int firstMicroseconds = 200;
  int lastMicroseconds = 20'000'000;
  int growthPercent = 15;  // of the moment before
};

struct KilledRuns {
  int killed = 0;         // the runs that were cut short
  bool finished = false;  // whether one got through before its moment
};

KilledRuns KillAtEverLaterMoments(const std::function<bool()>& work,
                                  const std::function<void(bool finished)>& check,
                                  KillMoments moments = {});

// The same, stopped just before the first change of a file's name, then before the second, and so
// on (see kill_points.h): the moments at which a name could be left without its file.
KilledRuns KillBeforeEachNameChange(const std::function<bool()>& work,
                                    const std::function<void(bool finished)>& check);
