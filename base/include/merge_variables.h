// Forms, letters and labels are text templates in which a field such as "{CO_NAME......}" stands
// for a value. The field, braces and dots included, is as wide as the value prints. Its name is a
// merge variable; merge_values.h gives the values.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/include/address_lines.h"
#include "base/include/data_file.h"
#include "base/include/records/merge_variable.h"

// The field ids of MergeGroup::kControl.
enum class MergeControl : int16_t {
  kDate = 1,
  kTime,
  kPageNumber,
  kNewPage,
  kNormalFont,
  kCondensedFont,
  kLastPageOnly,
  kOverprint,
  kBlank,
};

template <class FieldId>
FieldId MergeFieldId(const TagColumnVar& variable) {
  return static_cast<FieldId>(*variable.fieldId);
}
inline bool MergeIsControl(const TagColumnVar& variable, MergeControl control) {
  return variable.group == MergeGroup::kControl && MergeFieldId<MergeControl>(variable) == control;
}

// The variables file. These show their failures.

// Edit Column Variables, over the program's own file. Gives 0.
int EditVarsFile();
// Opens the company's own copy when it has one.
Status MergeVarFileOpen(RecordFile<TagColumnVar>& file);
// Writes all variables, as the initializer of an array, over a file that exists.
Status MergeVarListingWrite(std::string_view path);

// The variables of some groups, by name. Of two with one name, the earlier group's is found.
using MergeVarTable = std::vector<TagColumnVar>;
enum class NewPageVariable { kLeftOut, kIncluded };
std::optional<MergeVarTable> MergeVarTableLoad(std::span<const MergeGroup> groups,
                                               NewPageVariable newPage = NewPageVariable::kLeftOut);
// Case counts. Null when there is none.
const TagColumnVar* MergeVarFind(const MergeVarTable& table, std::string_view name);

// Fields. Positions count from 0.

enum class MergeFault { kNone, kNotClosed, kUnknownName };
struct MergeField {
  size_t start = 0;
  size_t length = 0;  // to the end of the line when it is not closed
  std::string name;
  MergeFault fault = MergeFault::kNone;
  TagColumnVar variable;  // blank after a fault

  size_t end() const { return start + length; }
};
// Nothing when no '{' follows.
std::optional<MergeField> MergeFindNextField(const MergeVarTable& table, std::string_view line,
                                             size_t from = 0);
// Tells the user of the field's fault. Lines count from 1.
void MergeFieldError(const MergeField& field, int lineNumber);

// Where a field begins with `tag`, such as "{CNTRY" or "{NEW_PG}".
std::optional<size_t> MergeFindTag(std::string_view tag, std::string_view line, size_t from = 0);
// Blanks from `start` through the next '}', if there is one.
void MergeBlankField(std::string& line, size_t start);
// The line with blanks for all that is no field.
std::string MergeKeepFieldsOnly(std::string_view line);

struct MergeTemplateSummary {
  bool usesCityLine() const { return addressLines[kAddressCityLine]; }
  bool usesContact() const { return addressLines[kAddressContactLine]; }

  int lineCount = 0;
  AddressLineSet addressLines;  // of the customer or vendor, the document's or its ship-to
  bool usesCountry = false;
  bool endsWithNewPage = false;  // one line, and no more, follows the last {NEW_PG}
};
MergeTemplateSummary MergeScanTemplate(std::span<const std::string> lines);
// Whether a template prints anything at all: a word of its own or a field with a value. Fonts,
// page breaks and the other marks print nothing, nor does a faulty field.
bool MergeTemplatePrints(const MergeVarTable& table, std::span<const std::string> lines);

// Formatted values.

// Cuts a text to a field that is narrower than the variable, and justifies it within its length.
// A figure, a date or a time only loses its blanks, never a character: cut, it would read as
// another.
std::string MergeJustify(std::string value, size_t fieldLength, const TagColumnVar& variable);
// Whether the variable's values stand at the right of their fields.
bool MergeAlignsRight(const TagColumnVar& variable);
// Applies the variable's zero rule; the length stays.
std::string MergeSuppressZeros(std::string value, const TagColumnVar& variable);

// Lines.

// The value of a field of a layout line, as merge_values.h gives it.
struct MergeValue {
  MergeField field;
  std::string text;
};
// A word of a layout line's own, or the characters of a value, and the column where it begins.
struct MergePiece {
  size_t column = 0;
  std::string text;
  const MergeField* field = nullptr;  // of a value, in the values that were placed
};
// Where the words of `text`, whose fields are blank, and the values stand on their line. A value
// stands in its field as it was justified. One too wide for its field grows out of it: one aligned
// to the right into the room on its left, as far as that is blank, and then to the right. What it
// reaches moves right after it, a blank apart, and so on down the line: nothing covers a
// neighbour, and no figure runs into another. What that takes past `width`, where the line ends
// (0 for no end), comes back to the left with what stands before it, as far as there is room.
std::vector<MergePiece> MergePlaceLine(std::string_view text, std::span<const MergeValue> values,
                                       size_t width = 0);
// The same, as one line of text.
std::string MergeLineText(std::string_view text, std::span<const MergeValue> values,
                          size_t width = 0);
