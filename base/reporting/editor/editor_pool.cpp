#include "base/reporting/editor/editor_pool.h"

#include <algorithm>

namespace {

constexpr size_t kUnit = 8;
constexpr size_t kSegment = size_t{64} * 1024;  // no piece cut from the top lies in two
constexpr size_t kMostGaps = 300;

size_t RoundedUp(size_t size) { return (size + kUnit - 1) / kUnit * kUnit; }

}  // namespace

std::span<char> EditorPool::EditorPoolAlloc(size_t size) {
  const size_t taken = RoundedUp(size);
  if (size == 0 || taken >= kSize) return {};
  if (top_ / kSegment != (top_ + taken) / kSegment) {
    top_ = std::min(kSize, (top_ / kSegment + 1) * kSegment);
  }

  Gap* best = nullptr;
  for (Gap& gap : gaps_) {
    if (gap.size >= taken && (!best || gap.size < best->size)) best = &gap;
  }
  size_t offset = top_;
  if (best) {
    best->size -= taken;
    offset = best->offset + best->size;
    std::erase_if(gaps_, [](const Gap& gap) { return gap.size == 0; });
  } else if (top_ + taken < kSize) {
    top_ += taken;
  } else {
    return {};
  }
  std::fill_n(&block_[offset], taken, '\0');
  return {&block_[offset], size};
}

void EditorPool::EditorPoolFree(std::span<char> piece) {
  if (piece.empty()) return;
  Gap freed{static_cast<size_t>(piece.data() - block_.data()), RoundedUp(piece.size())};
  if (freed.offset + freed.size == top_) {
    top_ = freed.offset;
    return;
  }
  if (gaps_.size() >= kMostGaps) return;

  const Gap given = freed;
  std::erase_if(gaps_, [&](const Gap& gap) {
    const bool touches =
        gap.offset + gap.size == given.offset || given.offset + given.size == gap.offset;
    if (touches) freed = {std::min(freed.offset, gap.offset), freed.size + gap.size};
    return touches;
  });
  gaps_.push_back(freed);
}

size_t EditorPool::EditorPoolAvailable() const {
  size_t room = EditorPoolTopRoom();
  for (const Gap& gap : gaps_) room += gap.size;
  return room;
}
