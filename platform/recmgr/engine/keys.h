// Keys in their three forms.
//
// A *probe* is what callers see: the segments' own bytes, one after the other. A *sort key* has the
// same length and compares as unsigned bytes. A *place* is a sort key followed by the record's
// position, so that no two records share one and duplicates come in insertion order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/recmgr/key_value.h"
#include "platform/recmgr/recmgr.h"

namespace recmgr {

constexpr size_t kAllSegments = SIZE_MAX;
constexpr size_t kPositionLength = sizeof(Position);
// No record has it, so it lies behind all duplicates of a key.
constexpr Position kPastAllPositions{UINT32_MAX};

extern const std::array<unsigned char, 256> kFoldedWeights;

inline std::string_view ViewOf(ConstBytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

size_t KeyLength(const KeySpec& key, size_t segments = kAllSegments);

std::string MakeProbe(const KeySpec& key, const KeyValue& value);
// Copies as much of the record's key as `probe` has room for.
void ExtractProbe(const KeySpec& key, std::string_view record, Bytes probe);

// A short probe is zero-filled.
std::string SortKeyOfProbe(const KeySpec& key, std::string_view probe);

// Overwrites `place`, whose memory is then used again. The record must hold every segment.
void MakePlace(const KeySpec& key, std::string_view record, Position position, std::string& place);
void AppendPosition(Position position, std::string& sortKey);
std::string PastAllPlaces(const KeySpec& key);
Position PositionOfPlace(std::string_view place);
inline std::string_view SortKeyOfPlace(std::string_view place) {
  return place.substr(0, place.size() - kPositionLength);
}
constexpr Position Following(Position position) {
  return Position{static_cast<uint32_t>(position) + 1};
}

// Integer segments, as they lie in records.
int64_t ReadInteger(const char* bytes, int length);
void WriteInteger(int64_t value, char* bytes, int length);
int64_t HighestInteger(int length);

}  // namespace recmgr
