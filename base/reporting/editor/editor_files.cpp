#include "base/reporting/editor/editor_files.h"

#include "base/include/help.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "messages/notes.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

std::optional<LoadedText> LoadEditorText(std::string_view path) {
  if (!ZqFxFileAccess(path)) return LoadedText{};
  const auto bytes = ReadWholeFile(path);
  // Going on with an empty text would let a save destroy the file.
  if (!Succeeded(bytes)) return std::nullopt;
  const size_t end = bytes->find_first_of(std::string{'\0', kEndOfFileMark});
  const std::string text = DecodeText(std::string_view(*bytes).substr(0, end));
  return LoadedText{SplitLines(text), text.ends_with('\n')};
}

bool SaveEditorText(std::string_view path, std::string_view bytes) {
  bool saved = false;
  {
    const ProgressWindow progress("RSMsgEditorSaving");
    saved = static_cast<bool>(WriteWholeFile(path, bytes));
  }
  if (!saved) MsgShow(Msg::kNoteNotSaved);
  return saved;
}

bool AskToLeaveEditor(const std::function<bool()>& save) {
  enum { kDiscard = 1, kSave };
  const int answer = MsgAsk(Msg::kAskSaveNote);
  return answer == kDiscard || (answer == kSave && save());
}

void SetUpEditorKeys(KeyBar& keys, unsigned options, int helpId) {
  KeyBarSetup(keys, options | kKeyPrint);
  keys.Add({.key = AltKey('W'), .caption = "Save", .underOptions = true});
  keys.Bind(Key::kF1, [helpId] {
    HelpShowTopic(helpId);
    return Hook::kContinue;
  });
}

void PrintEditorLines(TagRepInfo& report, std::vector<std::string> lines) {
  while (!lines.empty() && ZqFxStrIsBlank(lines.back())) lines.pop_back();
  const size_t width = report.wide ? kWideReportWidth : kNormalReportWidth;
  for (const std::string_view line : lines) {
    if (ReportCheckBreak()) return;
    for (size_t start = 0; start == 0 || start < line.size(); start += width) {
      if (report.pageFull()) ReportNewPage(report);
      ReportWriteText(report, line.substr(start, width), 0);
    }
  }
}
