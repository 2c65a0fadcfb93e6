// The column dictionary describes the fields of the data files: for lookup lists, sort orders,
// journal selections and imports. Its text is in data/dictionary/, from which the build also names
// the field numbers: "dictionary/ledger.h" has AccountField::kName.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/records/dictionary.h"
#include "platform/lookup/column.h"

// "ZQACUST.DB" gives "CUST", and a work file "TEMP..." keeps its name; any other gives nothing.
std::string FileGetTableName(std::string_view path);
std::string FileGetTableFileName(std::string_view table);

// The table of a catalogue file, or of a file name such as "TEMPCSVD.DB".
struct DictTable {
  DictTable(FileNo file) : name(FileGetTableName(FileGetName(file))) {}
  explicit DictTable(std::string_view fileName) : name(FileGetTableName(fileName)) {}

  std::string name;
};
// The file whose table serves this one: customers for vendors, and so on.
FileNo DictTwinTable(FileNo file);

struct TagDictField {
  std::string fileName;
  int fieldNumber = 0;
  int offset = 0;
  int length = 0;                // in bytes
  int secondOffset = kNoOffset;  // of a quantity's fraction
  ValueType kind = ValueType::kNone;
  bool upperCase = false;
  bool descending = false;  // as a sort field
  bool isCode = false;      // kept blank-padded to its width: a longer text is another code
  std::string title;
  std::string format;
};
TagDictField DictFieldUnpack(const TagDictRecord& record);
std::string DictFieldFormat(const TagDictField& field);
// The picture of a screen field in which such a value is typed.
std::string DictFieldMask(const TagDictRecord& record);

struct DictFile : DataFile<TagDictRecord> {
  DictFile() : DataFile(FileNo::kColumnDictionary) {}
};

// Unless they say otherwise, these show their failures in the error box.

// Leaves an open dictionary as it is.
Status DictOpen(DictFile& dictionary);
Result<TagDictField> DictReadField(DictFile& dictionary, int field, const DictTable& table);
Result<TagDictField> DictFindFieldByName(DictFile& dictionary, const DictTable& table,
                                         std::string_view name);
// Any read by the dictionary's current key. Shows nothing.
Result<TagDictField> DictReadFieldByKey(Operation operation, DictFile& dictionary,
                                        const KeyValue& key = {});

// Field numbers, in braces or in a container. The list ends early at one that is not positive.
struct DictFields : std::span<const int> {
  using span::span;
  constexpr DictFields(std::initializer_list<int> fields) : span(fields.begin(), fields.size()) {}
};
std::optional<LookUpColumns> DictReadColumns(const DictTable& table, DictFields fields);

KeySegment DictKeySegment(const TagDictField& field);
// Adds a temporary index to `file`, which then reads by it; FileDropTempIndex takes it away.
Status DictCreateSortIndexList(FileNo fileNumber, RawFile& file, DictFields fields);
inline Status DictCreateSortIndex(FileNo fileNumber, RawFile& file, int first, int second = -1,
                                  int third = -1) {
  return DictCreateSortIndexList(fileNumber, file, {first, second, third});
}

// How many fields of its table the file's records hold; 0 when that cannot be told.
int DictCountFields(FileNo file);
// Blank-pads the code fields of a record. False when the dictionary cannot be read.
bool DictPadRecordCodes(FileNo file, Bytes record);
