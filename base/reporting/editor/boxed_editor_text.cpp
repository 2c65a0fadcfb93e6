#include <algorithm>

#include "base/include/merge_picker.h"
#include "base/include/messages.h"
#include "base/reporting/editor/boxed_editor.h"
#include "messages/notes.h"
#include "platform/values/strings.h"

namespace {
constexpr int kTabWidth = 5;
}

bool BoxedEditor::Change(int first, int replaced, std::vector<std::string> lines) {
  const bool fits = lines_.Splice(first, replaced, std::move(lines));
  if (!fits) MsgShow(Msg::kNoteTooLarge);
  changed_ |= fits;
  return fits;
}

// The cursor's line, filled with blanks as far as the cursor.
std::string BoxedEditor::LineUpToCursor() const { return AlignLeft(lines_.At(line_), column_); }

bool BoxedEditor::Type(char character) {
  const bool isBlank = character == ' ';
  if (isBlank && typingRunningText_) character = kHardBlank;
  typingRunningText_ |= !isBlank || mode_ == Mode::kOverstrike;

  std::string text = LineUpToCursor();
  text.replace(column_, mode_ == Mode::kOverstrike ? 1 : 0, 1, character);
  if (std::ssize(text) > longestLine()) {
    MsgShow(Msg::kNoteLineIsFull);
    return false;
  }
  if (!Change(line_, 1, {text})) return false;
  ++column_;
  return true;
}

void BoxedEditor::SplitLine() {
  const std::string text = LineUpToCursor();
  if (!Change(line_, 1, {text.substr(0, column_), text.substr(column_)})) return;
  ++line_;
  column_ = 0;
}

void BoxedEditor::Backspace() {
  if (column_ == 0) return;
  std::string text = lines_.At(line_);
  if (--column_ >= std::ssize(text)) return;
  Change(line_, 1, {text.replace(column_, 1, mode_ == Mode::kInsert ? "" : " ")});
}

void BoxedEditor::Tab() {
  // The stops are the columns that the status line shows as multiples of the tab's width.
  const int stop = std::min((column_ + 1) / kTabWidth * kTabWidth + kTabWidth - 1, longestLine());
  if (mode_ == Mode::kOverstrike) {
    column_ = stop;
  } else if (std::ssize(LineUpToCursor()) + stop - column_ > longestLine()) {
    MsgShow(Msg::kNoteLineIsFull);
  } else {
    while (column_ < stop && Type(' ')) continue;
  }
}

void BoxedEditor::Delete() {
  std::string text = LineUpToCursor();
  if (column_ < std::ssize(text)) {
    Change(line_, 1, {text.erase(column_, 1)});
    return;
  }
  if (line_ + 1 >= lines_.count() || column_ >= longestLine()) return;

  text += lines_.At(line_ + 1);
  if (std::ssize(text) <= longestLine()) {
    Change(line_, 2, {text});
  } else if (Change(line_, 2, {text.substr(0, longestLine()), text.substr(longestLine())})) {
    // What does not fit stays on the next line.
    MsgShow(Msg::kNoteLineIsFull);
  }
}

void BoxedEditor::DeleteLine() {
  if (line_ < lines_.count()) Change(line_, 1, {});
}

void BoxedEditor::CutLineEnd() {
  if (line_ < lines_.count()) Change(line_, 1, {lines_.At(line_).substr(0, column_)});
}

void BoxedEditor::InsertLineBefore() {
  if (Change(line_, 0, {""})) column_ = leftColumn_ = 0;
}

void BoxedEditor::InsertLineAfter() {
  const int next = lines_.count() == 0 ? 0 : line_ + 1;
  if (!Change(next, 0, {""})) return;
  line_ = next;
  column_ = leftColumn_ = 0;
}

void BoxedEditor::InsertMergeField() {
  if (blockAnchor_) return MsgShow(Msg::kNotWhileMarkingBlock);
  const auto field = merge_.Pick();
  if (!field) return;
  const int kept = mode_ == Mode::kInsert ? LineUpToCursor().size() : column_;
  if (kept + std::ssize(*field) > longestLine()) return MsgShow(Msg::kNoteLineIsFull);
  std::all_of(field->begin(), field->end(), [this](char character) { return Type(character); });
}

void BoxedEditor::ToggleBlock() {
  if (blockAnchor_) return blockAnchor_.reset();
  if (line_ >= lines_.count()) return MsgShow(Msg::kNoLineToMark);
  scrap_.DropFromPool();
  blockAnchor_ = line_;
}

void BoxedEditor::CopyBlock() {
  if (blockAnchor_) scrap_.Keep(lines_.Range(blockFirst(), blockCount()));
  blockAnchor_.reset();
}

// Lines that could not be set aside are not deleted.
void BoxedEditor::CutBlock() {
  if (blockAnchor_ && scrap_.Keep(lines_.Range(blockFirst(), blockCount()))) DeleteBlock();
  blockAnchor_.reset();
}

void BoxedEditor::DeleteBlock() {
  const int first = blockFirst();
  Change(first, blockCount(), {});
  line_ = first;
  blockAnchor_.reset();
}

void BoxedEditor::Paste() {
  if (auto lines = scrap_.ToPaste()) Change(line_, 0, std::move(*lines));
}
