#include "platform/framework/model/form_run.h"

#include <utility>

#include "platform/framework/events.h"
#include "platform/framework/model/typing.h"

namespace {

bool IsMovement(Key key) {
  return IsForwardKey(key) || IsBackwardKey(key) || key == Key::kHome || key == Key::kEnd;
}

}  // namespace

void FormRun::Run() {
  form_.lastKey_ = Key::kNone;
  Start();
  while (!ended_) {
    KeepCursorOnOpenField();
    if (!ended_ && !RunErrand()) WaitAndAct();
  }
  if (form_.lines_) lines().DrawPage(false);
}

void FormRun::Start() {
  form_.inLines_ = false;
  form_.field_ = 0;
  const Hook result = form_.onStart ? form_.onStart() : Hook::kContinue;
  if (result.next() == Hook::Next::kEnd) return End(form_.lastKey_);
  if (result == Hook::kEnterLines && LinesAreOpen()) return EnterLine(0, 0);
  GoToTarget();
}

void FormRun::WaitAndAct() {
  if (form_.lines_) lines().DrawPage(form_.inLines_);
  const Focus focus{.control = current(),
                    .autoFill = form_.cursorFields().AutoFillOf(form_.cursorField()),
                    .selectText = std::exchange(selectText_, false),
                    .wantsHomeAndEnd = isRowForm(),
                    .inGrid = cursorSection() == Section::kDetail};
  const auto input = state_.view().Wait(focus, form_.keys_);
  if (!input) return End(Key::kEsc);
  if (input->key == Key::kResize) return Resize(input->row);

  if (std::exchange(state_.typed, false) && focus.control) TidyTyping(*focus.control);
  if (input->key == Key::kMouse) return HandleMouse(*input);
  HandleKey(input->key);
}

void FormRun::HandleKey(Key key) {
  form_.lastKey_ = key;
  if (form_.keys_.IsLive(key)) return RunHandler(key);
  if (key == Key::kEsc) return Escape();
  if (key == Key::kNextPage || key == Key::kPreviousPage) {
    return TurnPage(key == Key::kNextPage ? 1 : -1);
  }
  if (IsMovement(key)) Move(key);
}

void FormRun::Escape() {
  const Hook result = form_.onEscape ? form_.onEscape() : Hook::kEndForm;
  if (result.next() == Hook::Next::kEnd) return End(form_.lastKey_);
  Obey(result);
}

void FormRun::RunHandler(Key key) {
  if (form_.keys_.Find(key)->checksField) {
    if (!LeaveField() || (form_.inLines_ && !LeaveLine())) return;
    // The checks may have loaded another record, and greyed the key for it.
    if (!form_.keys_.IsLive(key)) return;
    form_.lastKey_ = key;
  }
  const HookFn handler = form_.keys_.Find(key)->handler;
  const Hook result = handler();
  if (result == Hook::kSetAndMoveOn) return HandleKey(Key::kEnter);
  if (result == Hook::kValueSet) selectText_ = true;
  // A key that declines is no reason to make the user start the field again.
  if (result == Hook::kRefuse && form_.target_.field == 0) return;
  Obey(result);
}

void FormRun::RunForeignHook(const std::function<void()>& hook) {
  hook();
  if (form_.target_.field != 0) GoToTarget();
}

bool FormRun::Obey(Hook result) {
  const auto cursor = result.cursor();
  if (result.next() == Hook::Next::kEnd) {
    End(form_.lastKey_);
  } else if (form_.lines_ &&
             (cursor == Hook::Cursor::kFirstLine || cursor == Hook::Cursor::kCurrentLine)) {
    EnterLinesAfresh(cursor == Hook::Cursor::kFirstLine);
  } else if (result.next() == Hook::Next::kStartOver) {
    state_.errand.reset();
    form_.target_ = {};
    Start();
  } else if (form_.target_.field != 0) {
    GoToTarget();
  } else if (result.next() == Hook::Next::kRefuse) {
    state_.errand.reset();
    selectText_ = true;
  } else {
    return cursor != Hook::Cursor::kPlaced;
  }
  return false;
}

void FormRun::EnterLinesAfresh(bool toFirstLine) {
  const auto target = std::exchange(form_.target_, {});
  if (!toFirstLine && !form_.inLines_) {
    if (target.field != 0 && !target.inLines) EnterFields(target.field);
  } else if (LinesAreOpen()) {
    EnterLine(toFirstLine ? 0 : lines().current_, target.inLines ? target.field : 0);
  } else if (form_.inLines_) {
    EnterFields(OpenBefore(form_.section(), 0));
  }
}

void FormRun::End(Key key) {
  form_.lastKey_ = key;
  form_.target_ = {};
  ended_ = true;
  if (key == Key::kEsc) state_.errand.reset();
}

Control* FormRun::current() const {
  const int field = form_.cursorField();
  return field == 0 ? nullptr : &state_.At(cursorSection(), field);
}
