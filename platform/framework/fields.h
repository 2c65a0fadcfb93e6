#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/framework/auto_fill.h"
#include "platform/framework/file_chooser.h"
#include "platform/framework/hook.h"
#include "platform/framework/window.h"
#include "platform/values/date.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

struct Control;

// The fields of one section of a window, by the numbers that its layout gives them. Everything
// can be changed while a form runs. A number that the layout lacks is a field without a control:
// it keeps a value and is never seen.
class Fields {
 public:
  explicit Fields(Window& window, Section section = Section::kHeader);
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;
  ~Fields();

  Window& window() const { return window_; }
  Section section() const { return section_; }

  // Without trailing blanks. A path is in the host's bytes.
  std::string Text(int field) const;
  std::string PaddedText(int field) const;
  // A text field's text as typed, trailing blanks and all.
  std::string TypedText(int field) const;
  void SetText(int field, std::string_view text);
  // A mask that holds nothing but its punctuation is blank.
  bool IsBlank(int field) const;
  void Clear();  // all fields

  double Number(int field) const;
  int Integer(int field) const;
  // With the decimals of the field's picture.
  void SetNumber(int field, double number);
  // No date for a blank field; an impossible date is given as typed (see ZqFxDateIsValid).
  Date DateOf(int field) const;
  void SetDate(int field, Date date);

  // The position of the chosen item in its list, from 1; 0 for an empty list.
  int Choice(int field) const;
  void SetChoice(int field, int position);
  // The code of a chosen "code|label" item, or else its label.
  std::string ChoiceCode(int field) const;
  void SetChoices(int field, std::vector<std::string> items);
  std::vector<std::string> ChoicesOf(int field) const;
  // These two allow for whether Yes or No comes first.
  bool IsYes(int field) const;
  void SetYes(int field, bool yes);

  // The cursor passes over a protected field. A hidden one also takes its label with it.
  void Protect(int field, bool protect = true);
  void Protect(std::initializer_list<int> fields, bool protect = true);
  bool IsProtected(int field) const;
  void Hide(int field, bool hide = true);
  void Hide(std::initializer_list<int> fields, bool hide = true);
  bool IsHidden(int field) const;
  void SetLabel(int field, std::string_view label);
  void SetPicture(int field, std::string_view picture);
  std::string PictureOf(int field) const;
  // Shown faintly while the field is blank; never its value.
  void SetPlaceholder(int field, std::string_view text);
  void SetHelpId(int field, int helpId);
  // `lookup` must outlive the form's run; null takes it away.
  void SetAutoFill(int field, AutoFill* lookup);
  // What the "..." button (or Alt+Down) of a folder or file field opens.
  void SetChooser(int field, std::string_view prompt, std::string_view start,
                  std::string_view filter = {}, FileUse use = FileUse::kOpen);

  void OnEnter(int field, HookFn hook);
  // Runs whenever the cursor leaves the field, changed or not, and before a key that checks it.
  void OnExit(int field, HookFn hook);
  // Runs as soon as the user picks another item of a choice, for fields that depend on it.
  void OnChoose(int field, std::function<void()> hook);

  // Ties a field to a variable, for Show and Collect. The variable must outlive the fields.
  template <size_t N>
  void Bind(int field, ::Text<N>& text) {
    Bind(
        field, [=, this, &text] { SetText(field, text); },
        [=, this, &text] { text = Text(field); });
  }
  void Bind(int field, std::string& text);
  void Bind(int field, double& number);
  void Bind(int field, int& number);
  void Bind(int field, Date& date);
  void Bind(int field, bool& yes);
  void Bind(int field, YesNo& yes);
  void Bind(int field, Stored<Date>& date);
  void Bind(int field, Stored<double>& number);
  void Bind(int field, Stored<float>& number);
  void Bind(int field, Stored<int16_t>& number);
  void Bind(int field, Stored<int32_t>& number);
  void Bind(int field, std::function<void()> show, std::function<void()> collect);
  // `values` stand for the items, in their order; any other value shows the first item.
  template <class Variable, class Value>
  void BindChoice(int field, Variable& variable, std::initializer_list<Value> values) {
    std::vector<int> numbers;
    for (const Value value : values) numbers.push_back(static_cast<int>(value));
    BindChoice(
        field, numbers, [&] { return static_cast<int>(static_cast<Value>(variable)); },
        [&](int number) { variable = static_cast<Value>(number); });
  }
  // Variables to fields.
  void Show();
  // Fields to variables. Display fields and those without a control are left out, and a number that
  // still reads as Show wrote it keeps all its digits.
  void Collect();

 protected:
  Control& At(int field) const;

 private:
  friend class FormRun;
  struct Binding;
  struct Hooks;

  void BindChoice(int field, const std::vector<int>& values, const std::function<int()>& get,
                  const std::function<void(int)>& set);
  template <class Value, class Variable>
  void BindNumber(int field, Variable& variable);
  Hooks& HooksOf(int field);
  Hook RunEntryHook(int field);
  Hook RunExitHook(int field);
  void RunChooseHook(int field);
  AutoFill* AutoFillOf(int field);

  Window& window_;
  Section section_;
  std::vector<Binding> bindings_;
  std::vector<Hooks> hooks_;  // by field number
};
