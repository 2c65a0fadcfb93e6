#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/weight_units.h"
#include "layouts/RSEditWeight.h"
#include "messages/inventory.h"
#include "platform/values/code_page.h"

namespace {

using namespace layouts::RSEditWeight;

constexpr MasterScreenSetup kSetup{.layout = kLayoutName,
                                   .code = kCode,
                                   .file = FileNo::kWeightUnits,
                                   .command = CommandId::kWeightUnits,
                                   .codeIsBlank = Msg::kWeightUnitIsBlank,
                                   .askDelete = Msg::kAskDeleteWeightUnit};

class WeightUnitScreen : public MasterScreen<TagWeightUnit> {
 public:
  explicit WeightUnitScreen(OptionalCaller<TagWeightUnit> caller) : MasterScreen(kSetup, caller) {
    form_.Bind(kCode, record_.code);
    form_.Bind(kDescription, record_.description);
    form_.Bind(kGramEquivalent, record_.grams);
    form_.Bind(kDefault, record_.isDefault);
    form_.OnExit(kGramEquivalent, [this] {
      return hasWeight() ? Hook::kContinue : Refuse(Msg::kGramEquivalentIsInvalid);
    });
    form_.keys().Bind(Key::kF5,
                      [this] { return ShowChosen(FlyWUCodes(form_.Text(kCode), file_)); });
  }

 private:
  Hook LeaveCode() override {
    form_.SetText(kCode, ToLower(form_.Text(kCode)));
    return CheckCode();
  }

  bool hasWeight() const { return form_.Number(kGramEquivalent) > 0; }

  TagWeightUnit NewRecord() override {
    TagWeightUnit unit;
    unit.isDefault = false;
    return unit;
  }

  void ShowRecord() override {
    form_.Show();
    form_.SetText(kCode, ToLower(record_.code));
    form_.Protect(kGramEquivalent, !isNew() && WUnitIsDefault(record_.code));
  }

  bool Deletable() const override { return !WUnitIsDefault(record_.code); }

  Hook CheckRecord() override {
    if (!hasWeight()) return RefuseAt(form_, kGramEquivalent, Msg::kGramEquivalentIsInvalid);
    if (record_.isDefault && WeightDefaultExist(record_.code, file_)) {
      return Refuse(Msg::kDefaultWeightUnitExists);
    }
    return Hook::kContinue;
  }

  Hook CheckDelete() override {
    if (WUnitIsDefault(record_.code)) return Refuse(Msg::kGramUnitIsFixed);
    if (WUnitUsedInProduct(record_.code)) return Refuse(Msg::kWeightUnitUsedByProduct);
    if (WUnitUsedInInvHeader(record_.code)) return Refuse(Msg::kWeightUnitUsedByDocument);
    return Hook::kContinue;
  }
};

}  // namespace

EditResult EditWUCode() { return WeightUnitScreen(std::nullopt).Run(); }
EditResult EditWUCode(EditCaller<TagWeightUnit>& caller) { return WeightUnitScreen(caller).Run(); }
