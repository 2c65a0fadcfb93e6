#include "menus/reports/designer/variables_screen.h"

#include <algorithm>
#include <string>

#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSEditFinVariables.h"
#include "layouts/RSEditFooterRecord.h"
#include "menus/reports/designer/format_files.h"
#include "messages/statement_designer.h"
#include "platform/framework/events.h"
#include "platform/framework/window.h"
#include "platform/values/strings.h"

namespace {

bool IsVariableName(std::string_view name) {
  return !name.empty() && name.size() <= 4 &&
         std::ranges::all_of(name, [](char c) { return c >= 'A' && c <= 'Z'; });
}

class VariablesScreen {
 public:
  VariablesScreen(RawFile& lines, TagFinVariables variables, const FinShowVariables& show)
      : lines_(lines), variables_(variables), read_(variables), show_(show) {
    using namespace layouts::RSEditFinVariables;
    form_.onStart = [this] {
      form_.Clear();
      chosen_.reset();
      show_(variables_);
      return Hook::kContinue;
    };
    form_.OnExit(kName, [this] { return CheckName(); });
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys(), kKeyDelete);
    form_.keys().Remove(Key::kF2);
    form_.keys().Bind(Key::kF6, [this] { return Delete(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() { ZqFxFormRun(form_); }

 private:
  Hook CheckName() {
    using namespace layouts::RSEditFinVariables;
    const std::string name = ZqFxStrTrim(form_.Text(kName));
    if (name.empty()) {
      ZqFxBeep();
      return Hook::kRefuse;
    }
    if (!IsVariableName(name)) return Refuse(Msg::kVariableNameInvalid);
    chosen_.reset();
    for (size_t slot = 0; slot < std::size(variables_.slots); ++slot) {
      if (variables_.slots[slot].used == 1 && variables_.slots[slot].name == name) chosen_ = slot;
    }
    form_.SetText(kDescription, chosen_ ? variables_.slots[*chosen_].description.view() : "");
    return Hook::kContinue;
  }

  // The name was checked as F10 left it, which chose its variable; checking it again here would
  // clear the description typed for a new one.
  Hook Save() {
    using namespace layouts::RSEditFinVariables;
    if (!IsVariableName(ZqFxStrTrim(form_.Text(kName)))) return CheckName();
    if (!chosen_) {
      const auto free = std::ranges::find(variables_.slots, 0, &TagFinVariables::Slot::used);
      if (free == std::end(variables_.slots)) return Refuse(Msg::kNoFreeVariable);
      chosen_ = static_cast<size_t>(free - std::begin(variables_.slots));
    }
    TagFinVariables::Slot& slot = variables_.slots[*chosen_];
    slot.used = 1;
    slot.name = ZqFxStrTrim(form_.Text(kName));
    slot.description = form_.Text(kDescription);
    return Store();
  }

  // Each change is stored as it is made, over the variables as they were read: when another
  // station changed them meanwhile, that is said, and the screen starts over on theirs.
  Hook Store() {
    if (const Outcome written = FinWriteFormatRecord(lines_, variables_, std::optional(read_));
        !written) {
      MsgFileError(written.error());
      auto theirs = FinReadFormatRecord<TagFinVariables>(lines_, variables_.name.view());
      variables_ = theirs ? *theirs : read_;
    }
    read_ = variables_;
    return Hook::kStartOver;
  }

  Hook Delete() {
    using namespace layouts::RSEditFinVariables;
    if (form_.IsBlank(kName) || !chosen_) return Refuse(Msg::kNoVariableChosen);
    if (!MsgConfirm(Msg::kAskDeleteVariable)) return Hook::kRefuse;
    variables_.slots[*chosen_] = {};
    return Store();
  }

  RawFile& lines_;
  TagFinVariables variables_;
  TagFinVariables read_;   // as it was read or stored last
  FinShowVariables show_;  // the lines screen's heading, shown again at each start
  std::optional<size_t> chosen_;
  Window window_{layouts::RSEditFinVariables::kLayoutName};
  Form form_{window_};
};

class FooterScreen {
 public:
  FooterScreen(RawFile& lines, std::string_view format) : lines_(lines), format_(format) {
    using namespace layouts::RSEditFooterRecord;
    for (size_t line = 0; line < std::size(kLine); ++line)
      form_.Bind(kLine[line], footer_.texts[line]);
    form_.onStart = [this] { return Start(); };
    form_.OnExit(kLine[1],
                 [this] { return form_.lastKey() == Key::kUp ? Hook::kContinue : Save(); });
    ConfirmExitOnEscape(form_);
    KeyBarSetup(form_.keys(), kKeyDelete);
    form_.keys().Remove(Key::kF2);
    form_.keys().Bind(Key::kF6, [this] { return Delete(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
  }

  void Run() { ZqFxFormRun(form_); }

 private:
  Hook Start() {
    auto stored = FinReadFormatRecord<TagFinFooter>(lines_, format_);
    read_ = stored ? std::optional(*stored) : std::nullopt;
    footer_ = read_ ? *read_ : TagFinFooter{.name = Text<15>(format_), .line = TagFinFooter::kLine};
    form_.keys().Enable(Key::kF6, read_.has_value());
    form_.Show();
    return Hook::kContinue;
  }

  Hook Save() {
    form_.Collect();
    footer_.name = format_;
    footer_.line = TagFinFooter::kLine;
    if (const Outcome written = FinWriteFormatRecord(lines_, footer_, read_); !written) {
      MsgFileError(written.error());
      Start();
      return form_.GoTo(layouts::RSEditFooterRecord::kLine[0]);
    }
    return Hook::kEndForm;
  }

  Hook Delete() {
    TagFinFooter onFile{};
    Outcome deleted =
        lines_.Get(Operation::kGetEqual, {format_, TagFinFooter::kLine}, BytesOf(onFile));
    if (deleted) deleted = lines_.Delete();
    if (!deleted) return Refuse(deleted.error());
    return Hook::kEndForm;
  }

  RawFile& lines_;
  std::string format_;
  TagFinFooter footer_{};
  std::optional<TagFinFooter> read_;  // none when the format has no footer yet
  Window window_{layouts::RSEditFooterRecord::kLayoutName};
  Form form_{window_};
};

}  // namespace

bool FinVariablesEnsure(RawFile& lines, std::string_view format) {
  auto variables = FinReadFormatRecord<TagFinVariables>(lines, format);
  if (variables) return true;
  if (!variables.missing()) {
    MsgFileError(variables.error());
    return false;
  }
  const TagFinVariables empty{.name = Text<15>(format), .line = TagFinVariables::kLine};
  return Succeeded(FinWriteFormatRecord(lines, empty, std::optional<TagFinVariables>()));
}

void FinVariablesScreen(RawFile& lines, std::string_view format, const FinShowVariables& show) {
  auto variables = FinReadFormatRecord<TagFinVariables>(lines, format);
  if (!Succeeded(variables)) return;
  VariablesScreen(lines, *variables, show).Run();
}

void FinFooterScreen(RawFile& lines, std::string_view format) { FooterScreen(lines, format).Run(); }
