// Periodic > Fixed Assets: generates a month's depreciation of the open assets of a range, or
// reverses the last generation.
#include <fmt/core.h>

#include <string>

#include "base/include/fixed_assets.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/periods.h"
#include "base/include/screen.h"
#include "layouts/RSGenFixedAssets.h"
#include "messages/assets.h"
#include "messages/common.h"
#include "platform/framework/application.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSGenFixedAssets;

constexpr int kSummaryChoice = 1;
constexpr int kDetailChoice = 2;

// The box hides the screen's current record, so its title names the asset.
bool AskToGenerateAgain(const TagFixedAsset& asset) {
  const std::string title =
      fmt::format("{} - {} {}", ZqFxAppTitle(), asset.code.view(), asset.description.view());
  return MsgAsk(Msg::kAskGenerateMonthAgain,
                {.buttons = "No,Yes", .defaultButton = 1, .title = title}) == 2;
}

class DepreciationScreen {
 public:
  DepreciationScreen() {
    form_.onStart = [this] { return Clear(); };
    ConfirmExitOnEscape(form_);
    form_.OnExit(kGenerationDate, [this] { return LeaveDate(); });
    form_.OnExit(kReference, [this] { return ScreenCheckReference(form_, kReference); });
    for (const int field : {kFrom, kTo}) {
      form_.OnExit(field, [this, field] { return LeaveCode(field); });
    }
    form_.OnExit(kCreateGLEntry, [this] {
      form_.Protect(kType, !form_.IsYes(kCreateGLEntry));
      return Hook::kContinue;
    });
    KeyBarSetup(form_.keys(), kKeyLookUp | kCaptionProcess);
    form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
    form_.keys().Bind(Key::kF10, [this] { return Process(); });
  }

  int Run() {
    if (files_.Open() != Status::kOk) return 1;
    ZqFxFormRun(form_);
    return 0;
  }

 private:
  Hook Clear() {
    form_.Clear();
    form_.SetDate(kGenerationDate, ZqFxDateCurrent());
    form_.SetYes(kReverse, false);
    form_.SetYes(kCreateGLEntry, true);
    form_.SetChoice(kType, kDetailChoice);
    form_.Protect(kType, false);
    return Hook::kContinue;
  }

  Hook LeaveDate() {
    if (IsBackwardKey(form_.lastKey())) return Hook::kContinue;
    const Date date = form_.DateOf(kGenerationDate);
    if (!ZqFxDateIsValid(date)) return Refuse(Msg::kDateIsInvalid);
    return PeriodOfDate(kCheckForEntry, date) ? Hook::kContinue : Hook::kRefuse;
  }

  Hook LeaveCode(int field) {
    if (form_.IsBlank(field) || !form_.FieldChanged()) return Hook::kContinue;
    const auto asset = files_.assets.Peek({form_.Text(field)});
    if (!asset || asset->status == AssetStatus::kOpen) return Hook::kContinue;
    return MsgConfirm(Msg::kAskAssetNotOpen, kContinueCancel) ? Hook::kContinue : Hook::kRefuse;
  }

  Hook LookUp() {
    const int field = form_.field();
    if (field != kFrom && field != kTo) return Hook::kRefuse;
    const auto asset = LookupFixedAsset(form_.Text(field), files_.assets);
    if (!asset) return Hook::kRefuse;
    form_.SetText(field, asset->code);
    return LeaveCode(field) == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
  }

  Hook Process() {
    if (const Hook date = LeaveDate(); date != Hook::kContinue) return form_.GoTo(kGenerationDate);
    const DepreciationRun run{
        .date = form_.DateOf(kGenerationDate),
        .from = form_.Text(kFrom),
        .to = form_.Text(kTo),
        .reference = form_.Text(kReference),
        .reverse = form_.IsYes(kReverse),
        .createEntry = form_.IsYes(kCreateGLEntry),
        .summary = form_.Choice(kType) == kSummaryChoice,
        .askAgain = AskToGenerateAgain,
        .progress =
            [this](std::string_view code, int count) {
              form_.SetText(kCurrentRecord, code);
              form_.SetText(kRecordsUpdated, std::to_string(count));
            },
    };
    const RunResult result =
        run.reverse ? FixedAssetReverse(files_, run) : FixedAssetGenerate(files_, run);
    if (result == RunResult::kFailed) return Hook::kRefuse;
    if (result == RunResult::kDone) MsgShow(Msg::kDepreciationGenerated);
    return Hook::kEndForm;
  }

  DepreciationFiles files_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

int FixedAssetGenDepreciation() { return DepreciationScreen().Run(); }
