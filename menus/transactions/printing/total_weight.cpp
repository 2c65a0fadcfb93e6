#include "menus/transactions/printing/total_weight.h"

#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSTotalWeight.h"
#include "messages/inventory.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSTotalWeight;

class TotalWeightScreen {
 public:
  TotalWeightScreen(WeightUnitFile& units, TagDocHdr& header) : units_(units), header_(header) {
    KeyBar& keys = form_.keys();
    KeyBarSetup(keys, kKeyLookUp);
    keys.Bind(Key::kF5, [this] { return LookUp(); });
    keys.Bind(Key::kF10, [this] { return Accept(); });
    keys.SetChecksField(Key::kF10, false);
    form_.OnExit(kUnit, [this] { return CheckUnit(); });
    ConfirmExitOnEscape(form_);
  }

  void Run() {
    const auto own = GetWUnitRecord(header_.weightUnit, units_);
    if (own.failed()) return MsgFileError(own.error());
    if (const auto unit = own ? *own : GetWUnitDefault(units_)) Show(*unit);
    ZqFxFormRun(form_);
  }

 private:
  void Show(const TagWeightUnit& unit) {
    form_.SetNumber(kTotalWeight, ZqFxNumDivide(header_.totalWeight, unit.grams));
    form_.SetText(kUnit, unit.code);
  }

  Result<TagWeightUnit> TypedUnit() { return GetWUnitRecord(ToLower(form_.Text(kUnit)), units_); }

  Hook CheckUnit() {
    if (form_.IsBlank(kUnit)) return Refuse(Msg::kWeightUnitIsBlank);
    const auto unit = TypedUnit();
    if (unit.missing()) return Refuse(Msg::kWeightUnitNotFound);
    if (!unit) return Refuse(unit.error());
    Show(*unit);
    return Hook::kContinue;
  }

  Hook LookUp() {
    const auto unit = FlyWUCodes(form_.Text(kUnit), units_);
    if (!unit) return Hook::kRefuse;
    Show(*unit);
    return Hook::kValueSet;
  }

  Hook Accept() {
    if (form_.IsBlank(kUnit)) return Refuse(Msg::kWeightUnitIsBlank);
    const auto unit = TypedUnit();
    if (unit.failed()) return Refuse(unit.error());
    if (unit) header_.weightUnit = unit->code;
    return Hook::kEndForm;
  }

  WeightUnitFile& units_;
  TagDocHdr& header_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

void TotalWeight(WeightUnitFile& units, TagDocHdr& header) {
  TotalWeightScreen(units, header).Run();
}
