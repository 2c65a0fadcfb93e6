#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/reporting/editor/pooled_lines.h"

// The block that was copied last: in the pool when it is small, else in a file of the program
// folder, which goes with the object. Failures are shown.
class Scrap {
 public:
  explicit Scrap(EditorPool& pool) : pool_(pool), inPool_(pool) {}
  ~Scrap();

  bool Keep(const std::vector<std::string>& lines);
  void DropFromPool() { inPool_.Erase(0, inPool_.count()); }
  // Nothing when it is empty or the text has no room for it.
  std::optional<std::vector<std::string>> ToPaste() const;

 private:
  bool WriteFile(const std::vector<std::string>& lines);
  std::optional<std::vector<std::string>> ReadFile() const;

  EditorPool& pool_;
  PooledLines inPool_;
  std::string path_;
  bool inFile_ = false;
  size_t size_ = 0;
};
