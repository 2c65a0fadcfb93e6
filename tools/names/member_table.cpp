#include "tools/names/member_table.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>

#include "tools/text/source.h"

namespace {

struct MemberName {
  std::string record;
  std::string path;  // with its leading point

  auto operator<=>(const MemberName&) const = default;
};
using Mentions = std::map<MemberName, SourceLine>;

bool IsRecordName(std::string_view word) {
  constexpr std::string_view kPrefix = "Tag";
  return word.starts_with(kPrefix) && IsConstantName(word.substr(kPrefix.size()));
}

bool IsMemberPath(std::string_view path) {
  const auto allowed = [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '[' || c == ']' || c == ':';
  };
  return path.size() > 1 && std::islower(static_cast<unsigned char>(path[1])) &&
         std::ranges::all_of(path, allowed);
}

void Collect(const std::string& file, Mentions& mentions) {
  std::string headingRecord;
  for (const SourceLine& line : ReadLines(file)) {
    const bool isHeading = !line.text.starts_with(' ');
    if (isHeading) headingRecord.clear();
    std::string text = line.text;
    std::ranges::replace(text, '|', ' ');
    for (const std::string& word : SplitWords(text)) {
      if (isHeading && IsRecordName(word)) headingRecord = word;
      const size_t point = word.find('.');
      if (point == word.npos) continue;
      const MemberName name{point == 0 ? headingRecord : word.substr(0, point), word.substr(point)};
      if (IsRecordName(name.record) && IsMemberPath(name.path)) mentions.try_emplace(name, line);
    }
  }
}

}  // namespace

std::string MemberTable(const std::string& data) {
  Mentions mentions;
  for (const std::string& file : SourceFiles(data, ".txt")) {
    const bool isProse =
        file.starts_with(data + "/messages/") || file.starts_with(data + "/shipped/");
    if (!isProse) Collect(file, mentions);
  }

  std::string source = "// Generated from the text files under data/.\n";
  const auto root = std::filesystem::path(data).parent_path();
  for (const std::filesystem::path header : SourceFiles(root / "base/include/records", ".h")) {
    source += fmt::format("#include \"{}\"\n", header.lexically_relative(root).string());
  }
  source += "#include \"tools/data/member_row.h\"\n\nconstexpr Member kMembers[] = {\n";
  for (const auto& [name, line] : mentions) {
    const auto file = std::filesystem::path(line.file).lexically_relative(root).string();
    source += fmt::format("#line {} \"{}\"\nMEMBER_ROW({}, {}),\n", line.number, file, name.record,
                          name.path.substr(1));
  }
  return source + "};\n\nstd::span<const Member> NamedMembers() { return kMembers; }\n";
}
