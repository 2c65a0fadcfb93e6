#include "base/include/key_segments.h"

namespace {

enum SegmentFlag : uint16_t {
  kDuplicates = 0x001,
  kModifiable = 0x002,
  kContinued = 0x010,  // another segment of the same key follows
  kDescending = 0x040,
  kTyped = 0x100,  // the type byte counts
  kFoldCase = 0x400,
};

constexpr int FlagIf(bool condition, SegmentFlag flag) { return condition ? flag : 0; }

}  // namespace

std::vector<TagKeySegment> KeySegmentsPack(const KeySpec& key) {
  std::vector<TagKeySegment> packed;
  for (const KeySegment& segment : key.segments) {
    packed.push_back({
        .position = segment.offset + 1,
        .length = segment.length,
        .flags = kTyped | FlagIf(key.duplicates, kDuplicates) |
                 FlagIf(key.modifiable, kModifiable) |
                 FlagIf(&segment != &key.segments.back(), kContinued) |
                 FlagIf(segment.descending, kDescending) | FlagIf(segment.foldCase, kFoldCase),
        .type = static_cast<uint8_t>(segment.type),
    });
  }
  return packed;
}

std::vector<KeySpec> KeySegmentsUnpack(std::span<const TagKeySegment> segments) {
  std::vector<KeySpec> keys;
  bool continued = false;
  for (const TagKeySegment& segment : segments) {
    const auto has = [&](SegmentFlag flag) { return (*segment.flags & flag) != 0; };
    if (!continued)
      keys.push_back({.duplicates = has(kDuplicates), .modifiable = has(kModifiable)});
    keys.back().segments.push_back({
        .offset = segment.position - 1,
        .length = segment.length,
        .type = has(kTyped) ? SegmentType{segment.type} : SegmentType::kBytes,
        .descending = has(kDescending),
        .foldCase = has(kFoldCase),
    });
    continued = has(kContinued);
  }
  return keys;
}

FileSpec FileSpecWithKeys(FileNo file, std::vector<KeySpec> keys) {
  const TagDataFile& entry = FileGetEntry(file);
  return {entry.recordLength, entry.pageSize, FileHasVariableLength(file), std::move(keys)};
}
