#include "platform/framework/form.h"

#include "platform/framework/application.h"
#include "platform/framework/line_list.h"
#include "platform/framework/model/form_run.h"

namespace {

// Keeps a form on the stack of running forms while it runs.
class RunningScope {
 public:
  explicit RunningScope(Form& form) { ZqFxAppRunningForms().push_back(&form); }
  ~RunningScope() { ZqFxAppRunningForms().pop_back(); }
  RunningScope(const RunningScope&) = delete;
  RunningScope& operator=(const RunningScope&) = delete;
};

}  // namespace

Form::Form(Window& window, Section section) : Fields(window, section) {
  for (Control* control : window.state().ControlsOf(section)) {
    control->hidden = control->startsHidden;
    control->locked = control->startsLocked;
  }
}

Hook Form::GoTo(int field) {
  target_ = {.field = field};
  return Hook::kCursorMoved;
}

Hook Form::EndWith(Key key) {
  lastKey_ = key;
  return Hook::kEndForm;
}

bool Form::FieldChanged() const {
  return (inLines_ ? lines_->Text(cursorField()) : Text(field_)) != textOnEntry_;
}

Fields& Form::cursorFields() { return inLines_ ? static_cast<Fields&>(*lines_) : *this; }
int Form::cursorField() const { return inLines_ ? lines_->field() : field_; }

int Form::helpId() const {
  WindowState& state = window().state();
  const int own = state.At(inLines_ ? Section::kDetail : section(), cursorField()).helpId;
  return own != 0 ? own : state.layout.helpId;
}

int Form::windowHelpId() const { return window().state().layout.helpId; }

Form* Form::Running() {
  const auto& forms = ZqFxAppRunningForms();
  return forms.empty() ? nullptr : forms.back();
}

Key ZqFxFormRun(Form& form) {
  const RunningScope running(form);
  FormRun(form).Run();
  return form.lastKey();
}
