#include "bench/support/process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double kKilobytesPerMegabyte = 1024;
constexpr mode_t kOutputMode = 0644;

// Gives the child's peak memory in megabytes.
double AwaitSuccess(pid_t child, std::string_view name) {
  int status = 0;
  rusage usage{};
  Require(wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
              WEXITSTATUS(status) == EXIT_SUCCESS,
          fmt::format("{} ends well", name));
  return static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
}

pid_t Spawn(Process process) {
  std::vector<char*> words;
  for (std::string& word : process.words) words.push_back(word.data());
  words.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, process.outputPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, kOutputMode);
  pid_t child = 0;
  const int error = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  Require(error == 0, process.words[0] + " starts");
  return child;
}

ProcessCost MedianCost(const std::vector<ProcessCost>& runs) {
  std::vector<double> seconds;
  std::vector<double> megabytes;
  for (const ProcessCost& run : runs) {
    seconds.push_back(run.seconds);
    megabytes.push_back(run.peakMegabytes);
  }
  return {Median(seconds), Median(megabytes)};
}

}  // namespace

ProcessCost RunProcess(const Process& process) {
  ProcessCost cost;
  cost.seconds =
      SecondsOf([&] { cost.peakMegabytes = AwaitSuccess(Spawn(process), process.words[0]); });
  return cost;
}

void ProcessComparison::PrintTime(std::string_view name) const {
  PrintFigure(name, measured.seconds, baseline.seconds);
}

void ProcessComparison::PrintMemory(std::string_view name) const {
  PrintRatio(name, measured.peakMegabytes, baseline.peakMegabytes, "MB");
}

ProcessComparison CompareProcesses(int rounds, const Process& measured, const Process& baseline) {
  std::vector<ProcessCost> measuredRuns;
  std::vector<ProcessCost> baselineRuns;
  for (int round = 0; round < rounds; ++round) {
    measuredRuns.push_back(RunProcess(measured));
    baselineRuns.push_back(RunProcess(baseline));
  }
  return {MedianCost(measuredRuns), MedianCost(baselineRuns)};
}

void InChildProcess(const Work& work) {
  std::fflush(nullptr);
  const pid_t child = fork();
  Require(child >= 0, "a child process starts");
  if (child == 0) {
    work();
    std::fflush(nullptr);
    _exit(EXIT_SUCCESS);
  }
  AwaitSuccess(child, "a child process");
}
