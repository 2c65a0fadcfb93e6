// zqnames: generates the C++ names of what the text files under data/ define.
#include <fmt/core.h>

#include <filesystem>
#include <map>

#include "tools/names/member_table.h"
#include "tools/text/dictionary_source.h"
#include "tools/text/key_source.h"
#include "tools/text/layout_source.h"
#include "tools/text/message_source.h"

namespace {

// File name to content.
using Generated = std::map<std::string, std::string>;

std::string HeaderTop(std::string_view folder, std::string_view topic) {
  return fmt::format("// Generated from data/{}/{}.txt.\n#pragma once\n", folder, topic);
}

std::string MessageHeader(const MessageTopic& topic) {
  static constexpr struct {
    TextSpace space;
    std::string_view scope, type;
  } kScopes[] = {{TextSpace::kMessage, "Msg", "MessageId"},
                 {TextSpace::kLines, "Lines", "LineListId"},
                 {TextSpace::kString, "Res", "ResourceId"}};

  std::string header = HeaderTop("messages", topic.name);
  header += "\n#include \"platform/values/message_id.h\"\n";
  for (const auto& [space, scope, type] : kScopes) {
    std::string names;
    for (const MessageEntry& entry : topic.entries) {
      if (entry.space != space) continue;
      names += fmt::format("inline constexpr {} k{}{{{}}};\n", type, entry.name, entry.number);
    }
    if (!names.empty()) header += fmt::format("\nnamespace {} {{\n{}}}\n", scope, names);
  }
  return header;
}

Generated MessageHeaders(const std::string& data) {
  Generated headers;
  for (const MessageTopic& topic : ReadMessageTopics(data + "/messages")) {
    headers[topic.name + ".h"] = MessageHeader(topic);
  }
  return headers;
}

Generated KeyHeaders(const std::string& data) {
  Generated headers;
  for (const std::string& path : SourceFiles(data + "/keys", ".txt")) {
    std::string& header = headers[TopicOf(path) + ".h"] = HeaderTop("keys", TopicOf(path));
    for (const KeySet& set : ReadKeySets(path)) {
      header += fmt::format("\nenum class {} {{\n", set.enumeration);
      for (const KeyEntry& key : set.keys) header += fmt::format("  k{},\n", key.name);
      header += "};\n";
    }
  }
  return headers;
}

Generated FieldHeaders(const std::string& data) {
  Generated headers;
  for (const std::string& path : SourceFiles(data + "/dictionary", ".txt")) {
    std::string& header = headers[TopicOf(path) + ".h"] = HeaderTop("dictionary", TopicOf(path));
    for (const FieldSet& set : ReadFieldSets(path)) {
      header += fmt::format("\nnamespace {} {{\n", set.scope);
      for (const FieldEntry& field : set.fields) {
        header += fmt::format("inline constexpr int k{} = {};\n", field.name, field.number);
      }
      header += "}\n";
    }
  }
  return headers;
}

// One header per layout, so that a change to one rebuilds only the code that uses it.
Generated LayoutHeaders(const std::string& screens) {
  Generated headers;
  for (const LayoutNames& layout : ReadLayoutNames(screens)) {
    std::string header = fmt::format(
        "// Generated from the layout {}.\n#pragma once\n\n#include <string_view>\n\n"
        "namespace layouts::{} {{\n"
        "inline constexpr std::string_view kLayoutName = \"{}\";\n",
        layout.name, layout.name, layout.name);
    std::map<std::string, std::map<int, int>> arrays;  // name, index, number
    for (const LayoutFieldName& field : layout.fields) {
      if (field.index >= 0) {
        arrays[field.name][field.index] = field.number;
      } else {
        header += fmt::format("inline constexpr int k{} = {};\n", field.name, field.number);
      }
    }
    for (const auto& [name, numbers] : arrays) {
      header += fmt::format("inline constexpr int k{}[] = {{", name);
      for (const auto& [index, number] : numbers)
        header += fmt::format("{}{}", index ? ", " : "", number);
      header += "};\n";
    }
    headers[layout.name + ".h"] =
        header + fmt::format("}}  // namespace layouts::{}\n", layout.name);
  }
  return headers;
}

Generated MemberSource(const std::string& data) { return {{"members.cpp", MemberTable(data)}}; }

// A file left from a topic that is gone would let code compile here that compiles nowhere else.
void ReplaceFolder(const std::string& folder, const Generated& files) {
  for (const std::filesystem::path old : SourceFiles(folder)) {
    if (!files.contains(old.filename())) std::filesystem::remove(old);
  }
  for (const auto& [name, content] : files)
    WriteIfChanged(fmt::format("{}/{}", folder, name), content);
}

}  // namespace

int main(int argc, char** argv) try {
  const std::map<std::string, Generated (*)(const std::string&)> generators = {
      {"messages", MessageHeaders},
      {"keys", KeyHeaders},
      {"dictionary", FieldHeaders},
      {"members", MemberSource},
      {"layouts", LayoutHeaders}};
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 3 || !generators.contains(arguments[0])) {
    fmt::print(stderr,
               "usage: zqnames messages|keys|dictionary|members DATA_FOLDER GENERATED_FOLDER\n"
               "       zqnames layouts SCREENS_FOLDER GENERATED_FOLDER\n");
    return 2;
  }
  const std::string& kind = arguments[0];
  ReplaceFolder(arguments[2] + "/" + kind, generators.at(kind)(arguments[1]));
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
