#include "base/business/cash/cash_link.h"
#include "base/include/app_state.h"
#include "base/include/cash_posting.h"
#include "base/include/interface_accounts.h"
#include "base/include/program_date.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/system_preferences.h"
#include "layouts/RSCashPost.h"
#include "messages/cash.h"
#include "platform/framework/window.h"
#include "platform/values/calendar.h"

namespace {

using namespace layouts::RSCashPost;

enum Purge { kNo = 1, kYes };

class CashPostScreen {
 public:
  CashPostScreen(CashPostLink& link, CashFiles& files) : link_(link), files_(files) {
    form_.OnExit(kDateToPost, [this] { return CheckDate(); });
    form_.OnExit(kReference, [this] { return ScreenCheckReference(form_, kReference); });
    KeyBarSetup(form_.keys(), 0, Lines::kCashPostKeys);
    form_.keys().Bind(Key::kF10, [this] { return Run(); });
    form_.keys().Bind(Key::kF9, [this] { return CashPostBackup(); });
    ConfirmExitOnEscape(form_);
  }

  void Show() {
    TagAppState& state = AppGetState();
    const Date date = state.carriedDate.none() ? ZqFxDateCurrent() : state.carriedDate;
    state.carriedDate = kNoDate;
    form_.Show();
    form_.SetDate(kDateToPost, date);
    form_.SetNumber(kPeriod, PeriodOfDate(kCheckNothing, date).period.number);
    form_.SetChoice(kPurgeAfterPosting, PostOptionPurge(PostingLedger::kCash) ? kYes : kNo);
    link_.ScreenRan();
    ZqFxFormRun(form_);
  }

 private:
  Hook CheckDate() {
    if (!DateCheckText(form_.Text(kDateToPost), EmptyDate::kRefused)) return Hook::kRefuse;
    const TagPeriodBlock block = PeriodOfDate(kCheckInFiscalYears, form_.DateOf(kDateToPost));
    if (!block) return Hook::kRefuse;
    form_.SetNumber(kPeriod, block.period.number);
    return Hook::kContinue;
  }

  Hook Run() {
    if (CheckDate() == Hook::kRefuse) return form_.GoTo(kDateToPost);
    const CashRunOptions options{
        .date = form_.DateOf(kDateToPost),
        .reference = form_.Text(kReference),
        .purge = form_.Choice(kPurgeAfterPosting) == kYes,
        .validate = PostOptionValidate(PostingLedger::kCash),
        .requireJournal = PostOptionRequireJournal(PostingLedger::kCash),
        .detail = PostOptionDetail(PostingLedger::kCash),
        .onPosted = [this](const TagCashTranHdr& header) { CashPostLinkPush(link_, header); }};
    const CashRunResult result = CashPostRun(files_, options);
    CashPostShowResult(result);
    return Hook::kEndForm;
  }

  // The backup runs first, and then brings this command back with the date as typed.
  Hook CashPostBackup() {
    files_ = {};
    TagAppState& state = AppGetState();
    CommandNotify(CommandPhase::kAfter, state.currentCommand);
    state.nextCommand = state.currentCommand;
    state.currentCommand = CommandId::kBackupRestore;
    state.carriedDate = form_.DateOf(kDateToPost);
    return Hook::kEndForm;
  }

  CashPostLink& link_;
  CashFiles& files_;
  Window window_{kLayoutName};
  Form form_{window_};
};

}  // namespace

void PostCashLedger() {
  CashPostLink link;
  if (!link.Init()) return;
  if (!InterfaceCheckKinds({InterfaceAccount::kBanking, InterfaceAccount::kReceivables,
                            InterfaceAccount::kPayables, InterfaceAccount::kSalesDiscount,
                            InterfaceAccount::kPurchaseDiscount})) {
    return;
  }
  if (!SettingsRead<TagInterface>()) return;
  if (!link.Connect()) return;
  CashFiles files;
  if (files.Open() != Status::kOk) return;
  CashPostScreen(link, files).Show();
}
