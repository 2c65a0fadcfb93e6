#include "base/include/calculator.h"
#include "base/include/help.h"
#include "base/include/messages.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "base/include/version.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr unsigned kAlways = 0;
enum class Listed { kOnBar, kUnderOptions };
enum class FieldCheck { kLeftAlone, kChecked };

struct StandardKey {
  unsigned option;
  Key key;
  std::string_view caption;
  Listed listed = Listed::kOnBar;
  FieldCheck field = FieldCheck::kLeftAlone;
};

constexpr StandardKey kStandardKeys[] = {
    {kAlways, Key::kF1, "Help"},
    {kAlways, Key::kShiftF1, "Contents and Index", Listed::kUnderOptions},
    {kAlways, Key::kShiftF2, "Calculator", Listed::kUnderOptions},
    {kAlways, Key::kF2, "Options"},
    {kAlways, Key::kF4, "Date", Listed::kUnderOptions},
    {kAlways, Key::kF10, "OK", Listed::kOnBar, FieldCheck::kChecked},
    {kAlways, Key::kShiftF10, "Version", Listed::kUnderOptions},
    {kAlways, Key::kEsc, "Close"},
    {kKeyLookUp, Key::kF5, "LookUp"},
    {kKeyDelete, Key::kF6, "Delete", Listed::kOnBar, FieldCheck::kChecked},
    {kKeyLineDelete, Key::kShiftF6, "Line Delete", Listed::kUnderOptions, FieldCheck::kChecked},
    {kKeyInsert, Key::kShiftF7, "Insert", Listed::kUnderOptions, FieldCheck::kChecked},
    {kKeyPrint, Key::kF7, "Print"},
    {kKeyAdd, Key::kF8, "Add"},
    {kKeyEdit, Key::kF9, "Edit"},
    {kKeySwitchSort, Key::kShiftF9, "Switch Sort"},
};

void Relabel(KeyBar& keys, unsigned options) {
  if (options & kCaptionContinue) {
    keys.SetCaption(Key::kF10, "Continue");
  } else if (options & kCaptionSave) {
    keys.SetCaption(Key::kF10, "Save");
  } else if (options & kCaptionProcess) {
    keys.SetCaption(Key::kF10, "Process");
  } else if (options & kCaptionCancel) {
    keys.SetCaption(Key::kEsc, "Cancel");
  }
}

Key KeyNamed(std::string_view name) {
  constexpr std::string_view kAlt = "Alt+";
  constexpr std::string_view kShift = "Shift+";
  if (name == "F11") return Key::kF11;
  if (name.starts_with(kAlt)) return AltKey(name.back());
  const bool shifted = name.starts_with(kShift);
  if (shifted) name.remove_prefix(kShift.size());
  const int number = name.starts_with('F') ? LeadingInteger(name.substr(1)) : 0;
  return number >= 1 && number <= 10 ? FunctionKey(number, shifted) : Key::kNone;
}

void AddExtraKey(KeyBar& keys, std::string_view line) {
  enum Item { kName, kCaption, kShown, kUnderOptions, kChecksField, kItemCount };
  auto items = Split(line, ',');
  items.resize(kItemCount);
  const Key key = KeyNamed(TrimView(items[kName]));
  if (key == Key::kNone) return;
  keys.Add({.key = key,
            .caption = items[kCaption],
            .underOptions = items[kUnderOptions] == "1",
            .checksField = items[kChecksField] == "1"});
}

// These keys open a window of their own, after which the form goes on as it was.
void BindAside(KeyBar& keys, Key key, void (*open)()) {
  keys.Bind(key, [open] {
    open();
    return Hook::kRefuse;
  });
}

}  // namespace

void KeyBarSetup(KeyBar& keys, unsigned options, LineListId extraKeys) {
  keys.Clear();
  for (const auto& standard : kStandardKeys) {
    if (standard.option != kAlways && !(options & standard.option)) continue;
    keys.Add({.key = standard.key,
              .caption = std::string(standard.caption),
              .underOptions = standard.listed == Listed::kUnderOptions,
              .checksField = standard.field == FieldCheck::kChecked});
  }
  Relabel(keys, options);
  if (extraKeys != LineListId{}) {
    for (const auto& line : ZqFxMsgLoadLines(extraKeys)) AddExtraKey(keys, line);
  }
  BindAside(keys, Key::kF1, [] { HelpForRunningForm(); });
  BindAside(keys, Key::kShiftF1, [] { HelpIndex(); });
  BindAside(keys, Key::kF4, [] { EditProgramDate(); });
  BindAside(keys, Key::kShiftF10, Version);
  keys.Bind(Key::kShiftF2, [&keys] {
    // A list that lies over a form has no field to paste into.
    Form* form = Form::Running();
    if (form && &form->keys() == &keys) {
      CalculatorPopup(*form);
    } else {
      CalculatorPopup();
    }
    return Hook::kRefuse;
  });
}
