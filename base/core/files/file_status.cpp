#include "base/include/file_status.h"

#include <algorithm>
#include <vector>

#include "base/include/catalogue.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "messages/file_status.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"
#include "platform/lookup/rows.h"
#include "platform/recmgr/record_file.h"

namespace {

constexpr std::string_view kChecking = "Checking File Status";
constexpr size_t kRowCount = 96;

constexpr LineListId kDescriptionLists[] = {
    Lines::kFileStatusDescriptions1, Lines::kFileStatusDescriptions2,
    Lines::kFileStatusDescriptions3, Lines::kFileStatusDescriptions4};

// The files of each group, whose counts its total adds up.
const std::vector<int> kGroupFiles[kFileStatusGroups] = {
    {1,  5,  6,  7,  8,  11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23, 26,
     27, 28, 29, 31, 32, 33, 34, 35, 36, 42, 43, 52, 53, 54, 55, 56, 57,
     58, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 73, 74, 75, 76, 77, 78},
    {1,  2,  3,  4,  11, 17, 18, 23, 26, 27, 28, 29, 35, 36, 37, 38, 39, 40, 41, 42, 43, 52,
     57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78},
    {1,  2,  5,  14, 15, 16, 17, 18, 19, 20, 22, 23, 26, 27, 29, 35,
     56, 57, 58, 59, 60, 64, 66, 67, 68, 71, 72, 75, 76, 77, 78},
    {1,  2,  3,  4,  5,  6,  7,  16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 31, 32,
     35, 38, 39, 40, 41, 57, 58, 59, 60, 61, 62, 63, 64, 66, 67, 68, 71, 72, 75, 76, 77, 78},
    {1,  8,  10, 11, 23, 26, 27, 29, 31, 32, 33, 36, 38,
     39, 40, 41, 43, 54, 55, 65, 69, 73, 74, 75, 76, 78},
};

constexpr FileNo kProgramFiles[] = {FileNo::kCompanyList, FileNo::kSecurityFunctions,
                                    FileNo::kStations, FileNo::kMergeVariables,
                                    FileNo::kColumnDictionary};
constexpr int kCompanyFileCount = 78;
constexpr FileNo kOptionalFile = FileNo::kStations;

bool IsTotal(int16_t id) { return id <= kFileStatusGrandTotal; }
bool IsExtra(int16_t id) { return id < 0 && !IsTotal(id); }

std::vector<TagFileStatus> MakeTable() {
  std::vector<TagFileStatus> table;
  table.push_back({.id = kFileStatusGrandTotal});
  for (int group = 1; group <= kFileStatusGroups; ++group) {
    table.push_back({.id = FileStatusGroupTotal(group)});
  }
  const auto addFile = [&](int16_t id, bool required) {
    TagFileStatus row{.id = id, .required = required};
    for (int group = 0; group < kFileStatusGroups; ++group) {
      row.groups[group] = std::ranges::count(kGroupFiles[group], id) > 0;
    }
    table.push_back(row);
  };
  for (int file = 1; file <= kCompanyFileCount; ++file) addFile(static_cast<int16_t>(file), true);
  for (int extra = 1; extra <= kExtraFileCount; ++extra) {
    addFile(static_cast<int16_t>(-extra), false);
  }
  for (const FileNo file : kProgramFiles)
    addFile(static_cast<int16_t>(file), file != kOptionalFile);
  table.push_back({.id = 0, .required = false});
  return table;
}

std::vector<TagFileStatus>& Table() {
  static std::vector<TagFileStatus> table = MakeTable();
  return table;
}

std::string PathOf(int16_t id) {
  if (IsExtra(id)) return FileGetExtraPath(static_cast<ExtraFileNo>(id));
  return FileGetPath(static_cast<FileNo>(id));
}

// The file's count, or kNoCount when it is not there or does not open.
int32_t CountOf(int16_t id) {
  const std::string path = PathOf(id);
  if (!FileSize(path)) return TagFileStatus::kNoCount;
  RawFile file;
  if (!file.Open(path, OpenMode::kShared)) return TagFileStatus::kNoCount;
  const auto stat = file.Stat();
  return stat ? static_cast<int32_t>(stat->recordCount) : TagFileStatus::kNoCount;
}

// The table without its ending row.
std::span<TagFileStatus> Rows() { return std::span(Table()).first(kRowCount - 1); }

}  // namespace

bool FileStatusCollect(ProgressWindow* progress) {
  std::vector<std::string> descriptions;
  for (const LineListId list : kDescriptionLists) {
    std::vector<std::string> lines = ZqFxMsgLoadLines(list);
    if (lines.empty()) return false;
    descriptions.insert(descriptions.end(), lines.begin(), lines.end());
  }
  std::optional<ProgressWindow> own;
  if (progress == nullptr)
    progress = &own.emplace(kChecking, kRowCount);
  else
    progress->SetDetail(kChecking);

  auto& table = Table();
  for (size_t row = 0; row < table.size() && row < descriptions.size(); ++row) {
    table[row].description = descriptions[row];
  }
  for (TagFileStatus& row : Rows()) {
    row.count = IsTotal(row.id) ? 0 : CountOf(row.id);
    progress->Step();
  }
  for (const TagFileStatus& row : Rows()) {
    if (IsTotal(row.id) || row.count == TagFileStatus::kNoCount) continue;
    FileStatusFind(kFileStatusGrandTotal)->count += row.count;
    for (int group = 0; group < kFileStatusGroups; ++group) {
      if (row.groups[group]) FileStatusFind(FileStatusGroupTotal(group + 1))->count += row.count;
    }
  }
  return true;
}

void FileStatusFreeNames() {
  for (TagFileStatus& row : Table()) row.description.clear();
}

void FileStatusCheckOpen(int16_t id, ProgressWindow* progress) {
  std::optional<ProgressWindow> own;
  if (id == 0) {
    if (progress == nullptr) progress = &own.emplace("", kRowCount);
    progress->SetDetail(kChecking);
  }
  for (TagFileStatus& row : Rows()) {
    if (IsTotal(row.id) || (id != 0 && row.id != id)) continue;
    const std::string path = PathOf(row.id);
    if (FileSize(path)) {
      RawFile file;
      if (!file.Open(path, OpenMode::kShared)) row.mark = TagFileStatus::kUnmarked;
    }
    if (id == 0) progress->Step();
  }
}

int32_t FileStatusGetCount(int16_t id) {
  const TagFileStatus* row = FileStatusFind(id);
  return row ? row->count : TagFileStatus::kNoCount;
}

std::optional<TagFileStatus> FileStatusGetEntry(int16_t id) {
  const TagFileStatus* row = FileStatusFind(id);
  return row ? std::optional(*row) : std::nullopt;
}

TagFileStatus* FileStatusFind(int16_t id) {
  for (TagFileStatus& row : Rows()) {
    if (row.id == id) return &row;
  }
  return nullptr;
}

size_t FileStatusTableSize() { return kRowCount; }

std::span<const TagFileStatus> FileStatusGetTable() { return Table(); }

std::optional<TagFileStatus> FileStatusShow() {
  std::vector<TagFileStatus> rows(Rows().begin(), Rows().end());
  MemoryRows<TagFileStatus> source(rows);
  TagLookUp lookup(source);
  lookup.title = ZqFxResString(Res::kFileStatusTitle);
  lookup.searchable = false;
  lookup.columns = {
      ComputedColumn<TagFileStatus>("Description", "%-39s",
                                    [](const TagFileStatus& row) { return row.description; }),
      ComputedColumn<TagFileStatus>(
          "Number of Records", "%6ld",
          [](const TagFileStatus& row) { return std::to_string(row.count); }),
  };
  KeyBarSetup(lookup.keys);
  if (!LookupShow(lookup)) return std::nullopt;
  return source.current();
}
