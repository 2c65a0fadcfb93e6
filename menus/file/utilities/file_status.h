// The files that the file utilities look after, in the order in which they list them: a heading
// for each group, the company files, the company files outside the catalogue and the program-wide
// files. The user picks one by its number in this list, or a group by its letter.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/catalogue.h"

// What one utility runs over. The letters are what the user types.
enum class FileGroup : char {
  kAll = 'A',
  kBilling = 'B',
  kPurchasing = 'P',
  kCash = 'C',
  kLedger = 'L',
  kInventory = 'I',
};

// A file of the catalogue or outside it, or a whole group.
struct UtilityFile {
  static UtilityFile Catalogue(FileNo file) { return {.number = static_cast<int16_t>(file)}; }
  static UtilityFile Extra(ExtraFileNo file) { return {.number = static_cast<int16_t>(file)}; }
  static UtilityFile Group(FileGroup group) { return {.group = group}; }

  bool isGroup() const { return group.has_value(); }
  bool isExtra() const { return !group && number < 0; }
  FileNo file() const { return static_cast<FileNo>(number); }
  ExtraFileNo extra() const { return static_cast<ExtraFileNo>(number); }
  bool operator==(const UtilityFile&) const = default;

  int16_t number = 0;
  std::optional<FileGroup> group;
};

struct FileStatusRow {
  UtilityFile file;
  std::string code;  // the group's letter, or the row's number
  std::string_view description;
  int32_t count = -1;    // -1 for a file that is missing; a group's total
  bool required = true;  // a missing file is an error
  // kUnopenable once a check found that the file exists but does not open.
  char mark = 0;
};

inline constexpr char kUnopenable = ' ';

class FileStatusTable {
 public:
  // Every row, with no count yet.
  FileStatusTable();

  // Counts the records of every file; a heading holds the total of its group.
  void Collect();

  std::span<const FileStatusRow> rows() const { return rows_; }
  // Marks the file, or after a group every file, that exists and does not open.
  void CheckOpen(const UtilityFile& file);

  const FileStatusRow* Find(const UtilityFile& file) const;
  // The files of a group, in the list's order. Group A is every file.
  std::vector<UtilityFile> Members(FileGroup group) const;

 private:
  std::vector<FileStatusRow> rows_;
};

// What the user typed: a number of the list, or a group's letter. Nothing for anything else.
std::optional<UtilityFile> UtilityParseFileCode(const FileStatusTable& table,
                                                std::string_view typed);
// Empty for a file that the list lacks.
std::string_view UtilityFileDescription(const FileStatusTable& table, const UtilityFile& file);

// The description of a company file of the catalogue.
std::string_view FileStatusDescription(FileNo file);

// Where a file of the list lies.
std::string UtilityFilePath(const UtilityFile& file);
std::string UtilityFileName(const UtilityFile& file);
