#include "bench/support/bench.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double SecondsOf(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void PrintRatio(std::string_view name, double measured, double baseline, std::string_view unit) {
  fmt::print("{0:<22} {1:7.2f} {2:10.2f} {4} {3:10.2f} {4}\n", name, measured / baseline, measured,
             baseline, unit);
  std::fflush(stdout);
}

void PrintFigure(std::string_view name, double measuredSeconds, double baselineSeconds) {
  constexpr double kMillisecondsPerSecond = 1000;
  PrintRatio(name, measuredSeconds * kMillisecondsPerSecond,
             baselineSeconds * kMillisecondsPerSecond, "ms");
}

void Compare(std::string_view name, int rounds, const Work& measured, const Work& baseline) {
  std::vector<double> measuredTimes;
  std::vector<double> baselineTimes;
  for (int round = 0; round < rounds; ++round) {
    measuredTimes.push_back(SecondsOf(measured));
    baselineTimes.push_back(SecondsOf(baseline));
  }
  PrintFigure(name, Median(measuredTimes), Median(baselineTimes));
}

void Require(bool condition, std::string_view what) {
  if (condition) return;
  fmt::print(stderr, "The benchmark failed: {}\n", what);
  std::exit(EXIT_FAILURE);
}

std::vector<std::string> LinesWith(const std::string& path, std::string_view part) {
  std::vector<std::string> found;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    if (line.find(part) != std::string::npos) found.push_back(line);
  }
  return found;
}

ScratchFolder::ScratchFolder() : path_(std::filesystem::absolute("scratch-XXXXXX")) {
  Require(mkdtemp(path_.data()) != nullptr, "make a scratch folder");
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
