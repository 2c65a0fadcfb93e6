#include "platform/framework/ini_file.h"

#include <algorithm>

#include "platform/framework/files.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

std::string Without(std::string_view text, std::string_view forbidden) {
  std::string result(text);
  for (char& character : result) {
    if (forbidden.find(character) != std::string_view::npos) character = ' ';
  }
  return ZqFxStrTrim(result);
}

std::string Trimmed(std::string_view text) { return Without(text, "\t\r\n"); }
std::string SectionName(std::string_view section) { return Without(section, "\t\r\n]"); }
std::string KeyName(std::string_view key) { return Without(key, "\t\r\n=[;"); }

}  // namespace

IniFile::IniFile(std::string_view text) {
  std::string section;
  for (const std::string& line : SplitLines(WithoutByteOrderMark(text))) {
    const std::string content = Trimmed(line);
    const size_t equals = content.find('=');
    std::string key;
    if (content.starts_with('[')) {
      section = SectionName(content.substr(1, content.find(']') - 1));
    } else if (!content.starts_with(';') && equals != std::string::npos) {
      key = KeyName(content.substr(0, equals));
    }
    lines_.push_back({line, section, key});
  }
}

Result<IniFile> IniFile::Load(std::string_view path) {
  const auto text = ReadWholeFile(path);
  if (!text && text.status() != Status::kFileNotFound) return text.error();
  return IniFile(*text);
}

Outcome IniFile::Save(std::string_view path) const {
  std::string text;
  for (const Line& line : lines_) text.append(line.text).append("\n");
  return WriteWholeFile(path, text);
}

bool IniFile::HasSection(std::string_view section) const {
  return std::ranges::any_of(
      lines_, [&](const Line& line) { return EqualNoCase(line.section, SectionName(section)); });
}

std::vector<std::string> IniFile::Keys(std::string_view section) const {
  std::vector<std::string> keys;
  for (const Line& line : lines_) {
    if (line.key.empty() || !EqualNoCase(line.section, SectionName(section))) continue;
    keys.push_back(line.key);
  }
  return keys;
}

size_t IniFile::Find(std::string_view section, std::string_view key) const {
  const auto found = std::ranges::find_if(lines_, [&](const Line& line) {
    return !line.key.empty() && EqualNoCase(line.key, KeyName(key)) &&
           EqualNoCase(line.section, SectionName(section));
  });
  return found - lines_.begin();
}

std::string IniFile::Get(std::string_view section, std::string_view key,
                         std::string_view fallback) const {
  const size_t index = Find(section, key);
  if (index == lines_.size()) return std::string(fallback);
  const std::string& text = lines_[index].text;
  return Trimmed(text.substr(text.find('=') + 1));
}

void IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
  const Line entry{KeyName(key) + "=" + Trimmed(value), SectionName(section), KeyName(key)};
  if (const size_t index = Find(section, key); index < lines_.size()) {
    lines_[index] = entry;
    return;
  }
  if (!HasSection(section)) lines_.push_back({"[" + entry.section + "]", entry.section});
  const auto last = std::find_if(lines_.rbegin(), lines_.rend(), [&](const Line& line) {
    return EqualNoCase(line.section, entry.section) && !ZqFxStrIsBlank(line.text);
  });
  lines_.insert(last.base(), entry);
}

void IniFile::RemoveSection(std::string_view section) {
  std::erase_if(lines_,
                [&](const Line& line) { return EqualNoCase(line.section, SectionName(section)); });
}
