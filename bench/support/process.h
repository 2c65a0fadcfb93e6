// Whole programs, timed from start to exit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/support/bench.h"

struct Process {
  std::vector<std::string> words;  // the program, which may be on the PATH, and its arguments
  std::string outputPath = "/dev/null";
};

struct ProcessCost {
  double seconds = 0;
  double peakMegabytes = 0;
};

// Ends the benchmark unless the program exits with 0.
ProcessCost RunProcess(const Process& process);

// The medians of runs by turns.
struct ProcessComparison {
  void PrintTime(std::string_view name) const;
  void PrintMemory(std::string_view name) const;

  ProcessCost measured;
  ProcessCost baseline;
};
ProcessComparison CompareProcesses(int rounds, const Process& measured, const Process& baseline);

// Does the work in a copy of this process. A program's peak memory is never less than that of the
// process that started it, so whatever needs much memory belongs in here.
void InChildProcess(const Work& work);
