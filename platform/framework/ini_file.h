// A simple INI file: "[section]" lines, "key=value" lines and ';' comments. Names ignore case.
// Values are the file's bytes, less the blanks around them. Other lines are kept as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/recmgr/status.h"

class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::string_view text);
  // A file that is not there loads as an empty one.
  static Result<IniFile> Load(std::string_view path);
  Outcome Save(std::string_view path) const;

  bool HasSection(std::string_view section) const;
  std::vector<std::string> Keys(std::string_view section) const;  // in the file's order
  std::string Get(std::string_view section, std::string_view key,
                  std::string_view fallback = {}) const;

  // Characters that would break the file's syntax become blanks.
  void Set(std::string_view section, std::string_view key, std::string_view value);
  void RemoveSection(std::string_view section);

 private:
  struct Line {
    std::string text;
    std::string section;  // that it opens or lies in
    std::string key;      // empty unless it sets a value
  };
  // The number of lines when there is no such key.
  size_t Find(std::string_view section, std::string_view key) const;

  std::vector<Line> lines_;
};
