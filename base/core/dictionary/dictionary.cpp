#include "base/include/dictionary.h"

#include <algorithm>

#include "base/include/look_state.h"
#include "base/include/messages.h"
#include "keys/dictionary.h"

namespace {

Result<TagDictField> Unpacked(const Result<TagDictRecord>& record) {
  if (!record) return record.error();
  return DictFieldUnpack(*record);
}

Result<TagDictRecord> FindOrReport(DictFile& dictionary, DictKey key, const KeyValue& value) {
  const LookState state(dictionary, key);
  auto record = dictionary.Find(value);
  if (!record) MsgFileError(record.error());
  return record;
}

Result<std::vector<TagDictRecord>> ReadFields(const DictTable& table, DictFields fields) {
  DictFile dictionary;
  if (const Outcome opened = dictionary.Open(); !Succeeded(opened)) return opened.error();

  std::vector<TagDictRecord> records;
  for (const int field : fields) {
    if (field <= 0) break;
    const auto record = dictionary.Find({table.name, field});
    if (!Succeeded(record)) return record.error();
    records.push_back(*record);
  }
  return records;
}

TagLookUpField ColumnOf(const TagDictRecord& record) {
  const TagDictField field = DictFieldUnpack(record);
  return {.title = field.title,
          .format = field.format,
          .kind = field.kind,
          .offset = field.offset,
          .secondOffset = field.secondOffset,
          .table = record.table.str(),
          .name = record.name.str()};
}

void PadCode(Bytes code) {
  const auto end = std::ranges::find(code, std::byte{0});
  std::fill(end, code.end(), std::byte{' '});
  code.back() = std::byte{0};
}

}  // namespace

Status DictOpen(DictFile& dictionary) {
  if (dictionary.isOpen()) return Status::kOk;
  const Outcome opened = dictionary.Open();
  if (!opened) MsgFileError(opened.error());
  return opened.status();
}

Result<TagDictField> DictReadField(DictFile& dictionary, int field, const DictTable& table) {
  return Unpacked(FindOrReport(dictionary, DictKey::kTableField, {table.name, field}));
}

Result<TagDictField> DictFindFieldByName(DictFile& dictionary, const DictTable& table,
                                         std::string_view name) {
  return Unpacked(FindOrReport(dictionary, DictKey::kTableName, {table.name, name}));
}

Result<TagDictField> DictReadFieldByKey(Operation operation, DictFile& dictionary,
                                        const KeyValue& key) {
  TagDictRecord record;
  if (auto read = dictionary.Get(operation, key, BytesOf(record)); !read) return read.error();
  return DictFieldUnpack(record);
}

std::optional<LookUpColumns> DictReadColumns(const DictTable& table, DictFields fields) {
  const auto records = ReadFields(table, fields);
  if (!records) return std::nullopt;
  LookUpColumns columns;
  for (const TagDictRecord& record : *records) columns.push_back(ColumnOf(record));
  return columns;
}

Status DictCreateSortIndexList(FileNo fileNumber, RawFile& file, DictFields fields) {
  const auto records = ReadFields(DictTwinTable(fileNumber), fields);
  if (!records) return records.status();

  KeySpec key;
  for (const TagDictRecord& record : *records) {
    key.segments.push_back(DictKeySegment(DictFieldUnpack(record)));
  }
  const Outcome created = file.CreateIndex(key);
  if (!created) MsgFileError(created.error());
  return created.status();
}

int DictCountFields(FileNo file) {
  RawDataFile data(file, OpenMode::kReadOnly);
  if (!data.Open()) return 0;
  const auto stat = data.Stat();
  DictFile dictionary;
  if (!stat || DictOpen(dictionary) != Status::kOk) return 0;

  const DictTable table(DictTwinTable(file));
  int count = 0;
  for (const TagDictRecord& field : dictionary.Matching(table.name)) {
    if (field.offset >= stat->spec.recordLength) break;
    ++count;
  }
  return count;
}

bool DictPadRecordCodes(FileNo file, Bytes record) {
  DictFile dictionary;
  if (DictOpen(dictionary) != Status::kOk) return false;

  const DictTable table(file);
  auto fields = dictionary.Matching(table.name);
  for (const TagDictRecord& field : fields) {
    if (static_cast<size_t>(field.offset + field.length) > record.size()) break;
    if (field.type == DictType::kCode) PadCode(record.subspan(field.offset, field.length));
  }
  return !fields.failed();
}
