#include "base/include/editors.h"
#include "base/include/messages.h"
#include "base/include/notes.h"
#include "base/include/report.h"
#include "base/reporting/editor/editor_files.h"
#include "messages/notes.h"
#include "platform/framework/paths.h"
#include "platform/framework/text_windows.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

constexpr int kHelpFullEditor = 432;

class FullEditor {
 public:
  explicit FullEditor(std::string_view path) : path_(path), window_(PathName(path)) {
    SetUpEditorKeys(keys_, 0, kHelpFullEditor);
    keys_.Remove(Key::kF4);
    keys_.Add({.key = Key::kF11, .caption = "Date Stamp"});
    keys_.Add({.key = Key::kF12, .caption = "Time Stamp"});
    keys_.Bind(Key::kF11, [this] { return Stamp(ZqFxDateToTextLong(ZqFxDateCurrent())); });
    keys_.Bind(Key::kF12, [this] { return Stamp(TimeToText(CurrentTime())); });
    keys_.Bind(Key::kF7, [this] { return Print(); });
    keys_.Bind(AltKey('W'), [this] { return Save() ? Hook::kContinue : Hook::kRefuse; });
    keys_.Bind(Key::kF10, [this] { return Save() ? Hook::kEndForm : Hook::kRefuse; });
    keys_.Bind(Key::kEsc, [this] { return Leave(); });
  }

  void Run() {
    const auto loaded = LoadEditorText(path_);
    if (!loaded) return;
    window_.SetText(ZqFxJoinLines(loaded->lines) + (loaded->endsWithLineEnd ? "\n" : ""));
    ZqFxEditorRun(window_, keys_);
  }

 private:
  Hook Stamp(std::string_view text) {
    window_.ReplaceSelection(text);
    return Hook::kContinue;
  }

  bool Save() {
    std::string bytes;
    for (const char character : window_.Text()) {
      if (character == '\n') bytes += '\r';
      bytes += character;
    }
    if (!SaveEditorText(path_, bytes + '\0')) return false;
    window_.MarkUnchanged();
    return true;
  }

  Hook Leave() {
    const bool leaves = !window_.changed() || AskToLeaveEditor([this] { return Save(); });
    return leaves ? Hook::kEndForm : Hook::kRefuse;
  }

  Hook Print() {
    enum { kNormal = 1, kWide };
    const std::string text = window_.Text();
    if (text.empty()) return Refuse(Msg::kNoteIsEmpty);
    TagRepInfo report;
    if (!ReportOpen(report, kEditorReportTitle)) return Hook::kRefuse;

    const bool asks = report.destination == Destination::kPrinter;
    const int width = asks ? MsgAsk(Msg::kAskNotePrintWidth) : kNormal;
    if (width == kWide) ReportToggleWidth(report);
    report.discard = width != kNormal && width != kWide;
    if (!report.discard) PrintEditorLines(report, SplitLines(text));
    return Hook::kContinue;
  }

  std::string path_;
  TextEditorWindow window_;
  KeyBar keys_;
};

}  // namespace

void EditorEditFile(std::string_view path) { FullEditor(path).Run(); }

std::string NoteEdit(std::string_view storedName, std::string_view key, FileNo file) {
  std::string name = NoteFileName(storedName, key, file);
  if (const auto path = NoteFilePath(name)) EditorEditFile(*path);
  return name;
}
