// The column dictionary. A field's type and format follow from its member and its options.
#include "base/include/dictionary.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "tools/data/file_keys.h"
#include "tools/data/kind.h"
#include "tools/data/member.h"
#include "tools/text/dictionary_source.h"

namespace {

struct Shape {
  MemberType member;
  int size;                 // 0 for any
  std::string_view option;  // empty for what such a member is without one
  DictType type;
  std::string_view format;  // {} is the length of a text
};

constexpr Shape kShapes[] = {
    {MemberType::kText, 0, "code", DictType::kCode, "%-{}sC"},
    {MemberType::kText, 0, "phone", DictType::kPhone, "%-14s"},
    {MemberType::kText, 0, "zip", DictType::kZip, "%-{}s"},
    {MemberType::kText, 0, "", DictType::kText, "%-{}s"},
    {MemberType::kLetter, 1, "byte", DictType::kOptionNumber, "%3d"},
    {MemberType::kLetter, 1, "", DictType::kCharacter, "%c"},
    {MemberType::kYesNo, 1, "", DictType::kYesNo, "%c"},
    {MemberType::kInteger, 1, "", DictType::kByte, "%3d"},
    {MemberType::kInteger, 2, "", DictType::kInt16, "%5d"},
    {MemberType::kInteger, 4, "", DictType::kInt32, "%8ld"},
    {MemberType::kDate, 4, "", DictType::kDate, "nn/nn/nn"},
    {MemberType::kFloat, 4, "", DictType::kFloat, "%7.3f"},
    {MemberType::kFloat, 8, "rate", DictType::kDouble, "%7.3f"},
    {MemberType::kFloat, 8, "price", DictType::kPrice, "%12.4f"},
    {MemberType::kFloat, 8, "quantity", DictType::kQuantity, kQuantityFormat},
    {MemberType::kFloat, 8, "", DictType::kAmount, "%12.2f"},
};

// The options of a field, which are used up one by one.
class Options {
 public:
  explicit Options(const FieldEntry& field) : words_(field.options), line_(field.line) {}

  bool Take(std::string_view word) { return std::erase(words_, word) > 0; }
  std::string TakeMember() {
    const auto word = std::ranges::find_if(words_, [](auto& w) { return w.starts_with('.'); });
    if (word == words_.end()) line_.Fail("a quantity names the member that holds its fraction");
    const std::string member = *word;
    words_.erase(word);
    return member;
  }
  void RequireNoneLeft() const {
    if (!words_.empty()) line_.Fail("the option '" + words_[0] + "' does not fit this member");
  }

 private:
  std::vector<std::string> words_;
  SourceLine line_;
};

const Shape& ShapeOf(const FieldEntry& field, const Member& member, Options& options) {
  for (const Shape& shape : kShapes) {
    if (shape.member != member.type || (shape.size != 0 && shape.size != member.size)) continue;
    if (shape.option.empty() || options.Take(shape.option)) return shape;
  }
  field.line.Fail("a field is one text, letter, number or date");
}

// The journals show a field by its name, so that is its title wherever the title fits.
std::string NameOf(const FieldEntry& field, std::set<std::string>& taken) {
  constexpr size_t kLongest = decltype(TagDictRecord::name)::kLength;
  std::string name = field.title.size() <= kLongest ? field.title : field.name;
  if (name.size() > kLongest) {
    const std::string number = std::to_string(field.number);
    name = name.substr(0, kLongest - number.size()) + number;
  }
  if (!taken.insert(name).second) field.line.Fail("two fields are named " + name);
  return name;
}

TagDictRecord Describe(const FieldSet& set, const FieldEntry& field) {
  const Member& member = FindMember(field.line, field.member, set.record);
  Options options(field);
  const Shape& shape = ShapeOf(field, member, options);

  TagDictRecord record;
  record.fieldNumber = static_cast<int16_t>(field.number);
  record.type = shape.type;
  record.length = static_cast<int16_t>(member.size);
  record.offset = static_cast<int16_t>(member.offset());
  record.title = StoredText(field.line, field.title, record.title.kLength);
  record.format = fmt::format(fmt::runtime(shape.format), member.size - 1);
  record.displayWidth = static_cast<int16_t>(ZqFxFormatWidth(record.format));
  record.secondOffset =
      static_cast<int16_t>(shape.type == DictType::kQuantity
                               ? FindMember(field.line, options.TakeMember(), set.record).offset()
                               : kNoOffset);
  record.hidden = options.Take("hidden");
  if (shape.type == DictType::kCode || shape.format == "%c") {
    record.attributes |= TagDictRecord::kUpperCase;
  }
  if (options.Take("descending")) record.attributes |= TagDictRecord::kSortDescending;
  options.RequireNoneLeft();
  return record;
}

// A work file of the program, whose name begins with "TEMP", is not in the catalogue.
std::string TableNamed(const SourceLine& heading, const std::string& file) {
  if (file.starts_with("TEMP")) return DictTable(file + ".DB").name;
  return DictTable(FileNamed(heading, file)).name;
}

void WriteTables(RecordWriter& writer, const FieldSet& set) {
  std::set<std::string> names;
  for (const FieldEntry& field : set.fields) {
    TagDictRecord record = Describe(set, field);
    record.name = NameOf(field, names);
    for (const std::string& file : set.files) {
      record.table = TableNamed(set.heading, file);
      writer.Insert(field.line, record);
    }
  }
}

void BuildDictionary(const Build& build) {
  RecordWriter writer(build, FileNo::kColumnDictionary);
  for (const std::string& path : build.Sources()) {
    for (const FieldSet& set : ReadFieldSets(path)) WriteTables(writer, set);
  }
}

const Kind kKind("dictionary", BuildDictionary);

}  // namespace
