// The table that the file utilities start from: every file of the company and of the program
// folder, with its record count, a mark, and the module groups whose totals it counts in. It lives
// for the life of the process; FileStatusCollect refreshes it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

class ProgressWindow;

// Row ids other than those of the files.
inline constexpr int16_t kFileStatusGrandTotal = -100;
inline constexpr int kFileStatusGroups = 5;
// The total of group 1 to 5.
constexpr int16_t FileStatusGroupTotal(int group) {
  return static_cast<int16_t>(kFileStatusGrandTotal - group);
}

struct TagFileStatus {
  static constexpr int32_t kNoCount = -1;  // the file is missing or cannot be opened
  static constexpr char kUnmarked = ' ';

  int16_t id = 0;  // a FileNo, an ExtraFileNo, or a total
  std::string description;
  int32_t count = kNoCount;
  char mark = kUnmarked;
  std::array<bool, kFileStatusGroups> groups{};
  bool required = true;
};

// Counts every file and adds the counts up. The caller's progress window, if any, steps per row.
// False when the descriptions cannot be loaded, which has been shown.
bool FileStatusCollect(ProgressWindow* progress = nullptr);
void FileStatusFreeNames();
// Tries to open the file of that id, or with 0 every file; a file that cannot be opened loses its
// mark.
void FileStatusCheckOpen(int16_t id = 0, ProgressWindow* progress = nullptr);

int32_t FileStatusGetCount(int16_t id);  // kNoCount for an id without a row
std::optional<TagFileStatus> FileStatusGetEntry(int16_t id);
TagFileStatus* FileStatusFind(int16_t id);
size_t FileStatusTableSize();  // the rows and the one that ends them
std::span<const TagFileStatus> FileStatusGetTable();

// The rows as a list, with their descriptions and counts; the row chosen, if any.
std::optional<TagFileStatus> FileStatusShow();
