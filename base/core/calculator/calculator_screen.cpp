#include <algorithm>

#include "base/core/calculator/calculator.h"
#include "base/include/calculator.h"
#include "base/include/help.h"
#include "base/include/messages.h"
#include "layouts/RSCALCULATOR.h"
#include "messages/common.h"
#include "platform/framework/form.h"
#include "platform/values/code_page.h"

namespace {

using namespace layouts::RSCALCULATOR;

constexpr Key kBackspace{'\b'};

// The key of each button, in the order of the layout's buttons.
constexpr std::string_view kButtonKeys =
    "789/BC"
    "456*SE"
    "123-MF"
    "0.=+\\P";
constexpr int kButtonCount = std::size(kButton);
static_assert(kButtonKeys.size() == kButtonCount);

std::optional<Picture> NumericCursorField(Form* form) {
  if (!form || form->cursorField() == 0) return std::nullopt;
  const Picture picture = ParsePicture(form->cursorFields().PictureOf(form->cursorField()));
  return picture.numeric() ? std::optional(picture) : std::nullopt;
}

class CalculatorScreen {
 public:
  explicit CalculatorScreen(Form* caller);
  void Run() { ZqFxFormRun(form_); }

 private:
  void BindButton(int field, char key);
  void BindKey(Key pressed, char key);
  Hook CalculatorKey(char key);
  Hook Paste();
  Hook StepButton(int step);
  void ShowState();

  Form* caller_;
  Calculator calculator_;
  Window window_{kLayoutName};
  Form form_{window_};
};

CalculatorScreen::CalculatorScreen(Form* caller)
    : caller_(caller), calculator_(NumericCursorField(caller)) {
  const auto help = [] {
    HelpForRunningForm();
    return Hook::kRefuse;
  };
  KeyBar& keys = form_.keys();
  keys.Add({.key = Key::kF1, .caption = "Help", .handler = help});
  keys.Add({.key = Key::kEsc, .caption = "Close"});
  keys.Bind(Key::kShiftF1, help);
  keys.Bind(Key::kLeft, [this] { return StepButton(-1); });
  keys.Bind(Key::kRight, [this] { return StepButton(1); });
  BindKey(Key::kEnter, Calculator::kEnter);
  BindKey(kBackspace, Calculator::kBack);
  BindKey(Key::kDelete, Calculator::kClear);
  for (int index = 0; index < kButtonCount; ++index) BindButton(kButton[index], kButtonKeys[index]);
  // Any other character typed goes to the calculator too, where it does nothing but count as the
  // key before the next.
  for (char typed = '!'; typed <= '~'; ++typed) {
    if (!form_.keys().Find(Key{typed})) BindKey(Key{typed}, ToUpper(typed));
  }
  ShowState();
}

void CalculatorScreen::BindButton(int field, char key) {
  BindKey(Key{key}, key);
  BindKey(Key{ToLower(key)}, key);
  form_.OnExit(field, [this, key] {
    return form_.lastKey() == Key::kEnter ? CalculatorKey(key) : Hook::kContinue;
  });
}

void CalculatorScreen::BindKey(Key pressed, char key) {
  form_.keys().Bind(pressed, [this, key] { return CalculatorKey(key); });
}

// Refusing keeps the cursor on its button.
Hook CalculatorScreen::CalculatorKey(char key) {
  if (key == Calculator::kPaste) return Paste();
  calculator_.Press(key);
  ShowState();
  return Hook::kRefuse;
}

Hook CalculatorScreen::Paste() {
  switch (calculator_.PreparePaste()) {
    case Calculator::Paste::kNoField: return Refuse(Msg::kNowhereToPaste);
    case Calculator::Paste::kTooLarge: return Refuse(Msg::kResultTooLargeToPaste);
    case Calculator::Paste::kNegative: return Refuse(Msg::kNegativeNotAllowed);
    case Calculator::Paste::kFits: break;
  }
  caller_->cursorFields().SetText(caller_->cursorField(), calculator_.display());
  return Hook::kEndForm;
}

Hook CalculatorScreen::StepButton(int step) {
  const int index = std::ranges::find(kButton, form_.field()) - std::begin(kButton);
  return form_.GoTo(kButton[(index + step + kButtonCount) % kButtonCount]);
}

void CalculatorScreen::ShowState() {
  const char last = calculator_.lastOperator();
  form_.SetText(kOperator, last == Calculator::kPower ? "Exp" : std::string(1, last ? last : ' '));
  form_.SetText(kResult, calculator_.display());
}

}  // namespace

void CalculatorPopup() { CalculatorScreen(nullptr).Run(); }
void CalculatorPopup(Form& form) { CalculatorScreen(&form).Run(); }
