#include <algorithm>
#include <utility>

#include "platform/framework/events.h"
#include "platform/framework/model/form_run.h"

void FormRun::Move(Key key) {
  form_.lastKey_ = key;
  if (!LeaveField()) return;
  key = form_.lastKey_;
  if (form_.inLines_) return MoveInLines(key);
  if (isRowForm()) return MoveInRow(key);
  MoveInFields(key);
}

void FormRun::MoveInFields(Key key) {
  const Section section = form_.section();
  if (key == Key::kPageUp || key == Key::kCtrlHome || key == Key::kHome) {
    return EnterField(OpenAfter(section, 0));
  }
  if (key == Key::kPageDown || key == Key::kCtrlEnd || key == Key::kEnd) {
    return LinesAreOpen() ? EnterLine(0, 0) : EnterField(OpenBefore(section, 0));
  }
  if (IsBackwardKey(key)) {
    const int previous = OpenBefore(section, form_.field_);
    return EnterField(previous != 0 ? previous : OpenAfter(section, 0));
  }
  const int next = OpenAfter(section, form_.field_);
  if (next == 0 && LinesAreOpen()) return EnterLine(0, 0);
  EnterField(next != 0 ? next : OpenAfter(section, 0));
}

void FormRun::MoveInRow(Key key) {
  if (key == Key::kTab || key == Key::kEnter) {
    if (const int next = OpenAfter(Section::kDetail, form_.field_)) return EnterField(next);
    form_.lastKey_ = Key::kEnter;
  } else if (key == Key::kShiftTab) {
    if (const int previous = OpenBefore(Section::kDetail, form_.field_))
      return EnterField(previous);
    form_.lastKey_ = Key::kUp;
  }
  if (!form_.onLeaveRow || Obey(form_.onLeaveRow())) End(form_.lastKey_);
}

void FormRun::MoveInLines(Key key) {
  const long page = std::max(1, state_.grid.rowCount() - 1);
  const long all = lines().rowCount() + 1;
  // On a line that closes the kept column the cursor moves as from that column.
  const int column = lines().field_ != 0 ? lines().field_ : lines().keptColumn_;
  switch (key) {
    case Key::kTab:
    case Key::kEnter:
      if (const int next = OpenAfter(Section::kDetail, column)) return EnterField(next);
      return MoveToLine(key, 1);
    case Key::kShiftTab:
      if (const int previous = OpenBefore(Section::kDetail, column)) {
        return EnterField(previous);
      }
      return MoveToLine(key, -1);
    case Key::kUp: return MoveToLine(key, -1);
    case Key::kPageUp: return MoveToLine(key, -page);
    case Key::kPageDown: return MoveToLine(key, page);
    case Key::kHome:
    case Key::kCtrlHome: return MoveToLine(key, -all);
    case Key::kEnd:
    case Key::kCtrlEnd: return MoveToLine(key, all);
    default: return MoveToLine(key, 1);
  }
}

void FormRun::MoveToLine(Key key, long distance) {
  if (!LeaveLine()) return;
  const long from = lines().current_;
  const int above = OpenBefore(form_.section(), 0);
  if (from == 0 && distance < 0 && above != 0) return EnterFields(above);

  const long last = std::max<long>(lines().rowCount(), 1) - 1;
  const long to = std::clamp(from + distance, 0L, last);
  if (to == from) state_.errand.reset();
  // The arrows keep the column, so that a column of figures can be typed straight down.
  const bool keepsColumn = key != Key::kTab && key != Key::kEnter && to < std::ssize(lines());
  const int lastColumn = OpenBefore(Section::kDetail, 0);
  if (key == Key::kShiftTab && to != from) return EnterLine(to, lastColumn);
  if (!keepsColumn) return EnterLine(to, 0);
  EnterLine(to, lines().field_ != 0 ? lines().field_ : lines().keptColumn_, LineEntry::kKeepColumn);
}

bool FormRun::LeaveField() {
  if (!current()) return true;
  return Obey(form_.cursorFields().RunExitHook(form_.cursorField()));
}

bool FormRun::LeaveLine() {
  if (lines().onLeaveLine && !Obey(lines().onLeaveLine())) return false;
  lines().RememberLine();
  return true;
}

void FormRun::EnterField(int field) {
  (form_.inLines_ ? lines().field_ : form_.field_) = field;
  selectText_ = true;
  if (field == 0) return;
  if (form_.inLines_) lines().keptColumn_ = 0;
  if (current()->page >= 0) ShowPage(current()->page);

  form_.textOnEntry_ = form_.cursorFields().Text(field);
  const Hook result = form_.cursorFields().RunEntryHook(field);
  if (result != Hook::kRefuse) Obey(result);
}

void FormRun::EnterFields(int field) {
  if (field == 0 && form_.inLines_ && LinesAreOpen()) return;
  form_.inLines_ = false;
  EnterField(field);
}

void FormRun::EnterLine(size_t index, int field, LineEntry entry) {
  form_.inLines_ = true;
  lines().current_ = index;
  lines().LoadCurrentLine();
  const Hook result = lines().onEnterLine ? lines().onEnterLine() : Hook::kContinue;
  lines().RememberLine();
  lines().field_ = NearestOpen(Section::kDetail, field);
  // A line that closes the kept column holds the cursor on no field, lest what was meant for the
  // column go into another; the next arrow takes the column on, and Shift+Tab or a click enters
  // the fields before it.
  lines().keptColumn_ = 0;
  if (entry == LineEntry::kKeepColumn && field != 0 && lines().field_ != field) {
    lines().keptColumn_ = field;
    lines().field_ = 0;
  }
  if (result == Hook::kRefuse || Obey(result)) EnterField(lines().field_);
}

void FormRun::GoToTarget() {
  const auto target = std::exchange(form_.target_, {});
  if (target.inLines && !form_.inLines_) return EnterLine(lines().current_, target.field);
  if (target.inLines) return EnterField(NearestOpen(Section::kDetail, target.field));

  const int field = NearestOpen(form_.section(), target.field);
  if (field == 0 && LinesAreOpen() && !form_.inLines_) return EnterLine(lines().current_, 0);
  EnterFields(field);
}

// A hook may have closed the field that holds the cursor, or emptied the lines under it.
void FormRun::KeepCursorOnOpenField() {
  if (form_.inLines_ && lines().rowCount() == 0) return EnterFields(OpenAfter(form_.section(), 0));
  if (current() && current()->takesCursor()) return;
  if (form_.inLines_ && !current() && lines().keptColumn_ != 0) return;
  const int field = NearestOpen(cursorSection(), form_.cursorField());
  if (field != 0 || current()) return EnterField(field);
  if (!form_.inLines_ && LinesAreOpen()) EnterLine(lines().current_, 0);
}

void FormRun::ShowPage(int page) {
  if (std::exchange(state_.page, page) != page && form_.onPageChange) form_.onPageChange(page);
}

void FormRun::TurnPage(int direction) {
  const int count = state_.layout.pageCount;
  for (int step = 1; step < count; ++step) {
    const int page = (state_.page + direction * step + count) % count;
    const auto& controls = state_.layout.controls;
    const auto isOnShow = [page](const Control& c) { return c.page == page && !c.hidden; };
    if (std::any_of(controls.begin(), controls.end(), isOnShow)) return ClickPage(page);
  }
}

// Here, and not in the view, so that the number of rows never changes behind a hook's back.
void FormRun::Resize(int rows) {
  if (rows == state_.grid.rowCount()) return;
  // A row form has to keep its row.
  state_.grid.SetRowCount(isRowForm() ? std::max(rows, state_.grid.currentRow + 1) : rows);
  if (form_.onResize) RunForeignHook(form_.onResize);
}

int FormRun::OpenAfter(Section section, int from) const {
  for (const Control* control : state_.ControlsOf(section)) {
    const bool columnIsGone = control->column >= 0 && state_.grid.hiddenColumns[control->column];
    if (control->number > from && control->takesCursor() && !columnIsGone) return control->number;
  }
  return 0;
}

// From 0, the last one.
int FormRun::OpenBefore(Section section, int from) const {
  int found = 0;
  for (int field = OpenAfter(section, 0); field != 0 && (from == 0 || field < from);
       field = OpenAfter(section, field)) {
    found = field;
  }
  return found;
}

int FormRun::NearestOpen(Section section, int field) const {
  const int atOrAfter = OpenAfter(section, std::max(field - 1, 0));
  return atOrAfter != 0 ? atOrAfter : OpenBefore(section, 0);
}

int FormRun::FirstOpenOnPage(int page) const {
  for (const Control* control : state_.ControlsOf(form_.section())) {
    if (control->page == page && control->takesCursor()) return control->number;
  }
  return 0;
}

// Lines whose columns are all for display still take the cursor, as a list to choose from.
bool FormRun::LinesAreOpen() const { return form_.lines_ && lines().rowCount() > 0; }
