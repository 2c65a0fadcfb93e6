#include "tools/data/file_keys.h"

#include <fmt/core.h>

#include "tools/data/member.h"
#include "tools/text/key_source.h"

namespace {

// For files whose records have no struct: "head:16" is their first 16 bytes.
constexpr std::string_view kHead = "head:";

SegmentType SegmentTypeOf(const Member& member) {
  const bool isInteger = member.type == MemberType::kInteger || member.type == MemberType::kDate;
  if (isInteger && member.size > 1) return SegmentType::kInteger;
  return member.type == MemberType::kFloat ? SegmentType::kFloat : SegmentType::kBytes;
}

KeySegment SegmentOf(const KeySet& set, const KeyEntry& key, std::string_view word, FileNo file) {
  if (word.starts_with(kHead)) return {.length = key.line.Integer(word.substr(kHead.size()), 1)};

  const Member& member = FindMember(key.line, word, set.record);
  const int length = FileGetEntry(file).recordLength;
  if (length != 0 && !FileHasVariableLength(file) && member.recordSize != length) {
    key.line.Fail(fmt::format("{} is not the record of {}", set.record, FileGetName(file)));
  }
  return {.offset = member.offset(),
          .length = member.size,
          .type = SegmentTypeOf(member),
          .foldCase = key.foldCase && member.type == MemberType::kText};
}

std::vector<KeySpec> KeysOf(const KeySet& set, FileNo file) {
  std::vector<KeySpec> keys;
  for (const KeyEntry& key : set.keys) {
    keys.push_back({.duplicates = !key.unique});
    for (const std::string& word : key.segments) {
      keys.back().segments.push_back(SegmentOf(set, key, word, file));
    }
  }
  return keys;
}

}  // namespace

FileKeys ReadFileKeys(const std::string& folder) {
  FileKeys defined;
  for (const std::string& path : SourceFiles(folder, ".txt")) {
    for (const KeySet& set : ReadKeySets(path)) {
      for (const std::string& name : set.files) {
        const FileNo file = FileNamed(set.heading, name);
        const auto [first, isNew] = defined.insert({file, {KeysOf(set, file), set.heading}});
        if (!isNew) set.heading.Fail(name + " has its keys at " + first->second.heading.place());
      }
    }
  }
  return defined;
}

FileNo FileNamed(const SourceLine& line, std::string_view name) {
  for (const FileNo file : FilesAll()) {
    if (FileGetEntry(file).name == name) return file;
  }
  line.Fail(fmt::format("the catalogue has no file {}", name));
}
