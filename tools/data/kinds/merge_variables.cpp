// The merge variables of forms, letters and labels.
#include "base/include/records/merge_variable.h"
#include "tools/data/file_keys.h"
#include "tools/data/kind.h"
#include "tools/data/member.h"

namespace {

constexpr std::string_view kCaption = "caption";
constexpr std::pair<std::string_view, ValueType> kTypes[] = {
    {"letter", ValueType::kCharacter}, {"text", ValueType::kText},
    {kCaption, ValueType::kText},      {"date", ValueType::kDate},
    {"time", ValueType::kTime},        {"int16", ValueType::kInt16},
    {"int32", ValueType::kInt32},      {"float", ValueType::kFloat},
    {"double", ValueType::kDouble},    {"quantity", ValueType::kQuantity},
};

struct Group {
  MergeGroup number{};
  std::string record;
  FileNo file = FileNo::kNone;
};

Group GroupOf(const SourceLine& heading) {
  enum { kNumber, kName, kRecord, kFile };
  const std::vector<std::string> cells = heading.Cells();
  Group group{static_cast<MergeGroup>(heading.Integer(cells[kNumber], 1, INT16_MAX))};
  if (cells.size() > kFile) {
    group.record = cells[kRecord];
    group.file = FileNamed(heading, cells[kFile]);
  }
  return group;
}

ValueType TypeOf(const TableRow& row) {
  for (const auto& [name, type] : kTypes) {
    if (row["type"] == name) return type;
  }
  row.Fail("there is no type '" + row["type"] + "'");
}

int16_t OffsetOf(const TableRow& row, std::string_view column, const Group& group) {
  if (row[column].empty()) return 0;
  if (row[column] == "computed") return TagColumnVar::kComputed;
  return static_cast<int16_t>(FindMember(row, row[column], group.record).offset());
}

char LetterOf(const TableRow& row, std::string_view column) {
  return row[column].empty() ? ' ' : row[column].front();
}

TagColumnVar Describe(const TableRow& row, const Group& group) {
  TagColumnVar variable;
  variable.name = StoredText(row, row["name"], variable.name.kLength);
  variable.group = group.number;
  variable.fieldId = static_cast<int16_t>(row.Integer(row["id"], 1, INT16_MAX));
  variable.justify = static_cast<MergeAlignment>(LetterOf(row, "justify"));
  variable.zeroSuppress = static_cast<MergeZeroRule>(LetterOf(row, "zero"));
  variable.displayWidth = static_cast<int16_t>(row.Integer(row["width"], 1, INT16_MAX));
  variable.offset = OffsetOf(row, "member", group);
  variable.alternativeOffset = OffsetOf(row, "fraction", group);
  if (variable.offset != TagColumnVar::kComputed) {
    variable.fileNumber = static_cast<int16_t>(group.file);
  }
  variable.dataType = TypeOf(row);
  if (variable.dataType == ValueType::kDate && group.number != MergeGroup::kControl) {
    variable.dateFormat = DateStyle::kMonthDayYear;
  }
  if (row["type"] == kCaption) variable.extendedType = MergeExtendedType::kDescriptionIsValue;
  variable.format = StoredText(row, row["format"], variable.format.kLength);
  variable.description = StoredText(row, row["description"], variable.description.kLength);
  return variable;
}

void BuildMergeVariables(const Build& build) {
  RecordWriter writer(build, FileNo::kMergeVariables);
  for (const std::string& path : build.Sources()) {
    for (const Block& block : ReadBlocks(path)) {
      const Group group = GroupOf(block.heading);
      for (const TableRow& row : ToTable(block.lines)) writer.Insert(row, Describe(row, group));
    }
  }
}

const Kind kKind("merge_variables", BuildMergeVariables);

}  // namespace
