#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/reporting/editor/boxed_editor.h"
#include "layouts/RSEditorFind.h"
#include "layouts/RSEditorReplace.h"
#include "messages/notes.h"

// The find window's field is the first of the replace window's.
static_assert(layouts::RSEditorFind::kFind == layouts::RSEditorReplace::kFind);

bool BoxedEditor::AskSearchTexts(std::string_view layout, bool withReplacement) {
  using namespace layouts::RSEditorReplace;
  Window window(layout);
  Form form(window);
  form.Bind(kFind, findText_);
  form.Bind(kReplaceWith, replaceText_);

  const auto accept = [&] {
    const bool blank = form.IsBlank(kFind) || (withReplacement && form.IsBlank(kReplaceWith));
    return blank ? Refuse(Msg::kSearchTextIsBlank) : Hook::kEndForm;
  };
  KeyBarSetup(form.keys(), kCaptionCancel);
  form.keys().Bind(Key::kEnter, accept);
  form.keys().Bind(Key::kF10, accept);
  form.Show();
  if (ZqFxEventIsCancel(ZqFxFormRun(form))) return false;
  form.Collect();
  return true;
}

// From the cursor on, and puts the cursor on the hit.
bool BoxedEditor::Search() {
  for (int line = line_; line < lines_.count(); ++line) {
    const size_t hit = lines_.At(line).find(findText_, line == line_ ? column_ : 0);
    if (hit == std::string::npos) continue;
    topLine_ = line_ = line;
    column_ = hit;
    return true;
  }
  return false;
}

void BoxedEditor::Find() {
  if (AskSearchTexts(layouts::RSEditorFind::kLayoutName, false)) FindAgain();
}

void BoxedEditor::FindAgain() {
  if (findText_.empty()) return Find();
  if (!Search()) MsgShow(Msg::kTextNotFound);
}

void BoxedEditor::Replace() {
  if (AskSearchTexts(layouts::RSEditorReplace::kLayoutName, true)) ReplaceAgain();
}

void BoxedEditor::ReplaceAgain() {
  enum { kThisOne = 1, kSkip, kAll };
  if (findText_.empty() || replaceText_.empty()) return Replace();
  if (!Search()) return MsgShow(Msg::kTextNotFound);

  int answer = kThisOne;
  do {
    const std::string text = lines_.At(line_).replace(column_, findText_.size(), replaceText_);
    Draw(findText_.size());
    if (std::ssize(text) > longestLine()) return MsgShow(Msg::kReplacementTooLong);
    if (answer != kAll) answer = MsgAsk(Msg::kAskReplaceText);
    if (answer == kSkip) {
      ++column_;
    } else if ((answer == kThisOne || answer == kAll) && Change(line_, 1, {text})) {
      column_ += replaceText_.size();
    } else {
      return;
    }
  } while (Search());
}
