#include "base/reporting/editor/boxed_editor.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/include/messages.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "base/reporting/editor/editor_files.h"
#include "messages/notes.h"
#include "platform/framework/paths.h"

namespace {
constexpr int kHelpBoxedEditor = 1067;
constexpr Key kLastCharacter{0xFF};
constexpr size_t kKilobyte = 1024;
}  // namespace

bool EditorEditBox(std::string_view path, const EditorBox& box) {
  return BoxedEditor(path, box).Run();
}

BoxedEditor::BoxedEditor(std::string_view path, const EditorBox& box)
    : path_(path), box_(box), window_(PathName(path), textRows(), textColumns()) {}

bool BoxedEditor::Run() {
  if (!Load()) return false;
  BindKeys();
  while (!ended_) {
    Draw();
    Press(window_.ReadKey(keys_));
  }
  return true;
}

bool BoxedEditor::Load() {
  auto loaded = LoadEditorText(path_);
  if (!loaded) return false;
  bool cut = false;
  for (auto& line : loaded->lines) {
    cut |= std::ssize(line) > longestLine();
    line.resize(std::min<size_t>(line.size(), longestLine()));
  }
  if (!Change(0, 0, loaded->lines)) return false;
  changed_ = false;
  typingRunningText_ |= lines_.count() > 0;
  if (cut) MsgShow(Msg::kNoteLinesWereCut);
  return true;
}

bool BoxedEditor::Save() {
  std::string bytes;
  for (const auto& line : lines_.All()) bytes += line + "\r\n";
  if (!SaveEditorText(path_, bytes + kEndOfFileMark)) return false;
  changed_ = false;
  return true;
}

void BoxedEditor::BindKeys() {
  SetUpEditorKeys(keys_, offersMerge() ? kKeyLookUp : KeyBarOption{}, kHelpBoxedEditor);
  const auto bind = [this](Key key, const std::function<void()>& action) {
    keys_.Bind(key, [action] {
      action();
      return Hook::kContinue;
    });
  };
  bind(Key::kF10, [this] { ended_ = Save(); });
  bind(Key::kF7, [this] { Print(); });
  bind(Key::kEsc, [this] { Escape(); });
  if (offersMerge()) bind(Key::kF5, [this] { InsertMergeField(); });
  bind(AltKey('W'), [this] {
    typingRunningText_ = false;
    Save();
  });

  constexpr bool kAlsoInBlock = true;
  constexpr bool kNotInBlock = false;
  BindCommand(AltKey('B'), "Mark Block", &BoxedEditor::ToggleBlock, kAlsoInBlock);
  BindCommand(AltKey('C'), "Copy Block", &BoxedEditor::CopyBlock, kAlsoInBlock);
  BindCommand(AltKey('X'), "Cut Block", &BoxedEditor::CutBlock, kAlsoInBlock);
  BindCommand(AltKey('I'), "Paste Block", &BoxedEditor::Paste, kNotInBlock);
  BindCommand(AltKey('D'), "Delete Line", &BoxedEditor::DeleteLine, kNotInBlock);
  BindCommand(AltKey('K'), "Delete to Line End", &BoxedEditor::CutLineEnd, kNotInBlock);
  BindCommand(AltKey('L'), "Insert Line Above", &BoxedEditor::InsertLineBefore, kNotInBlock);
  BindCommand(CtrlKey('L'), "Insert Line Below", &BoxedEditor::InsertLineAfter, kNotInBlock);
  BindCommand(AltKey('F'), "Find", &BoxedEditor::Find, kNotInBlock);
  BindCommand(CtrlKey('F'), "Find Again", &BoxedEditor::FindAgain, kNotInBlock);
  BindCommand(AltKey('R'), "Replace", &BoxedEditor::Replace, kNotInBlock);
  BindCommand(CtrlKey('R'), "Replace Again", &BoxedEditor::ReplaceAgain, kNotInBlock);
  BindCommand(AltKey('E'), "Show Line Ends", &BoxedEditor::ToggleLineEnds, kAlsoInBlock);
}

void BoxedEditor::BindCommand(Key key, std::string_view caption, void (BoxedEditor::*command)(),
                              bool inBlock) {
  const auto handler = [=, this] {
    if (blockAnchor_ && !inBlock) return Hook::kRefuse;
    typingRunningText_ = false;
    (this->*command)();
    return Hook::kContinue;
  };
  keys_.Add(
      {.key = key, .caption = std::string(caption), .underOptions = true, .handler = handler});
}

void BoxedEditor::Press(Key key) {
  if (key == Key::kNone) {
    ended_ = true;
  } else if (keys_.IsLive(key)) {
    keys_.Find(key)->handler();
  } else if (MoveCursor(key)) {
    typingRunningText_ = false;
  } else if (key >= Key::kSpace && key <= kLastCharacter) {
    Type(static_cast<char>(key));
  } else if (key == Key::kEnter) {
    SplitLine();
  } else if (key == Key::kDelete) {
    blockAnchor_ ? DeleteBlock() : Delete();
  } else if (!blockAnchor_) {
    if (key == CtrlKey('H')) Backspace();
    if (key == Key::kTab) Tab();
    if (key == Key::kInsert) mode_ = mode_ == Mode::kInsert ? Mode::kOverstrike : Mode::kInsert;
  }
}

// False for another key, and for Left and Right at the edge.
bool BoxedEditor::MoveCursor(Key key) {
  switch (key) {
    case Key::kLeft: return column_ > 0 && (--column_, true);
    case Key::kRight: return column_ < longestLine() && (++column_, true);
    case Key::kHome: column_ = leftColumn_ = 0; break;
    case Key::kEnd: column_ = lines_.At(line_).size(); break;
    case Key::kUp: MoveLines(-1, false); break;
    case Key::kDown: MoveLines(1, false); break;
    case Key::kPageUp: MoveLines(-textRows(), true); break;
    case Key::kPageDown: MoveLines(textRows(), true); break;
    case Key::kCtrlHome: line_ = column_ = 0; break;
    case Key::kCtrlEnd:
      column_ = 0;
      line_ = std::max(lines_.count() - 1, 0);
      if (line_ >= topLine_ + textRows()) topLine_ = line_;
      break;
    default: return false;
  }
  return true;
}

void BoxedEditor::MoveLines(int lines, bool withPage) {
  const int lastLine = std::max(lines_.count() - 1, 0);
  line_ = std::clamp(line_ + lines, 0, lastLine + textRows() - 1);
  if (withPage) topLine_ = std::clamp(topLine_ + lines, 0, lastLine);
}

void BoxedEditor::Escape() {
  if (blockAnchor_) return blockAnchor_.reset();
  ended_ = !changed_ || AskToLeaveEditor([this] { return Save(); });
}

void BoxedEditor::Print() {
  if (lines_.count() == 0) return MsgShow(Msg::kNoteIsEmpty);
  static constexpr TagRepFont kFonts[] = {TagRepFont::kWideBody, TagRepFont::kBody};
  TagRepInfo report({.wide = box_.widePrint, .fontList = kFonts});
  if (ReportOpen(report, kEditorReportTitle)) PrintEditorLines(report, lines_.All());
}

void BoxedEditor::Draw(int hitLength) {
  const int step = std::max(textColumns() / 2, 1);
  while (column_ >= leftColumn_ + textColumns()) leftColumn_ += step;
  while (column_ < leftColumn_) leftColumn_ = std::max(leftColumn_ - step, 0);
  topLine_ = std::clamp(topLine_, std::max(line_ - textRows() + 1, 0), line_);

  CharacterWindow::Page page{.caretRow = line_ - topLine_,
                             .caretColumn = column_ - leftColumn_,
                             .caretInText = column_ < std::ssize(lines_.At(line_)),
                             .status = Status()};
  for (int row = 0; row < textRows(); ++row) {
    const int line = topLine_ + row;
    std::string text = lines_.At(line);
    if (showsLineEnds_ && line + 1 < lines_.count()) text += kHardBlank;
    page.rows.push_back(text.substr(std::min<size_t>(leftColumn_, text.size()), textColumns()));
    const bool inBlock = blockAnchor_ && line >= blockFirst() && line < blockFirst() + blockCount();
    if (inBlock) page.highlights.push_back({row, 0, textColumns()});
  }
  if (hitLength > 0) page.highlights.push_back({page.caretRow, page.caretColumn, hitLength});
  window_.Draw(page);
}

std::string BoxedEditor::Status() const {
  const auto* mode = blockAnchor_ ? "Block" : mode_ == Mode::kInsert ? "Insert" : "Overstrike";
  return fmt::format("{}K      {}      Line: {}   Col: {}", pool_.EditorPoolAvailable() / kKilobyte,
                     mode, line_ + 1, column_ + 1);
}
