#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/reporting/editor/editor_pool.h"

// Lines of text in an editor's pool, counted from 0. A change for which there is no room gives
// false and changes nothing.
class PooledLines {
 public:
  // What a line takes beyond its characters.
  static constexpr size_t kOverhead = 17;

  explicit PooledLines(EditorPool& pool) : pool_(pool) {}

  int count() const { return pieces_.size(); }
  // Empty below the last line.
  std::string At(int line) const;
  std::vector<std::string> Range(int first, int count) const;
  std::vector<std::string> All() const { return Range(0, count()); }

  // Puts `lines` in the place of `replaced` lines from `first` on. Empty lines fill up to `first`.
  [[nodiscard]] bool Splice(int first, int replaced, std::vector<std::string> lines);
  void Erase(int first, int count);

 private:
  EditorPool& pool_;
  std::vector<std::span<char>> pieces_;
};
