// Edit Column Variables: the variables of the program's merge-variable file, one at a time.
#include "base/include/catalogue.h"
#include "base/include/data_file.h"
#include "base/include/merge_picker.h"
#include "base/include/merge_variables.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "keys/dictionary.h"
#include "layouts/RSEditVarsFile.h"
#include "messages/common.h"
#include "messages/merge_picker.h"

namespace {

using namespace layouts::RSEditVarsFile;

constexpr int16_t kNewFileNumber = 32;

class ColumnVariablesScreen {
 public:
  ColumnVariablesScreen() {
    BindFields();
    form_.onStart = [this] { return NewEntry(); };
    ConfirmExitOnEscape(form_);
    form_.OnExit(kFieldName, [this] {
      return form_.IsBlank(kFieldName) ? Refuse(Msg::kFieldIsBlank) : Hook::kContinue;
    });
    form_.OnExit(kFileNumber, [this] {
      ShowFileName();
      return Hook::kContinue;
    });
    KeyBarSetup(form_.keys(), kKeyLookUp | kKeyDelete, Lines::kColumnVariableKeys);
    KeyBar& keys = form_.keys();
    keys.Bind(Key::kF5, [this] { return Pick(); });
    keys.Bind(Key::kF6, [this] { return Delete(); });
    keys.Bind(Key::kF7, [this] { return GoToGroup(); });
    keys.Bind(Key::kF8, [this] { return Step(Operation::kGetPrevious, Operation::kGetFirst); });
    keys.Bind(Key::kF9, [this] { return Step(Operation::kGetNext, Operation::kGetLast); });
    keys.Bind(Key::kF10, [this] { return Save(); });
    for (const Key key : {Key::kF5, Key::kF6}) keys.SetChecksField(key, false);
  }

  void Run() {
    if (!Succeeded(file_.Open())) return;
    file_.UseKey(ColumnVarKey::kGroupField);
    ZqFxFormRun(form_);
  }

 private:
  void BindFields() {
    form_.Bind(kFieldName, variable_.name);
    form_.Bind(
        kGroupID, [this] { form_.SetNumber(kGroupID, static_cast<int>(*variable_.group)); },
        [this] { variable_.group = static_cast<MergeGroup>(form_.Integer(kGroupID)); });
    form_.Bind(kFieldID, variable_.fieldId);
    BindLetter(kJustify, variable_.justify);
    BindLetter(kZeroSuppress, variable_.zeroSuppress);
    form_.Bind(kFileNumber, variable_.fileNumber);
    form_.Bind(kDisplayWidth, variable_.displayWidth);
    form_.Bind(kOffset, variable_.offset);
    form_.Bind(kAltOffset, variable_.alternativeOffset);
    BindNumber(kDateFormat, variable_.dateFormat);
    BindNumber(kDataType, variable_.dataType);
    BindNumber(kExtDataType, variable_.extendedType);
    form_.Bind(kFormatString, variable_.format);
    form_.Bind(kDescription, variable_.description);
  }

  // The first character stands for the whole.
  template <class Letter>
  void BindLetter(int field, Letter& letter) {
    form_.Bind(
        field, [this, field, &letter] { form_.SetText(field, std::string(1, char(letter))); },
        [this, field, &letter] {
          const std::string text = form_.PaddedText(field);
          letter = static_cast<Letter>(text.empty() ? ' ' : text.front());
        });
  }

  template <class Enum>
  void BindNumber(int field, Stored<Enum>& number) {
    form_.Bind(
        field, [this, field, &number] { form_.SetNumber(field, static_cast<int>(*number)); },
        [this, field, &number] { number = static_cast<Enum>(form_.Integer(field)); });
  }

  void ShowFileName() {
    if (form_.IsBlank(kFileNumber)) return;
    const int number = form_.Integer(kFileNumber);
    form_.SetText(kFileName, number == 0 ? "" : FileGetName(static_cast<FileNo>(number)));
  }

  void Show(const TagColumnVar& variable, bool isNew) {
    variable_ = variable;
    isNew_ = isNew;
    form_.Show();
    ShowFileName();
    form_.keys().Enable(Key::kF6, !isNew);
  }

  Hook NewEntry() {
    TagColumnVar variable;
    variable.justify = MergeAlignment::kLeft;
    variable.dataType = ValueType::kText;
    variable.fileNumber = kNewFileNumber;
    Show(variable, true);
    return Hook::kContinue;
  }

  Hook Pick() {
    if (form_.field() == kDataType) {
      MsgShow(Msg::kDataTypeCodes);
      return Hook::kRefuse;
    }
    if (form_.field() != kFieldName) return Hook::kRefuse;
    const auto chosen = MergeVarListAll(file_);
    if (!chosen) return Hook::kRefuse;
    Show(*chosen, false);
    return Hook::kValueSet;
  }

  Hook Step(Operation operation, Operation otherwise) {
    TagColumnVar read;
    Outcome outcome = file_.Get(operation, {}, BytesOf(read));
    if (!outcome) outcome = file_.Get(otherwise, {}, BytesOf(read));
    if (!outcome) return Hook::kRefuse;
    Show(read, false);
    return Hook::kRefuse;
  }

  Hook GoToGroup() {
    if (form_.IsBlank(kGroupID)) return Refuse(Msg::kFieldIsBlank);
    const auto group = static_cast<MergeGroup>(form_.Integer(kGroupID));
    auto found = file_.AtOrAfter({group, int16_t{0}});
    if (!found || found->group != group) return Hook::kRefuse;
    for (auto next = file_.Next(); next && next->group == group; next = file_.Next()) {
    }
    return Hook::kStartOver;
  }

  Hook Delete() {
    if (form_.IsBlank(kFieldName)) return Refuse(Msg::kFieldIsBlank);
    if (!MsgConfirm(Msg::kAskDeleteRecord)) return Hook::kRefuse;
    if (!Succeeded(file_.Delete())) return Hook::kRefuse;
    return Hook::kStartOver;
  }

  Hook Save() {
    form_.Collect();
    const Outcome written = isNew_ ? file_.Insert(variable_) : file_.Update(variable_);
    if (!Succeeded(written)) return Hook::kRefuse;
    form_.keys().Enable(Key::kF6, false);
    return Hook::kStartOver;
  }

  DataFile<TagColumnVar> file_{FileNo::kMergeVariables};
  Window window_{kLayoutName};
  Form form_{window_};
  TagColumnVar variable_;
  bool isNew_ = true;
};

}  // namespace

int EditVarsFile() {
  ColumnVariablesScreen().Run();
  return 0;
}
