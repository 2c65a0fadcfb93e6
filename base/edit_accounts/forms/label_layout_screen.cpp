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
  LabelLayoutScreen(SettingsFile& general, LabelKind kind, TagLabelStock& entry,
                    TagLabelStock& read);
  bool Run();

 private:
  Hook CheckAboveZero(int field);
  Hook Save();

  SettingsFile& general_;
  LabelKind kind_;
  TagLabelStock& entry_;
  TagLabelStock& read_;
  TagLabelStock edited_;
  Window window_{kLayoutName};
  Form form_{window_};
  bool saved_ = false;
};

LabelLayoutScreen::LabelLayoutScreen(SettingsFile& general, LabelKind kind, TagLabelStock& entry,
                                     TagLabelStock& read)
    : general_(general), kind_(kind), entry_(entry), read_(read), edited_(entry) {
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
  const auto failed = LabelStockSave(general_, kind_, read_, edited_);
  if (!failed) {
    entry_ = edited_;
    saved_ = true;
    return Hook::kEndForm;
  }
  if (*failed == Hook::kStartOver) {
    entry_ = edited_;
    form_.Show();
  }
  return *failed;
}

}  // namespace

bool EditLabelLayout(SettingsFile& general, LabelKind stock, TagLabelDefaults& defaults,
                     TagLabelStock& read) {
  return LabelLayoutScreen(general, stock, defaults.stocks[stock], read).Run();
}
