#pragma once

#include <cstddef>
#include <span>
#include <vector>

// The memory of one boxed editor. Its size is what limits a template, and the status line shows
// what is left of it. Pieces are cut from the top, or taken from the best-fitting one given back.
class EditorPool {
 public:
  static constexpr size_t kSize = size_t{256} * 1024;

  // Zero-filled; empty when there is no room, or for a size of 0.
  std::span<char> EditorPoolAlloc(size_t size);
  void EditorPoolFree(std::span<char> piece);
  size_t EditorPoolAvailable() const;
  size_t EditorPoolTopRoom() const { return kSize - top_; }

 private:
  struct Gap {
    size_t offset;
    size_t size;
  };

  std::vector<char> block_ = std::vector<char>(kSize);
  size_t top_ = 0;
  std::vector<Gap> gaps_;
};
