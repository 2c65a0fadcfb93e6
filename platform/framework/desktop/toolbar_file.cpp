#include <fmt/core.h>

#include <cstdlib>

#include "platform/framework/ini_file.h"
#include "platform/framework/toolbar.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

ToolbarButton ParseButton(std::string_view value) {
  std::vector<std::string> words = Split(DecodeText(value), ',');
  words.resize(3);
  return {std::atoi(words[0].c_str()), ZqFxStrTrim(words[1]), ZqFxStrTrim(words[2])};
}

std::string FormatButton(const ToolbarButton& button) {
  if (button.command == 0) return "-";
  return ToUtf8(fmt::format("{},{},{}", button.command, button.caption, button.icon));
}

std::vector<ToolbarButton> ButtonsOf(const IniFile& file, std::string_view section) {
  std::vector<ToolbarButton> buttons;
  for (const std::string& key : file.Keys(section)) {
    buttons.push_back(ParseButton(file.Get(section, key)));
  }
  return buttons;
}

}  // namespace

std::vector<ToolbarButton> ZqFxToolbarLoad(std::string_view path, std::string_view section) {
  return ButtonsOf(*IniFile::Load(path), section);
}

Outcome ZqFxToolbarSave(std::string_view path, std::string_view section,
                        const std::vector<ToolbarButton>& buttons) {
  auto file = IniFile::Load(path);
  if (!file) return file.error();
  if (ButtonsOf(*file, section) == buttons) return {};

  file->RemoveSection(section);
  int number = 0;
  for (const ToolbarButton& button : buttons) {
    file->Set(section, fmt::format("Button{}", ++number), FormatButton(button));
  }
  return file->Save(path);
}
