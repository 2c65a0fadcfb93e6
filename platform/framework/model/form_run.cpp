#include "platform/framework/model/form_run.h"

#include <utility>

#include "platform/framework/events.h"
#include "platform/framework/model/typing.h"

namespace {

// The bits that Hook's values are made of, beyond those that are values by themselves.
constexpr int kMoveOnBit = 0x10;
constexpr int kReloadedBit = 0x10000;
constexpr int kClearLinesBit = 0x40000;
constexpr int kLinesChangedBit = 0x80000;

constexpr bool Has(Hook result, Hook bit) {
  return static_cast<int>(result) & static_cast<int>(bit);
}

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
  if (Has(result, Hook::kEndForm)) return End(form_.lastKey_);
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
  if (Has(result, Hook::kEndForm)) return End(form_.lastKey_);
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
  const int bits = static_cast<int>(result);
  if (form_.lines_ && (bits & kClearLinesBit)) lines().RemoveAll();

  if (Has(result, Hook::kEndForm)) {
    End(form_.lastKey_);
  } else if (form_.lines_ && (bits & (kReloadedBit | kLinesChangedBit))) {
    ObeyLineBits(bits);
  } else if (result == Hook::kStartOver || (bits & kClearLinesBit)) {
    state_.errand.reset();
    form_.target_ = {};
    Start();
  } else if (Has(result, Hook::kLeaveLines) && form_.target_.field == 0) {
    EnterFields(OpenBefore(form_.section(), 0));
  } else if (form_.target_.field != 0) {
    GoToTarget();
  } else if (Has(result, Hook::kRefuse) && !(bits & kMoveOnBit)) {
    state_.errand.reset();
    selectText_ = true;
  } else {
    return !Has(result, Hook::kCursorMoved) && !Has(result, Hook::kLineFilled);
  }
  return false;
}

void FormRun::ObeyLineBits(int bits) {
  const bool toFirstLine = bits == static_cast<int>(Hook::kEnterLines);
  const auto target = std::exchange(form_.target_, {});
  if (!toFirstLine && !form_.inLines_) {
    if (target.field != 0 && !target.inLines) EnterFields(target.field);
  } else if (LinesAreOpen()) {
    EnterLine(toFirstLine ? 0 : lines().current_, target.inLines ? target.field : 0);
  } else if (form_.inLines_) {
    EnterFields(OpenBefore(form_.section(), 0));
  }
}

bool FormRun::ObeyLineHook(Hook result) {
  return Obey(result == Hook::kLineAccepted ? Hook::kContinue : result);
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
