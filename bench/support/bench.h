// What all benchmarks share: timing, the line of a figure, and a folder to work in.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

using Work = std::function<void()>;

double SecondsOf(const Work& work);
double Median(std::vector<double> values);

// Prints the name, measured / baseline, and both.
void PrintRatio(std::string_view name, double measured, double baseline, std::string_view unit);
// The same for two times, which it gives in milliseconds.
void PrintFigure(std::string_view name, double measuredSeconds, double baselineSeconds);

// Runs the two by turns, so that both meet the same load, and prints the figure of their medians.
void Compare(std::string_view name, int rounds, const Work& measured, const Work& baseline);

// Ends the benchmark unless the condition holds: the time of a wrong result means nothing.
void Require(bool condition, std::string_view what);

// The lines of a report's file that hold `part`.
std::vector<std::string> LinesWith(const std::string& path, std::string_view part);

// A new folder under the current one, removed with all it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + "/" + std::string(name); }

 private:
  std::string path_;
};
