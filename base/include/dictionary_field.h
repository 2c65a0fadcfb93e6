// Between the column dictionary's tables and fields and the data files that they describe.
#pragma once

#include <string>
#include <string_view>

#include "base/include/records/dictionary.h"
#include "base/include/records/merge_variable.h"

// A field as reports and sorts use it.
struct TagDictField {
  std::string fileName;
  int fieldNumber = 0;
  int offset = 0;
  int secondOffset = -1;  // of the field that holds a quantity's fraction; -1 for none
  MergeDataType kind = MergeDataType::kString;
  int decimals = 0;
  std::string title;
  std::string format;
};

TagDictField DictFieldUnpack(const TagDictRecord& record);

// ".../ZQACUST.DB" is the table "CUST"; a work file keeps its whole base name. The name is empty
// for a file of another product. Neither result is padded.
std::string FileGetTableName(std::string_view path);
std::string FileGetTableFileName(std::string_view table);
