#include "base/edit_accounts/accounts/account_sub_screens.h"
#include "base/include/interface_accounts.h"
#include "base/include/ledger_posting.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/screen.h"
#include "base/include/setup_steps.h"
#include "layouts/RSEditAcctBal.h"
#include "messages/ledger.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSEditAcctBal;

std::optional<MessageId> WhyNoSetupBalance(const TagAccount& account) {
  if (account.kind == AccountKind::kGeneral) return Msg::kNoBalanceForGeneral;
  if (InterfaceIsControlAccount(account.number) ||
      AcctUsedByCustVend(account.number, FileNo::kCustomers) ||
      AcctUsedByCustVend(account.number, FileNo::kVendors)) {
    return Msg::kNoBalanceForControl;
  }
  if (AcctIsDifference(account.number)) return Msg::kNoBalanceForDifference;
  return std::nullopt;
}

class BalanceScreen {
 public:
  BalanceScreen(AccountFile& accounts, const TagAccount& account, Date date, PeriodSlot slot)
      : accounts_(accounts), account_(account), date_(date), slot_(slot) {
    form_.SetDate(kSetUpDate, date);
    form_.SetText(kAccount, account.number);
    form_.SetText(kName, account.name);
    form_.SetNumber(kBalance, 0);
    KeyBarSetup(form_.keys());
    form_.keys().Enable(Key::kF4, false);
    form_.keys().Bind(Key::kF10, [this] {
      const double amount = form_.Number(kBalance);
      posted_ = !ZqFxNumIsZero(amount) && Post(amount);
      return Hook::kEndForm;
    });
  }

  bool Run() {
    if (FileOpenList(journals_, lines_, headers_) == Status::kOk) ZqFxFormRun(form_);
    return posted_;
  }

 private:
  bool Post(double amount) {
    RecMgrTransaction transaction;
    const auto entry = JournalNextNumber(Numbering::kTake, journals_, headers_, kSetupJournal);
    if (!entry) return false;

    const SetupBalance balance{.entry = *entry,
                               .lineDescription = kAccountSetupDescription,
                               .date = date_,
                               .amount = amount};
    const Side side = AcctNormalSide(account_.group);
    const bool posted =
        PostSetupBalanceTran(headers_, lines_, balance, account_) &&
        AcctPostAmount(accounts_, account_.number, side, slot_, amount) == Status::kOk &&
        AcctPostAmount(accounts_, kDifferenceAccount, Opposite(side), slot_, amount) == Status::kOk;
    if (posted) transaction.Commit();
    return posted;
  }

  AccountFile& accounts_;
  DataFile<TagJournalCode> journals_{FileNo::kJournals};
  DataFile<TagGLTranLine> lines_{FileNo::kGLTranLines};
  DataFile<TagGLTranHdr> headers_{FileNo::kGLTranHeaders};
  Window window_{kLayoutName};
  Form form_{window_};
  const TagAccount& account_;
  const Date date_;
  const PeriodSlot slot_;
  bool posted_ = false;
};

}  // namespace

bool EditAcctBal(AccountFile& accounts, const TagAccount& account) {
  const Date date = ZqFxDateCurrent();
  const TagPeriodBlock block = PeriodOfDate(kCheckForEntry, date);
  if (!block) return false;
  if (const auto refusal = WhyNoSetupBalance(account)) {
    MsgShow(*refusal);
    return false;
  }

  // The lock lets only one station at a time set up a balance.
  if (!AcctEnsureDifference(accounts, Lock::kMultiple)) return false;
  const bool agreed = ZqFxNumIsZero(account.currentBalance) ||
                      MsgConfirm(Msg::kAskAccountHasBalance, kContinueCancel);
  const PeriodSlot slot{block.period.index, block.period.nextYear};
  const bool posted = agreed && BalanceScreen(accounts, account, date, slot).Run();
  accounts.Unlock();
  return posted;
}
