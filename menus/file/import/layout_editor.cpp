#include <algorithm>

#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSEILytFileSel.h"
#include "menus/file/import/layout_file.h"
#include "messages/import.h"
#include "messages/record_import.h"
#include "platform/framework/files.h"

namespace {

using namespace layouts::RSEILytFileSel;

constexpr int kHelpLayouts = 461;

bool Holds(const std::vector<int>& fields, int field) {
  return std::count(fields.begin(), fields.end(), field) > 0;
}

class LayoutScreen {
 public:
  LayoutScreen(const ImportKind& kind, const std::string& path) : kind_(kind), path_(path) {
    form_.SetText(kFileSelection, kind.name);
    form_.SetText(kLayoutFileName, PathStem(path));
    KeyBarSetup(form_.keys(), 0, Lines::kLayoutEditorKeys);
    form_.keys().Bind(Key::kF8, [this] { return Add(); });
    form_.keys().Bind(Key::kEnter, [this] { return OnAvailable() ? Add() : OtherList(); });
    form_.keys().Bind(Key::kF6, [this] { return Remove(); });
    form_.keys().Bind(Key::kShiftF9, [this] { return OtherList(); });
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    if (ZqFxFileAccess(path_)) {
      LayoutLoadSelection();
    } else if (MsgAsk(Msg::kAskCreateLayout, {.buttons = kYesNo, .helpId = kHelpLayouts}) != 1) {
      return;
    }
    if (!ImportFieldsOfKind()) return;
    ShowSelected(0);
    ZqFxFormRun(form_);
  }

 private:
  bool ImportFieldsOfKind() {
    const auto descriptions = ImportLoadDescriptions(kind_, kind_.fields);
    if (!descriptions) return false;
    available_ = *descriptions;
    std::vector<std::string> titles{"All"};
    for (const auto& field : available_) titles.push_back(field.title);
    form_.SetChoices(kAvailableFields, titles);
    return true;
  }

  // A layout that cannot be read starts empty, so that it can be made anew.
  void LayoutLoadSelection() {
    for (const int field : ImportLoadLayout(kind_, path_).value_or(std::vector<int>())) {
      if (field == kAllFields) {
        selected_ = kind_.fields;
      } else if (LayoutOffersField(kind_, field) && !Holds(selected_, field)) {
        selected_.push_back(field);
      } else {
        MsgShow(Holds(selected_, field) ? Msg::kLayoutFieldRepeated : Msg::kLayoutFieldUnknown);
        selected_.clear();
        break;
      }
    }
  }

  void ShowSelected(int highlighted) {
    std::vector<std::string> titles;
    for (const int number : selected_) {
      const auto isIt = [number](const TagDictField& field) { return field.fieldNumber == number; };
      titles.push_back(std::find_if(available_.begin(), available_.end(), isIt)->title);
    }
    if (titles.empty()) titles.emplace_back("(Empty)");
    form_.SetChoices(kSelectedFields, titles);
    form_.SetChoice(kSelectedFields, std::min<int>(highlighted + 1, titles.size()));
  }

  bool OnAvailable() const { return form_.field() == kAvailableFields; }
  Hook OtherList() { return form_.GoTo(OnAvailable() ? kSelectedFields : kAvailableFields); }

  Hook Add() {
    const int index = form_.Choice(kAvailableFields) - 2;  // behind "All"
    if (index < 0) {
      selected_ = kind_.fields;
      ShowSelected(0);
      return Hook::kContinue;
    }
    if (Holds(selected_, kind_.fields[index])) return Refuse(Msg::kFieldAlreadySelected);
    const int place = selected_.empty() ? 0 : form_.Choice(kSelectedFields);
    selected_.insert(selected_.begin() + place, kind_.fields[index]);
    ShowSelected(place);
    return Hook::kContinue;
  }

  Hook Remove() {
    if (selected_.empty()) return Refuse(Msg::kNoFieldToRemove);
    const int place = form_.Choice(kSelectedFields) - 1;
    selected_.erase(selected_.begin() + place);
    ShowSelected(place);
    return Hook::kContinue;
  }

  Hook Save() {
    const bool saved = LayoutCheckRequired(kind_, selected_) && LayoutSave(kind_, path_, selected_);
    return saved ? Hook::kEndForm : Hook::kRefuse;
  }

  const ImportKind& kind_;
  const std::string path_;
  Window window_{kLayoutName};
  Form form_{window_};
  std::vector<TagDictField> available_;
  std::vector<int> selected_;
};

}  // namespace

void LayoutEditor(const ImportKind& kind, const std::string& path) {
  LayoutScreen(kind, path).Run();
}
