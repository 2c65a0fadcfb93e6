#include "platform/framework/fields.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/framework/model/window_state.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

struct Fields::Binding {
  int field;
  std::function<void()> show;
  std::function<void()> collect;
};

struct Fields::Hooks {
  HookFn enter;
  HookFn exit;
  std::function<void()> choose;
  AutoFill* autoFill = nullptr;
};

namespace {

template <class Number>
Number Narrow(double number) {
  if constexpr (std::is_integral_v<Number>) {
    using Limits = std::numeric_limits<Number>;
    number = std::clamp<double>(std::round(number), Limits::min(), Limits::max());
  }
  return static_cast<Number>(number);
}

double Widen(float number) { return WidenFloat(number); }
double Widen(double number) { return number; }
double Widen(int number) { return number; }

// A hook may replace itself, so it runs from a copy.
Hook RunCopy(HookFn hook) {  // NOLINT(performance-unnecessary-value-param)
  return hook ? hook() : Hook::kContinue;
}

}  // namespace

Fields::Fields(Window& window, Section section) : window_(window), section_(section) {}
Fields::~Fields() = default;

Control& Fields::At(int field) const { return window_.state().At(section_, field); }

std::string Fields::Text(int field) const { return std::string(TrimRight(PaddedText(field))); }
std::string Fields::PaddedText(int field) const { return ZqFxFieldGetText(At(field)); }
std::string Fields::TypedText(int field) const { return At(field).text; }
void Fields::SetText(int field, std::string_view text) { ZqFxFieldSetText(At(field), text); }
bool Fields::IsBlank(int field) const { return ZqFxFieldIsEmpty(At(field)); }

void Fields::Clear() {
  for (Control* control : window_.state().ControlsOf(section_)) ZqFxFieldSetText(*control, "");
}

double Fields::Number(int field) const { return ZqFxFieldGetNumber(At(field)); }
int Fields::Integer(int field) const { return Narrow<int>(Number(field)); }
void Fields::SetNumber(int field, double number) { ZqFxFieldSetNumber(At(field), number); }
Date Fields::DateOf(int field) const { return ZqFxDateFromText(At(field).text); }

void Fields::SetDate(int field, Date date) {
  const bool longYear = At(field).picture.mask.ends_with("nnnn");
  SetText(field, longYear ? ZqFxDateToTextLong(date) : ZqFxDateToText(date));
}

int Fields::Choice(int field) const { return At(field).choice; }
void Fields::SetChoice(int field, int position) { ZqFxFieldSetChoice(At(field), position); }

std::string Fields::ChoiceCode(int field) const {
  const Control& control = At(field);
  if (control.choice < 1 || control.choice > std::ssize(control.items)) return {};
  return std::string(ItemCode(control.items[control.choice - 1]));
}

void Fields::SetChoices(int field, std::vector<std::string> items) {
  ZqFxFieldSetList(At(field), std::move(items));
}
std::vector<std::string> Fields::ChoicesOf(int field) const { return At(field).items; }

bool Fields::IsYes(int field) const { return FieldGetYesNo(At(field)); }
void Fields::SetYes(int field, bool yes) { FieldSetYesNo(At(field), yes); }

void Fields::Protect(int field, bool protect) { At(field).locked = protect; }
void Fields::Protect(std::initializer_list<int> fields, bool protect) {
  for (const int field : fields) Protect(field, protect);
}
bool Fields::IsProtected(int field) const { return At(field).locked; }

void Fields::Hide(int field, bool hide) { At(field).hidden = hide; }
void Fields::Hide(std::initializer_list<int> fields, bool hide) {
  for (const int field : fields) Hide(field, hide);
}
bool Fields::IsHidden(int field) const { return At(field).hidden; }

void Fields::SetLabel(int field, std::string_view label) { At(field).label = label; }
void Fields::SetPicture(int field, std::string_view picture) {
  FieldSetPicture(At(field), picture);
}
std::string Fields::PictureOf(int field) const { return At(field).format; }
void Fields::SetPlaceholder(int field, std::string_view text) { At(field).placeholder = text; }
void Fields::SetHelpId(int field, int helpId) { At(field).helpId = helpId; }
void Fields::SetAutoFill(int field, AutoFill* lookup) { HooksOf(field).autoFill = lookup; }

void Fields::SetChooser(int field, std::string_view prompt, std::string_view start,
                        std::string_view filter, FileUse use) {
  At(field).chooser = {std::string(prompt), std::string(start), std::string(filter), use};
}

void Fields::OnEnter(int field, HookFn hook) { HooksOf(field).enter = std::move(hook); }
void Fields::OnExit(int field, HookFn hook) { HooksOf(field).exit = std::move(hook); }
void Fields::OnChoose(int field, std::function<void()> hook) {
  HooksOf(field).choose = std::move(hook);
}

Fields::Hooks& Fields::HooksOf(int field) {
  if (field >= std::ssize(hooks_)) hooks_.resize(field + 1);
  return hooks_[field];
}

Hook Fields::RunEntryHook(int field) { return RunCopy(HooksOf(field).enter); }
Hook Fields::RunExitHook(int field) { return RunCopy(HooksOf(field).exit); }
void Fields::RunChooseHook(int field) {
  if (const auto hook = HooksOf(field).choose) hook();
}
AutoFill* Fields::AutoFillOf(int field) { return HooksOf(field).autoFill; }

void Fields::Bind(int field, std::function<void()> show, std::function<void()> collect) {
  bindings_.push_back({field, std::move(show), std::move(collect)});
}

void Fields::Bind(int field, std::string& text) {
  Bind(
      field, [=, this, &text] { SetText(field, text); }, [=, this, &text] { text = Text(field); });
}

template <class Value, class Variable>
void Fields::BindNumber(int field, Variable& variable) {
  const auto value = [&variable] { return Widen(static_cast<Value>(variable)); };
  const auto collect = [=, this, &variable] {
    const bool untouched = Text(field) == ZqFxNumToText(value(), At(field).picture.decimals);
    if (!untouched) variable = Narrow<Value>(Number(field));
  };
  Bind(
      field, [=, this] { SetNumber(field, value()); }, collect);
}

void Fields::Bind(int field, double& number) { BindNumber<double>(field, number); }
void Fields::Bind(int field, int& number) { BindNumber<int>(field, number); }
void Fields::Bind(int field, Stored<double>& number) { BindNumber<double>(field, number); }
void Fields::Bind(int field, Stored<float>& number) { BindNumber<float>(field, number); }
void Fields::Bind(int field, Stored<int16_t>& number) { BindNumber<int16_t>(field, number); }
void Fields::Bind(int field, Stored<int32_t>& number) { BindNumber<int32_t>(field, number); }

void Fields::Bind(int field, Date& date) {
  Bind(
      field, [=, this, &date] { SetDate(field, date); },
      [=, this, &date] { date = DateOf(field); });
}

void Fields::Bind(int field, Stored<Date>& date) {
  Bind(
      field, [=, this, &date] { SetDate(field, date); },
      [=, this, &date] { date = DateOf(field); });
}

void Fields::Bind(int field, bool& yes) {
  Bind(
      field, [=, this, &yes] { SetYes(field, yes); }, [=, this, &yes] { yes = IsYes(field); });
}

void Fields::Bind(int field, YesNo& yes) {
  Bind(
      field, [=, this, &yes] { SetYes(field, static_cast<bool>(yes)); },
      [=, this, &yes] { yes = IsYes(field); });
}

void Fields::BindChoice(int field, const std::vector<int>& values, const std::function<int()>& get,
                        const std::function<void(int)>& set) {
  const auto show = [=, this] {
    SetChoice(field, std::find(values.begin(), values.end(), get()) - values.begin() + 1);
  };
  const auto collect = [=, this] {
    const size_t index = Choice(field) - 1;
    if (index < values.size()) set(values[index]);
  };
  Bind(field, show, collect);
}

void Fields::Show() {
  for (const auto& binding : bindings_) binding.show();
}

void Fields::Collect() {
  for (const auto& binding : bindings_) {
    const Control& control = At(binding.field);
    if (!control.isOutput() && control.kind != ControlKind::kNone) binding.collect();
  }
}
