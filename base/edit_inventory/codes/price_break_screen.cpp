#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/price_break.h"
#include "layouts/RSEditPriceBreaks.h"
#include "messages/common.h"
#include "messages/inventory.h"

namespace {

using namespace layouts::RSEditPriceBreaks;

constexpr MasterScreenSetup kSetup{.layout = kLayoutName,
                                   .code = kCode,
                                   .file = FileNo::kPriceBreaks,
                                   .command = CommandId::kPriceBreaks,
                                   .codeIsBlank = Msg::kPriceBreakIsBlank,
                                   .askDelete = Msg::kAskDeletePriceBreak};

constexpr double kLargestPercentage = 100;

class PriceBreakScreen : public MasterScreen<TagPriceBreak> {
 public:
  explicit PriceBreakScreen(OptionalCaller<TagPriceBreak> caller) : MasterScreen(kSetup, caller) {
    BindFields();
    form_.OnChoose(kType, [this] { ProtectByKind(); });
    form_.OnExit(kType, [this] { return LeaveKind(); });
    form_.OnExit(kAmount, [this] { return LeaveAmount(); });
    form_.keys().Bind(Key::kF5,
                      [this] { return ShowChosen(LookupPriceBreak(form_.Text(kCode), file_)); });
    if (hasCaller()) form_.keys().Remove(Key::kF6);
  }

 private:
  enum KindChoice { kQuantity = 1, kPercentage, kDollar, kFlatPrice };
  static constexpr int kNoRounding = 1;
  static constexpr int kSteps = std::extent_v<decltype(TagPriceBreak::steps)>;

  static_assert(std::size(kMinimum) == kSteps && std::size(kDiscount) == kSteps);
  static int Minimum(int step) { return kMinimum[step]; }
  static int Discount(int step) { return kDiscount[step]; }

  void BindFields() {
    form_.Bind(kCode, record_.code);
    form_.Bind(kDescription, record_.description);
    form_.BindChoice(kType, record_.kind,
                     {PriceBreakKind::kQuantity, PriceBreakKind::kPercentage,
                      PriceBreakKind::kDollar, PriceBreakKind::kFlatPrice});
    form_.BindChoice(kRoundingMethod, record_.rounding,
                     {PriceRounding::kNone, PriceRounding::kPenny, PriceRounding::kNickel,
                      PriceRounding::kDime, PriceRounding::kDollar});
    for (int step = 0; step < kSteps; ++step) {
      form_.Bind(Minimum(step), record_.steps[step].minimum);
      form_.Bind(Discount(step), record_.steps[step].discountPercent);
      form_.OnExit(Minimum(step), [=, this] { return LeaveMinimum(step); });
    }
    form_.Bind(kAmount, record_.amount);
  }

  TagPriceBreak NewRecord() override {
    TagPriceBreak table;
    table.rounding = PriceRounding::kPenny;
    table.kind = PriceBreakKind::kQuantity;
    return table;
  }

  void ShowRecord() override {
    form_.Show();
    for (int step = 0; step < kSteps; ++step) {
      for (const int field : {Minimum(step), Discount(step)}) {
        if (form_.Number(field) == 0) form_.SetText(field, "");
      }
    }
    if (kind() == kQuantity) form_.SetNumber(kAmount, 0);
    ProtectByKind();
  }

  int kind() const { return form_.Choice(kType); }
  // Such a table has no use for a rounding method.
  bool isMoney() const { return kind() == kDollar || kind() == kFlatPrice; }
  bool movingOn() const { return form_.lastKey() == Key::kEnter || form_.lastKey() == Key::kDown; }

  void ProtectByKind() {
    for (int step = 0; step < kSteps; ++step) {
      for (const int field : {Minimum(step), Discount(step)})
        form_.Protect(field, kind() != kQuantity);
    }
    form_.Protect(kAmount, kind() == kQuantity);
  }

  Hook LeaveKind() {
    if (form_.FieldChanged() && kind() != kQuantity) form_.SetNumber(kAmount, 0);
    if (form_.FieldChanged() && isMoney()) form_.SetChoice(kRoundingMethod, kNoRounding);
    return isMoney() && movingOn() ? form_.GoTo(kAmount) : Hook::kContinue;
  }

  Hook LeaveMinimum(int step) {
    if (form_.Integer(Minimum(step)) == 0) {
      return movingOn() ? Refuse(Msg::kMustBeAboveZero) : Hook::kContinue;
    }
    return MinimumsRise() ? Hook::kContinue : Refuse(Msg::kPriceBreaksOutOfOrder);
  }

  bool MinimumsRise() const {
    int last = kSteps - 1;
    while (last > 0 && form_.Integer(Minimum(last)) == 0) --last;
    for (int step = 0; step < last; ++step) {
      if (form_.Integer(Minimum(step)) >= form_.Integer(Minimum(step + 1))) return false;
    }
    return true;
  }

  bool AmountIsTooLarge() const {
    return kind() == kPercentage && form_.Number(kAmount) > kLargestPercentage;
  }

  Hook LeaveAmount() {
    if (AmountIsTooLarge()) return Refuse(Msg::kPercentageTooLarge);
    return isMoney() && form_.lastKey() == Key::kUp ? form_.GoTo(kType) : Hook::kContinue;
  }

  Hook CheckRecord() override {
    return AmountIsTooLarge() ? RefuseAt(form_, kAmount, Msg::kPercentageTooLarge)
                              : Hook::kContinue;
  }
};

}  // namespace

EditResult EditPriceBreaks() { return PriceBreakScreen(std::nullopt).Run(); }
EditResult EditPriceBreaks(EditCaller<TagPriceBreak>& caller) {
  return PriceBreakScreen(caller).Run();
}
