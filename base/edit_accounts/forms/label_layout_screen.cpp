#include <utility>

#include "base/include/forms_setup.h"
#include "base/include/labels.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "layouts/RSEditLabelLayout.h"
#include "messages/reports.h"

namespace {

using namespace layouts::RSEditLabelLayout;

class LabelLayoutScreen {
 public:
  LabelLayoutScreen(SettingsFile& general, TagLabelStock& entry, TagLabelDefaults& defaults);
  bool Run();

 private:
  Hook CheckAboveZero(int field);
  Hook Save();

  SettingsFile& general_;
  TagLabelStock& entry_;
  TagLabelDefaults& defaults_;
  TagLabelStock edited_;
  Window window_{kLayoutName};
  Form form_{window_};
  bool saved_ = false;
};

LabelLayoutScreen::LabelLayoutScreen(SettingsFile& general, TagLabelStock& entry,
                                     TagLabelDefaults& defaults)
    : general_(general), entry_(entry), defaults_(defaults), edited_(entry) {
  form_.Bind(kNumberOfLabelsAcross, edited_.across);
  form_.Bind(kNumberOfLabelsDown, edited_.down);
  form_.Bind(kStartingRowOfFirstLabel, edited_.topLines);
  form_.Bind(kNumberOfLinesPerLabel, edited_.linesPerLabel);
  form_.Bind(kVerticalPitchLines, edited_.linesBetweenRows);
  LabelColumns* const columns[] = {&edited_.normal, &edited_.condensed};
  for (size_t font = 0; font < std::size(columns); ++font) {
    form_.Bind(kStartingColumn[font], columns[font]->leftMargin);
    form_.Bind(kColumnsPerLabel[font], columns[font]->width);
    form_.Bind(kHorizontalPitch[font], columns[font]->gap);
  }
  // A pitch of 0 puts labels edge to edge; every other value counts something that must be there.
  for (const int field : {kNumberOfLabelsAcross, kNumberOfLabelsDown, kStartingRowOfFirstLabel,
                          kNumberOfLinesPerLabel, kStartingColumn[0], kColumnsPerLabel[0],
                          kStartingColumn[1], kColumnsPerLabel[1]}) {
    form_.OnExit(field, [this, field] { return CheckAboveZero(field); });
  }
  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Save(); });
}

bool LabelLayoutScreen::Run() {
  form_.Show();
  ZqFxFormRun(form_);
  return saved_;
}

Hook LabelLayoutScreen::CheckAboveZero(int field) {
  if (form_.Integer(field) > 0) return Hook::kContinue;
  MsgShow(Msg::kNumberMustBeAboveZero);
  form_.SetNumber(field, 1);
  return Hook::kRefuse;
}

Hook LabelLayoutScreen::Save() {
  form_.Collect();
  TagLabelDefaults stored;
  if (LabelDefaultsRead(general_, stored) != Status::kOk) return Hook::kRefuse;
  const TagLabelStock before = std::exchange(entry_, edited_);
  const Outcome updated = general_.Update(defaults_);
  if (updated) {
    saved_ = true;
    return Hook::kEndForm;
  }
  MsgFileError(updated.error());
  entry_ = before;
  if (updated.status() != Status::kChangedByOtherStation &&
      updated.status() != Status::kDuplicateKey) {
    return Hook::kRefuse;
  }
  edited_ = entry_;
  form_.Show();
  return Hook::kStartOver;
}

}  // namespace

bool EditLabelLayout(SettingsFile& general, LabelKind stock, TagLabelDefaults& defaults) {
  return LabelLayoutScreen(general, defaults.stocks[stock], defaults).Run();
}
