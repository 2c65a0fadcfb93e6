#include "platform/framework/line_list.h"

#include <algorithm>

#include "platform/framework/cell_list.h"
#include "platform/framework/model/window_state.h"

namespace {

std::vector<std::string> TextsOf(WindowState& state) {
  std::vector<std::string> texts;
  for (const Control* control : state.ControlsOf(Section::kDetail)) {
    if (control->kind == ControlKind::kNone) continue;
    texts.emplace_back(TrimRight(ZqFxFieldGetText(*control)));
  }
  return texts;
}

}  // namespace

LineListBase::LineListBase(Form& form) : Fields(form.window(), Section::kDetail), form_(form) {
  form_.lines_ = this;
}

LineListBase::~LineListBase() { form_.lines_ = nullptr; }

bool LineListBase::LineChanged() const { return TextsOf(window().state()) != textsOnEntry_; }
void LineListBase::RememberLine() { textsOnEntry_ = TextsOf(window().state()); }

Hook LineListBase::GoTo(int field) {
  form_.target_ = {.inLines = true, .field = field};
  return Hook::kCursorMoved;
}

Hook LineListBase::GoToLine(size_t index) {
  current_ = index;
  return Hook::kLinesChanged;
}

void LineListBase::LoadCurrentLine() {
  current_ = std::min(current_, std::max<size_t>(rowCount(), 1) - 1);
  Clear();
  if (!onBlankLine()) ShowLine(current_);
}

void LineListBase::DrawPage(bool cursorInLines) {
  WindowState& state = window().state();
  const size_t page = state.grid.rowCount();
  if (page == 0) return;
  if (cursorInLines) top_ = std::clamp(top_, current_ - std::min(current_, page - 1), current_);
  top_ = std::min(top_, rowCount() - std::min(rowCount(), page));

  // Showing goes through the fields, which hold the line being edited.
  std::vector<Control> edited;
  const auto controls = state.ControlsOf(Section::kDetail);
  edited.reserve(controls.size());
  for (const Control* control : controls) edited.push_back(*control);
  for (size_t row = 0; row < page; ++row) {
    if (top_ + row >= size()) {
      CellList(window()).ClearRow(row);
      continue;
    }
    Clear();
    ShowLine(top_ + row);
    state.StoreRow(row);
  }
  for (size_t i = 0; i < controls.size(); ++i) *controls[i] = edited[i];

  state.grid.currentRow = static_cast<int>(current_) - static_cast<int>(top_);
  state.grid.firstLine = top_;
  state.grid.lineCount = rowCount();
}
