// What the two editors do alike. Failures are shown.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/key_bar.h"

struct TagRepInfo;

inline constexpr char kEndOfFileMark = '\x1A';

struct LoadedText {
  std::vector<std::string> lines;  // none when there is no such file
  bool endsWithLineEnd = false;
};
std::optional<LoadedText> LoadEditorText(std::string_view path);
bool SaveEditorText(std::string_view path, std::string_view bytes);
// After Esc on a changed text: whether to leave.
bool AskToLeaveEditor(const std::function<bool()>& save);

// The standard bar, with the editor's own help topic and Alt+W listed.
void SetUpEditorKeys(KeyBar& keys, unsigned options, int helpId);
void PrintEditorLines(TagRepInfo& report, std::vector<std::string> lines);
inline constexpr std::string_view kEditorReportTitle = "Note Editor";
