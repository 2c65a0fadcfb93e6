// A click never moves the cursor itself. It sets an errand, which the form walks with the keys
// that the user could have pressed, until it arrives or a hook stops it.
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/framework/events.h"
#include "platform/framework/model/form_run.h"

void FormRun::HandleMouse(const Input& input) {
  switch (static_cast<Gesture>(input.what)) {
    case Gesture::kClickField: {
      const Control& control = state_.layout.controls[input.item];
      if (control.takesCursor()) SetErrand({control.section, 0, control.number}, input.row, true);
      return;
    }
    case Gesture::kClickCell: {
      int field = 0;
      for (const Control* control : state_.ControlsOf(Section::kDetail)) {
        if (control->column == input.item && (field == 0 || !control->hidden)) {
          field = control->number;
        }
      }
      int row = input.row;
      if (form_.lines_) {
        if (!LinesAreOpen()) return;
        row = std::min(lines().top_ + row, lines().rowCount() - 1);
      } else if (state_.grid.lineCount > 0) {
        row = std::min(state_.grid.firstLine + row, state_.grid.lineCount - 1);
      }
      return SetErrand({Section::kDetail, row, field});
    }
    case Gesture::kClickPage: return ClickPage(input.item);
    case Gesture::kScroll: return Scroll(input.row);
    // Not through the key bar, on which Enter may mean something else.
    case Gesture::kPressed: form_.lastKey_ = Key::kEnter; return Move(Key::kEnter);
    case Gesture::kChosen:
      return RunForeignHook([this] { form_.cursorFields().RunChooseHook(form_.cursorField()); });
  }
}

void FormRun::ClickPage(int page) {
  if (const int field = FirstOpenOnPage(page)) return SetErrand({form_.section(), 0, field});

  const auto columns = state_.ControlsOf(Section::kDetail);
  if (LinesAreOpen() && !columns.empty() && columns.front()->page == page) {
    return SetErrand({Section::kDetail, 0, 0});
  }
  // The page has nothing to enter, so the cursor stays; but it is no way past a refusal.
  form_.lastKey_ = Key::kTab;
  if (LeaveField()) ShowPage(page);
}

void FormRun::Scroll(int rows) {
  if (isRowForm()) {
    // The owner pages to where the cursor goes, so the cursor has to leave the page.
    const Grid& grid = state_.grid;
    const int edge = grid.firstLine + (rows < 0 ? 0 : grid.rowCount() - 1);
    const int last = (grid.lineCount > 0 ? grid.lineCount : grid.rowCount()) - 1;
    const int line = std::clamp(edge + rows, 0, last);
    if (line != Place().row) SetErrand({Section::kDetail, line, 0});
    return;
  }
  if (!form_.lines_) return;
  const long last = std::max<long>(lines().rowCount(), 1) - 1;
  const long page = state_.grid.rowCount();
  const long top = std::clamp<long>(lines().top_ + rows, 0, std::max(0L, last + 1 - page));
  lines().top_ = top;
  // The cursor has to stay in sight.
  const long line = std::clamp<long>(lines().current_, top, top + page - 1);
  if (form_.inLines_ && line != static_cast<long>(lines().current_)) {
    SetErrand({Section::kDetail, static_cast<int>(line), lines().field_});
  }
}

void FormRun::SetErrand(CursorPlace target, int item, bool activates) {
  state_.errand = {target, item, activates, target < Place()};
}

bool FormRun::RunErrand() {
  if (!state_.errand) return false;
  auto errand = *std::exchange(state_.errand, std::nullopt);
  const CursorPlace place = Place();
  const bool onTargetRow = place.section == errand.target.section && place.row == errand.target.row;
  if (onTargetRow && place.section == Section::kDetail) {
    errand.target.field = NearestOpen(Section::kDetail, errand.target.field);
  }
  if (place == errand.target) {
    if (errand.activates) state_.view().Activate(*current(), errand.item);
    return false;
  }

  // A new row or form is entered at either end, so the direction may turn there, but only once.
  const bool backward = errand.target < place;
  const std::string area = fmt::format("{} {} ", static_cast<int>(place.section), place.row);
  if (backward != errand.backward && (!onTargetRow || errand.lastStop.starts_with(area))) {
    return false;
  }
  const std::string stop = area + std::to_string(place.field);
  if (stop == errand.lastStop || (errand.lastStop.starts_with(area) && !backward && !onTargetRow &&
                                  place.field < errand.lastField)) {
    return false;
  }

  errand.backward = backward;
  errand.lastStop = stop;
  errand.lastField = place.field;
  ++errand.steps;
  state_.errand = errand;
  HandleKey(KeyTowards(errand.target));
  return true;
}

Key FormRun::KeyTowards(const CursorPlace& target) const {
  const CursorPlace place = Place();
  const bool backward = target < place;
  if (place.section == target.section && place.row == target.row) {
    return backward ? Key::kShiftTab : Key::kTab;
  }
  if (place.section == Section::kDetail) {
    if (target.section == Section::kFooter) return Key::kF10;
    return backward ? Key::kUp : Key::kDown;
  }
  return backward ? Key::kUp : Key::kTab;
}

CursorPlace FormRun::Place() const {
  if (form_.inLines_) {
    return {Section::kDetail, static_cast<int>(lines().current_), lines().field_};
  }
  const int line = state_.grid.firstLine + state_.grid.currentRow;
  return {form_.section(), isRowForm() ? line : 0, form_.field_};
}
