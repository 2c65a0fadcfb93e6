#include "platform/recmgr/header_repair.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/recmgr/engine/file_format.h"

namespace {

// Where the first page of a record file says what it is, how large its pages are and how many
// it has. The numbers are big-endian.
constexpr size_t kPageSizeAt = 16;
constexpr size_t kPageCountAt = 28;
constexpr size_t kLargestPageMark = 1;  // a page size of 65536 is written as 1
constexpr size_t kLargestPage = 65536;
constexpr size_t kSmallestPage = 512;

size_t PageSizeOf(std::string_view page) {
  const auto byte = [&](size_t at) { return static_cast<unsigned char>(page[at]); };
  const size_t size = byte(kPageSizeAt) << 8 | byte(kPageSizeAt + 1);
  return size == kLargestPageMark ? kLargestPage : size;
}

void StorePageCount(std::string& page, uint32_t count) {
  for (size_t i = 0; i < sizeof count; ++i)
    page[kPageCountAt + i] = static_cast<char>(count >> (8 * (sizeof count - 1 - i)));
}

}  // namespace

Status RecMgrRepairHeader(std::string_view damaged, std::string_view sound) {
  std::ifstream source{std::string(sound), std::ios::binary};
  std::string page(kPageCountAt + sizeof(uint32_t), '\0');
  if (!source.read(page.data(), std::ssize(page)) ||
      !page.starts_with(recmgr::kRecordFileSignature))
    return Status::kNotRecordFile;
  const size_t pageSize = PageSizeOf(page);
  if (pageSize < kSmallestPage) return Status::kNotRecordFile;
  page.resize(pageSize);
  if (!source.seekg(0) || !source.read(page.data(), std::ssize(page)))
    return Status::kNotRecordFile;

  std::error_code error;
  const std::filesystem::path target{damaged};
  const uintmax_t size = std::filesystem::file_size(target, error);
  if (error) return Status::kIoError;
  const uintmax_t pages = size / pageSize;
  if (pages == 0 || pages > UINT32_MAX) return Status::kNotRecordFile;
  StorePageCount(page, static_cast<uint32_t>(pages));

  std::filesystem::resize_file(target, pages * pageSize, error);
  if (error) return Status::kIoError;
  std::fstream copy{target, std::ios::binary | std::ios::in | std::ios::out};
  if (!copy.write(page.data(), std::ssize(page)) || !copy.flush()) return Status::kIoError;
  return Status::kOk;
}
