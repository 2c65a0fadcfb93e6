// The shape of a record file: what RecMgrCreate takes and RecMgrStat gives back.
#pragma once

#include <cstdint>
#include <vector>

enum class SegmentType : uint8_t {
  kBytes = 0,    // text; the three paddings of a code compare equal
  kInteger = 1,  // signed, 2 or 4 bytes
  kFloat = 2,    // 4 or 8 bytes
  kZeroEnded = 11,
  kAutoIncrement = 15,  // an integer; inserting 0 takes the highest value + 1
};

struct KeySegment {
  int offset = 0;  // from 0
  int length = 0;
  SegmentType type = SegmentType::kBytes;
  bool descending = false;
  bool foldCase = false;

  bool operator==(const KeySegment&) const = default;
};

struct KeySpec {
  std::vector<KeySegment> segments;
  bool duplicates = true;
  bool modifiable = true;

  bool operator==(const KeySpec&) const = default;
};

struct FileSpec {
  int recordLength = 0;  // of the fixed part, when the length varies
  int pageSize = 4096;
  bool variableLength = false;
  std::vector<KeySpec> keys;

  bool operator==(const FileSpec&) const = default;
};

struct FileStat {
  FileSpec spec;
  uint8_t formatVersion = 0;  // 0x70 or more for the files of this release
  uint32_t recordCount = 0;
};
