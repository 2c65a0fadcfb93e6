#include "platform/implode/implode.h"

#include <StormLib.h>

#include <cstdint>

namespace {

// A record file's header says how long the file is.
constexpr std::string_view kSignature{"SQLite format 3\0", 16};
constexpr size_t kHeaderLength = 100;
constexpr size_t kPageSizeOffset = 16;
constexpr size_t kPageCountOffset = 28;
constexpr uint64_t kLargestPage = 65536;  // stored as 1

constexpr uint64_t kLargestFile = uint64_t{256} << 20;  // a damaged header must not exhaust memory

uint64_t BigEndian(std::string_view bytes) {
  uint64_t number = 0;
  for (const unsigned char byte : bytes) number = number << 8 | byte;
  return number;
}

// 0 when the bytes do not begin like a record file.
size_t DeclaredLength(std::string_view bytes) {
  if (bytes.size() < kHeaderLength || !bytes.starts_with(kSignature)) return 0;
  const uint64_t pageSize = BigEndian(bytes.substr(kPageSizeOffset, sizeof(uint16_t)));
  const uint64_t pageCount = BigEndian(bytes.substr(kPageCountOffset, sizeof(uint32_t)));
  const uint64_t length = (pageSize == 1 ? kLargestPage : pageSize) * pageCount;
  return length <= kLargestFile ? length : 0;
}

// At most `capacity` bytes of what `codec` makes of the input; none after a failure.
std::string Run(decltype(SCompExplode)* codec, std::string_view input, size_t capacity) {
  std::string output(capacity, '\0');
  int length = static_cast<int>(capacity);
  const bool succeeded = codec(output.data(), &length, const_cast<char*>(input.data()),
                               static_cast<int>(input.size())) != 0;
  output.resize(succeeded ? length : 0);
  return output;
}

}  // namespace

std::optional<std::string> ImplodeRecordFile(std::string_view bytes) {
  if (bytes.empty() || DeclaredLength(bytes) != bytes.size()) return std::nullopt;
  std::string stream = Run(SCompImplode, bytes, bytes.size());
  // What does not shrink is handed back as it was, and is no stream.
  if (stream.empty() || stream.size() >= bytes.size()) return std::nullopt;
  return stream;
}

std::optional<std::string> ExplodeRecordFile(std::string_view stream) {
  if (stream.empty() || stream.size() > kLargestFile) return std::nullopt;
  // The library wants more room than the stream itself takes.
  const size_t length = DeclaredLength(Run(SCompExplode, stream, stream.size() + kHeaderLength));
  if (length <= stream.size()) return std::nullopt;

  // One byte to spare shows a stream that goes on beyond the file.
  std::string bytes = Run(SCompExplode, stream, length + 1);
  if (bytes.size() != length) return std::nullopt;
  return bytes;
}
