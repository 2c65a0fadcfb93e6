#include "base/include/merge_variables.h"

#include <algorithm>

#include "base/include/messages.h"
#include "keys/dictionary.h"
#include "platform/framework/files.h"

namespace {

std::string_view NameOf(const TagColumnVar& variable) { return variable.name; }

Outcome MergeVarTableLoadGroup(RecordFile<TagColumnVar>& file, MergeGroup group,
                               NewPageVariable newPage, MergeVarTable& table) {
  auto walk = file.Matching(group);
  for (const TagColumnVar& variable : walk) {
    if (newPage == NewPageVariable::kIncluded ||
        !MergeIsControl(variable, MergeControl::kNewPage)) {
      table.push_back(variable);
    }
  }
  return walk.outcome();
}

}  // namespace

Status MergeVarFileOpen(RecordFile<TagColumnVar>& file) {
  constexpr FileNo kFile = FileNo::kMergeVariables;
  const std::string own = FileGetPathIn(FilesGetDataFolder(), kFile);
  return Reported(file.Open(ZqFxFileAccess(own) ? own : FileGetPath(kFile), OpenMode::kNormal,
                            static_cast<int16_t>(kFile)));
}

std::optional<MergeVarTable> MergeVarTableLoad(std::span<const MergeGroup> groups,
                                               NewPageVariable newPage) {
  RecordFile<TagColumnVar> file;
  if (MergeVarFileOpen(file) != Status::kOk) return std::nullopt;
  file.UseKey(ColumnVarKey::kGroupField);
  MergeVarTable table;
  for (const MergeGroup group : groups) {
    if (!Succeeded(MergeVarTableLoadGroup(file, group, newPage, table))) return std::nullopt;
  }
  std::ranges::stable_sort(table, {}, NameOf);
  return table;
}

const TagColumnVar* MergeVarFind(const MergeVarTable& table, std::string_view name) {
  const auto found = std::ranges::lower_bound(table, name, {}, NameOf);
  return found != table.end() && found->name == name ? &*found : nullptr;
}
