// From a line of a data file to a record.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/dictionary.h"
#include "menus/file/import/import_kinds.h"

struct ImportSettings {
  const ImportKind* kind = nullptr;
  std::vector<TagDictField> fields;  // of the layout
  std::string dataPath;
  std::string separator = ",";  // one character or none, like the quote
  std::string quote = "\"";

  bool FieldInLayout(int fieldNumber) const;
};

// Stands in a data line for a character that the code page lacks: SUB, which ends a data file
// where it is found, so that no line holds it otherwise.
inline constexpr char kUnheldMark = '\x1A';

// Why a text could not be stored.
enum class BadValue {
  kNoValue,          // of the field's kind
  kZeroCharacter,    // which a record cannot keep whole
  kUnheldCharacter,  // which the code page lacks, so that it would be stored as '?'
  kTooLong,          // for the code field
};

struct ImportedLine {
  std::vector<std::byte> record;
  const TagDictField* badField = nullptr;  // the last one whose text was no value
  std::string badText;
  BadValue bad = BadValue::kNoValue;
};

// Stores the line's texts in `blankRecord`. Nothing, after a message, for a wrong number of them.
std::optional<ImportedLine> ImportParseLine(const ImportSettings& settings, std::string_view line,
                                            std::vector<std::byte> blankRecord);
// Copies the layout's fields.
void ImportMergeFields(const ImportSettings& settings, Bytes existing, ConstBytes imported);
