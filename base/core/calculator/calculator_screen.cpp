#include "base/core/calculator/calculator.h"
#include "base/include/calculator.h"
#include "base/include/help.h"
#include "base/include/messages.h"
#include "layouts/RSCALCULATOR.h"
#include "messages/common.h"
#include "platform/framework/form.h"
#include "platform/values/code_page.h"

namespace {

constexpr char kPasteKey = 'P';
constexpr Key kBackspace{'\b'};

// The key of each button, in the order of the layout's field numbers.
constexpr std::string_view kButtonKeys =
    "789/BC"
    "456*SE"
    "123-MF"
    "0.=+\\P";
constexpr int kButtonCount = kButtonKeys.size();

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
  enum Field { kOperator = kButtonCount + 1, kDisplay };

  void BindButton(int field, char key);
  void BindKey(Key pressed, char key);
  Hook CalculatorKey(char key);
  Hook Paste();
  Hook StepButton(int step);
  void ShowState();

  Form* caller_;
  Calculator calculator_;
  Window window_{layouts::RSCALCULATOR::kLayoutName};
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
  for (int field = 1; field <= kButtonCount; ++field) BindButton(field, kButtonKeys[field - 1]);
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
  if (key == kPasteKey) return Paste();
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
  return form_.GoTo((form_.field() - 1 + step + kButtonCount) % kButtonCount + 1);
}

void CalculatorScreen::ShowState() {
  const char last = calculator_.lastOperator();
  form_.SetText(kOperator, last == Calculator::kPower ? "Exp" : std::string(1, last ? last : ' '));
  form_.SetText(kDisplay, calculator_.display());
}

}  // namespace

void CalculatorPopup(Form* form) { CalculatorScreen(form).Run(); }
