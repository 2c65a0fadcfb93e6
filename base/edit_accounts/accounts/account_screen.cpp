#include "base/edit_accounts/accounts/account_sub_screens.h"
#include "base/include/account_screens.h"
#include "base/include/app_state.h"
#include "base/include/arg_string.h"
#include "base/include/auto_lookup.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "layouts/RSEditAccount.h"
#include "messages/account_screens.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSEditAccount;

bool OffersSubScreens() { return !AppGetState().inTransactionCommand; }

MasterScreenSetup Setup() {
  return {.layout = kLayoutName,
          .code = kNumber,
          .file = FileNo::kAccounts,
          .command = CommandId::kAccounts,
          .codeIsBlank = Msg::kAccountIsBlank,
          .askDelete = Msg::kAskDeleteRecord,
          .extraKeys = OffersSubScreens() ? Lines::kAccountKeys : LineListId{}};
}

bool HasAmounts(const TagAccount& account) {
  return AcctHasBalance(account) != AccountBalance::kNone || AcctHasHistory(account);
}

class AccountScreen : public MasterScreen<TagAccount> {
 public:
  explicit AccountScreen(OptionalCaller<TagAccount> caller) : MasterScreen(Setup(), caller) {
    BindFields();
    form_.SetAutoFill(kNumber, &numbers_);
    form_.SetAutoFill(kParent, &numbers_);
    form_.OnChoose(kType, [this] { FollowKind(); });
    form_.OnExit(kType, [this] { return CheckKind(); });
    form_.OnExit(kLevel, [this] { return FollowLevel(); });
    form_.OnExit(kParent, [this] { return CheckParent(); });
    BindKeys();
  }

 private:
  void BindFields();
  void BindKeys();
  TagAccount NewRecord() override { return AcctRecordInit(); }
  void ShowRecord() override;
  Hook CheckRecord() override;
  Hook CheckDelete() override {
    return AcctMayBeDeleted(file_, stored()) ? Hook::kContinue : Hook::kRefuse;
  }

  void FollowKind();
  Hook CheckKind();
  Hook FollowLevel();
  Hook CheckParent();
  Hook CheckPlaceInTree();
  std::optional<TagAccount> ReadParent();
  void JoinGroupOf(const TagAccount& parent);
  Hook LookUp();

  void BindAfterSave(Key key, HookFn work);
  Hook EditCounters();
  Hook AfterSubScreen(bool finished) { return finished ? Hook::kStartOver : Reload(); }

  char TypedLevel() const { return form_.IsBlank(kLevel) ? ' ' : form_.Text(kLevel).front(); }
  bool GeneralIsChosen() const { return form_.ChoiceCode(kType) == "G"; }

  AutoLookupAccount numbers_{file_};
};

void AccountScreen::BindFields() {
  form_.Bind(kNumber, record_.number);
  form_.Bind(kName, record_.name);
  form_.Bind(kParent, record_.parent);
  form_.Bind(kConsolidationAccount, record_.consolidationAccount);
  form_.Bind(kBalance, record_.currentBalance);
  form_.BindChoice(kType, record_.kind, {AccountKind::kGeneral, AccountKind::kDetail});
  form_.BindChoice(kGroup, record_.group,
                   {AccountGroup::kAsset, AccountGroup::kLiability, AccountGroup::kCapital,
                    AccountGroup::kRevenue, AccountGroup::kExpense, AccountGroup::kOtherCredit,
                    AccountGroup::kOtherDebit});
  form_.BindChoice(kCashFlowGroup, record_.cashFlowGroup,
                   {CashFlowGroup::kOperating, CashFlowGroup::kInvesting, CashFlowGroup::kFinancial,
                    CashFlowGroup::kCash, CashFlowGroup::kNone});
  form_.Bind(
      kLevel,
      [this] {
        form_.SetText(kLevel, {&record_.level, record_.level != 0 ? 1u : 0u});
      },
      [this] { record_.level = TypedLevel(); });
  form_.Bind(
      kReconcilableBankAccount,
      [this] { form_.SetYes(kReconcilableBankAccount, static_cast<bool>(record_.bank)); },
      [this] {
        const bool bank = form_.IsYes(kReconcilableBankAccount);
        if (bank && !record_.bank) record_.nextCheckNumber = record_.nextDepositNumber = 1;
        record_.bank = bank;
      });
}

void AccountScreen::BindKeys() {
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  if (hasCaller()) return form_.keys().Bind(Key::kF6, {});
  if (!OffersSubScreens()) return;

  BindAfterSave(Key::kShiftF3,
                [this] { return AfterSubScreen(EditAcctHist(file_, record_.number)); });
  BindAfterSave(Key::kShiftF5, [this] { return EditCounters(); });
  BindAfterSave(Key::kF7, [this] { return AfterSubScreen(EditAcctBal(file_, record_)); });
  BindAfterSave(Key::kShiftF7, [] { return Hook::kContinue; });
}

void AccountScreen::ShowRecord() {
  if (record_.cashFlowGroup == CashFlowGroup{}) record_.cashFlowGroup = CashFlowGroup::kNone;
  form_.Show();

  // Moving or retyping an account that has amounts, entries still to post or sub-accounts would
  // falsify the totals above it.
  const bool isDifference = !isNew() && AcctIsDifference(record_.number);
  const bool fixed = isDifference || (!isNew() && (HasAmounts(record_) ||
                                                   AcctHasSubAccounts(file_, record_.number) ||
                                                   AcctHasEntriesWaiting(record_.number)));
  form_.Protect({kType, kLevel, kParent}, fixed);
  form_.Protect(kGroup, fixed || (!isNew() && record_.level != TagAccount::kTopLevel));
  form_.Protect({kConsolidationAccount, kReconcilableBankAccount, kCashFlowGroup},
                isDifference || GeneralIsChosen());
}

void AccountScreen::FollowKind() {
  form_.Protect({kConsolidationAccount, kReconcilableBankAccount, kCashFlowGroup},
                GeneralIsChosen());
}

Hook AccountScreen::CheckKind() {
  FollowKind();
  if (!GeneralIsChosen()) return Hook::kContinue;
  if (form_.IsYes(kReconcilableBankAccount)) return Refuse(Msg::kGeneralCannotBeBank);
  if (form_.Choice(kCashFlowGroup) != static_cast<int>(CashFlowGroup::kNone)) {
    return Refuse(Msg::kGeneralCannotHaveCashFlow);
  }
  return Hook::kContinue;
}

Hook AccountScreen::FollowLevel() {
  const bool top = TypedLevel() == TagAccount::kTopLevel;
  form_.Protect(kParent, top);
  form_.Protect(kGroup, !top);
  if (top) form_.SetText(kParent, "");
  return Hook::kContinue;
}

// A parent must exist and take sub-accounts; the account then joins its group.
Hook AccountScreen::CheckParent() {
  if (form_.IsBlank(kParent)) return Hook::kContinue;
  const auto parent = ReadParent();
  if (!parent) return Hook::kRefuse;

  JoinGroupOf(*parent);
  return Hook::kContinue;
}

std::optional<TagAccount> AccountScreen::ReadParent() {
  const auto parent = file_.Peek(form_.Text(kParent));
  if (parent.failed()) {
    MsgFileError(parent.error());
  } else if (parent.missing()) {
    MsgShow(Msg::kAccountNotFound);
  } else if (parent->kind != AccountKind::kGeneral) {
    MsgShow(Msg::kAccountIsDetail);
  } else {
    return *parent;
  }
  return std::nullopt;
}

void AccountScreen::JoinGroupOf(const TagAccount& parent) {
  // An account that cannot move keeps its group, which gives its amounts their sign.
  if (form_.IsProtected(kParent)) return;
  record_.group = parent.group;
  record_.groupName = parent.groupName;
  form_.SetChoice(kGroup, static_cast<int>(parent.group));
}

Hook AccountScreen::CheckRecord() {
  if (record_.parent == record_.number) return RefuseAt(form_, kParent, Msg::kAccountIsOwnParent);
  if (record_.level != TagAccount::kTopLevel) return CheckPlaceInTree();

  record_.parent = "";
  record_.groupName = AcctTypeName(record_.group);
  return Hook::kContinue;
}

Hook AccountScreen::CheckPlaceInTree() {
  if (record_.parent.blank()) return RefuseAt(form_, kParent, Msg::kAccountIsBlank);
  const auto parent = ReadParent();
  if (!parent) return form_.GoTo(kParent);

  if (record_.level != parent->level + 1) {
    return RefuseAt(form_, kLevel, Msg::kLevelMustFollowParent);
  }
  if (record_.level == TagAccount::kDeepestLevel && record_.kind == AccountKind::kGeneral) {
    return RefuseAt(form_, kLevel, Msg::kGeneralAtLowestLevel);
  }
  JoinGroupOf(*parent);
  return Hook::kContinue;
}

Hook AccountScreen::LookUp() {
  const int field = form_.field();
  if (field == kNumber) return ShowChosen(LookupAccount(form_.Text(kNumber), file_));
  // The other fields cannot hold an account's number.
  if (field != kName && field != kParent && field != kConsolidationAccount) return Hook::kRefuse;

  if (LookupIntoField(form_, LookupAccount, file_) != Hook::kValueSet) return Hook::kRefuse;
  return CheckParent() == Hook::kContinue ? Hook::kValueSet : Hook::kRefuse;
}

void AccountScreen::BindAfterSave(Key key, HookFn work) {
  form_.keys().Bind(key, [this, work = std::move(work)] {
    const Hook saved = Save();
    return saved == Hook::kContinue ? work() : saved;
  });
}

Hook AccountScreen::EditCounters() {
  if (!record_.bank) return Refuse(Msg::kAccountIsNotBank);
  if (record_.kind == AccountKind::kGeneral) return Refuse(Msg::kGeneralCannotBeBank);
  EditAcctBank(file_, record_);
  return Reload();
}

std::optional<MessageId> FindDependant(AccountFile& accounts, const TagAccount& account) {
  const std::string_view number = account.number;
  if (HasAmounts(account)) return Msg::kAccountHasAmounts;
  if (AcctHasSubAccounts(accounts, number)) return Msg::kAccountHasSubAccounts;
  if (AcctUsedByCustVend(number, FileNo::kCustomers)) return Msg::kAccountUsedByCustomer;
  if (AcctUsedByCustVend(number, FileNo::kVendors)) return Msg::kAccountUsedByVendor;
  if (AcctUsedByVendorKey(number)) return Msg::kAccountUsedForVendorExpense;
  if (AcctUsedByPurchaseOrder(number)) return Msg::kAccountUsedByPurchaseOrder;
  return std::nullopt;
}

}  // namespace

EditResult EditAccount() { return AccountScreen(std::nullopt).Run(); }
EditResult EditAccount(EditCaller<TagAccount>& caller) { return AccountScreen(caller).Run(); }

void EditAccountFromArgs(std::string_view arguments) {
  if (ZqFxStrIsBlank(arguments)) {
    EditAccount();
    return;
  }
  DataFile<TagAccount> accounts(FileNo::kAccounts);
  if (FileOpenList(accounts) != Status::kOk) return;

  EditCaller<TagAccount> caller;
  CArgString(arguments).ParseCode(caller.record.number);
  const auto account = accounts.Find(caller.record.number);
  if (!Succeeded(account)) return;
  caller.record = *account;
  EditAccount(caller);
}

bool AcctMayBeDeleted(AccountFile& accounts, const TagAccount& account) {
  if (const auto refusal = FindDependant(accounts, account)) {
    MsgShow(*refusal);
    return false;
  }
  return !AcctCheckInUse(account.number) && !AcctKeptByWork(account.number);
}
