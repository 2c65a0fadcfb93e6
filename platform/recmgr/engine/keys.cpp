#include "platform/recmgr/engine/keys.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

namespace recmgr {
namespace {

constexpr char kSignBit = '\x80';
constexpr char kHighestByte = '\xFF';

// Windows-1252 capitals. The last byte, a small letter, keeps its weight: probes fill with it.
constexpr std::array<unsigned char, 256> FoldedWeights() {
  constexpr int kCaseDistance = 'a' - 'A';
  constexpr int kFirstAccented = 0xE0, kLastAccented = 0xFE, kDivisionSign = 0xF7;
  constexpr int kOtherSmallLetters[] = {0x9A, 0x9C, 0x9E}, kOtherCaseDistance = 0x10;

  std::array<unsigned char, 256> weights{};
  for (int byte = 0; byte <= UCHAR_MAX; ++byte) {
    const bool small = (byte >= 'a' && byte <= 'z') ||
                       (byte >= kFirstAccented && byte <= kLastAccented && byte != kDivisionSign);
    weights[byte] = small ? byte - kCaseDistance : byte;
  }
  for (const int byte : kOtherSmallLetters) weights[byte] = byte - kOtherCaseDistance;
  return weights;
}

bool IsText(const KeySegment& segment) {
  return segment.type == SegmentType::kBytes || segment.type == SegmentType::kZeroEnded;
}

void Invert(char* bytes, int length) {
  for (int i = 0; i < length; ++i) bytes[i] = static_cast<char>(~bytes[i]);
}

// Codes come padded with blanks, with zeros, or with blanks and a final zero; all must compare
// equal. A raised last byte is kept, since that is how callers probe just past a code.
void MakeTextSortable(char* bytes, int length, bool foldCase) {
  if (length > 1) {
    char* last = bytes + length - 1;
    if (auto* zero = static_cast<char*>(std::memchr(bytes, 0, length - 1))) {
      std::memset(zero, ' ', last - zero);
    }
    if (*last == ' ') *last = 0;
  }
  if (!foldCase) return;
  for (int i = 0; i < length; ++i) {
    bytes[i] = static_cast<char>(kFoldedWeights[static_cast<unsigned char>(bytes[i])]);
  }
}

void MakeIntegerSortable(char* bytes, int length) {
  std::reverse(bytes, bytes + length);
  bytes[0] ^= kSignBit;
}

void MakeFloatSortable(char* bytes, int length) {
  std::reverse(bytes, bytes + length);
  const bool minusZero =
      bytes[0] == kSignBit && std::all_of(bytes + 1, bytes + length, [](char c) { return c == 0; });
  if ((bytes[0] & kSignBit) && !minusZero) {
    Invert(bytes, length);
  } else {
    bytes[0] |= kSignBit;
  }
}

void MakeSortable(const KeySpec& key, char* bytes) {
  for (const KeySegment& segment : key.segments) {
    if (IsText(segment)) {
      MakeTextSortable(bytes, segment.length, segment.foldCase);
    } else if (segment.type == SegmentType::kFloat) {
      MakeFloatSortable(bytes, segment.length);
    } else {
      MakeIntegerSortable(bytes, segment.length);
    }
    if (segment.descending) Invert(bytes, segment.length);
    bytes += segment.length;
  }
}

int64_t NearestInteger(double number, int length) {
  const int64_t highest = HighestInteger(length);
  if (number >= static_cast<double>(highest)) return highest;
  if (number > static_cast<double>(-highest - 1)) return static_cast<int64_t>(number);
  return -highest - 1;
}

void PutNumber(const KeySegment& segment, double number, char* bytes) {
  if (IsText(segment)) {
    WriteInteger(NearestInteger(number, sizeof(int64_t)), bytes,
                 std::min<int>(segment.length, sizeof(int64_t)));
  } else if (segment.type != SegmentType::kFloat) {
    WriteInteger(NearestInteger(number, segment.length), bytes, segment.length);
  } else if (segment.length == sizeof(float)) {
    const auto narrow = static_cast<float>(number);
    std::memcpy(bytes, &narrow, sizeof narrow);
  } else {
    std::memcpy(bytes, &number, sizeof number);
  }
}

void PutHighest(const KeySegment& segment, char* bytes) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  if (!IsText(segment)) {
    PutNumber(segment, segment.descending ? -kInfinity : kInfinity, bytes);
  } else if (!segment.descending) {
    std::memset(bytes, kHighestByte, segment.length);
  }
}

void RaiseLastByte(char* bytes, int length) {
  char& last = bytes[length - 1];
  if (length > 1 && last == ' ') last = 0;
  if (last != kHighestByte) last = static_cast<char>(last + 1);
}

void PutValue(const KeySegment& segment, const SegmentValue& value, char* bytes) {
  using enum SegmentValue::Kind;
  if (value.kind() == kNumber) return PutNumber(segment, value.number(), bytes);
  if (value.kind() == kHighest) return PutHighest(segment, bytes);
  value.text().copy(bytes, segment.length);
  if (value.kind() == kTextPast) RaiseLastByte(bytes, segment.length);
}

}  // namespace

constinit const std::array<unsigned char, 256> kFoldedWeights = FoldedWeights();

size_t KeyLength(const KeySpec& key, size_t segments) {
  size_t length = 0;
  for (size_t i = 0; i < key.segments.size() && i < segments; ++i) length += key.segments[i].length;
  return length;
}

std::string MakeProbe(const KeySpec& key, const KeyValue& value) {
  std::string probe(KeyLength(key), '\0');
  char* bytes = probe.data();
  const auto values = value.segments();
  for (size_t i = 0; i < values.size() && i < key.segments.size(); ++i) {
    PutValue(key.segments[i], values[i], bytes);
    bytes += key.segments[i].length;
  }
  return probe;
}

void ExtractProbe(const KeySpec& key, std::string_view record, Bytes probe) {
  for (const KeySegment& segment : key.segments) {
    if (probe.empty()) return;
    const size_t length = std::min<size_t>(segment.length, probe.size());
    std::memcpy(probe.data(), record.data() + segment.offset, length);
    probe = probe.subspan(length);
  }
}

std::string SortKeyOfProbe(const KeySpec& key, std::string_view probe) {
  std::string sortKey(KeyLength(key), '\0');
  probe.copy(sortKey.data(), sortKey.size());
  MakeSortable(key, sortKey.data());
  return sortKey;
}

// Every record written passes here once for each key, so the place is sized once and filled.
void MakePlace(const KeySpec& key, std::string_view record, Position position, std::string& place) {
  size_t length = 0;
  for (const KeySegment& segment : key.segments) length += segment.length;
  place.resize(length + kPositionLength);
  char* bytes = place.data();
  for (const KeySegment& segment : key.segments) {
    std::memcpy(bytes, record.data() + segment.offset, segment.length);
    bytes += segment.length;
  }
  MakeSortable(key, place.data());
  const uint32_t bigEndian = __builtin_bswap32(static_cast<uint32_t>(position));
  std::memcpy(bytes, &bigEndian, sizeof bigEndian);
}

void AppendPosition(Position position, std::string& sortKey) {
  const uint32_t bigEndian = __builtin_bswap32(static_cast<uint32_t>(position));
  sortKey.append(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
}

std::string PastAllPlaces(const KeySpec& key) {
  return std::string(KeyLength(key) + kPositionLength, kHighestByte);
}

Position PositionOfPlace(std::string_view place) {
  uint32_t bigEndian = 0;
  if (place.size() < sizeof bigEndian) return Position::kNone;
  std::memcpy(&bigEndian, place.data() + place.size() - sizeof bigEndian, sizeof bigEndian);
  return Position{__builtin_bswap32(bigEndian)};
}

int64_t ReadInteger(const char* bytes, int length) {
  int64_t value = (bytes[length - 1] & kSignBit) ? -1 : 0;
  std::memcpy(&value, bytes, length);
  return value;
}

void WriteInteger(int64_t value, char* bytes, int length) { std::memcpy(bytes, &value, length); }

int64_t HighestInteger(int length) { return INT64_MAX >> (CHAR_BIT * (sizeof(int64_t) - length)); }

}  // namespace recmgr
