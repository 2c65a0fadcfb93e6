#include "base/reporting/editor/pooled_lines.h"

#include <algorithm>

std::string PooledLines::At(int line) const {
  if (line >= count()) return {};
  return {pieces_[line].data(), pieces_[line].size() - kOverhead};
}

std::vector<std::string> PooledLines::Range(int first, int lineCount) const {
  std::vector<std::string> lines;
  for (int line = first; line < first + lineCount; ++line) lines.push_back(At(line));
  return lines;
}

bool PooledLines::Splice(int first, int replaced, std::vector<std::string> lines) {
  if (first > count()) lines.insert(lines.begin(), first - count(), std::string());
  first = std::min(first, count());

  std::vector<std::span<char>> added;
  for (const auto& line : lines) {
    const auto piece = pool_.EditorPoolAlloc(line.size() + kOverhead);
    if (piece.empty()) {
      std::for_each(added.rbegin(), added.rend(), [&](auto taken) { pool_.EditorPoolFree(taken); });
      return false;
    }
    std::copy(line.begin(), line.end(), piece.begin());
    added.push_back(piece);
  }
  Erase(first, replaced);
  pieces_.insert(pieces_.begin() + first, added.begin(), added.end());
  return true;
}

void PooledLines::Erase(int first, int lineCount) {
  for (int line = std::min(first + lineCount, count()) - 1; line >= first; --line) {
    pool_.EditorPoolFree(pieces_[line]);
    pieces_.erase(pieces_.begin() + line);
  }
}
