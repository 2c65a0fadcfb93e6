#include "base/include/account_fields.h"
#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/bill_code.h"
#include "layouts/RSEditBillCode.h"
#include "layouts/RSEditPOCode.h"
#include "messages/codes.h"
#include "messages/common.h"
#include "messages/ledger.h"

namespace {

using namespace layouts::RSEditBillCode;
namespace purchasing = layouts::RSEditPOCode;

// One body serves both layouts; the purchasing codes have no commission.
static_assert(kDescription == purchasing::kDescription && kAccount == purchasing::kAccount &&
              kAccountName == purchasing::kAccountName && kTaxable == purchasing::kTaxable &&
              kDiscount == purchasing::kDiscount && kAmount == purchasing::kAmount);

struct CodeKind {
  std::string_view layout;
  FileNo file;
  CommandId command;
  bool earnsCommission;
};

constexpr CodeKind kBilling{kLayoutName, FileNo::kBillingCodes, CommandId::kBillingCodes, true};
constexpr CodeKind kPurchasing{purchasing::kLayoutName, FileNo::kPurchasingCodes,
                               CommandId::kPurchasingCodes, false};

MasterScreenSetup SetupOf(const CodeKind& kind) {
  return {.layout = kind.layout,
          .code = kCode,
          .file = kind.file,
          .command = kind.command,
          .codeIsBlank = Msg::kCodeIsBlank,
          .askDelete = Msg::kAskDeleteCode};
}

class BillCodeScreen : public MasterScreen<TagBillCode> {
 public:
  BillCodeScreen(const CodeKind& kind, OptionalCaller<TagBillCode> caller)
      : MasterScreen(SetupOf(kind), caller), kind_(kind) {
    form_.Bind(kCode, record_.code);
    form_.Bind(kDescription, record_.description);
    form_.Bind(kAccount, record_.account);
    form_.Bind(kTaxable, record_.taxable);
    form_.Bind(kDiscount, record_.discountable);
    if (kind.earnsCommission) form_.Bind(kCommissionable, record_.commissionable);
    form_.Bind(kAmount, record_.amount);
    accountFields_.Add(kAccount, kAccountName, [](const TagAccount& account) {
      return AcctTakesEntries(account, Msg::kDifferenceAsCodeAccount);
    });
    form_.keys().Bind(Key::kF5, [this] {
      if (accountFields_.HasCursor()) return accountFields_.LookUp();
      return ShowChosen(LookupBillPurchCode(form_.Text(kCode), file_));
    });
  }

 private:
  bool Prepare() override { return FileOpenList(accounts_) == Status::kOk; }

  TagBillCode NewRecord() override {
    TagBillCode code;
    code.taxable = true;
    code.discountable = false;
    code.commissionable = false;
    return code;
  }

  void ShowRecord() override {
    form_.Show();
    accountFields_.ShowNames();
  }

  Hook CheckRecord() override {
    if (record_.account.blank()) return RefuseAt(form_, kAccount, Msg::kAccountNotFound);
    if (accountFields_.Check(kAccount) != Hook::kContinue) return form_.GoTo(kAccount);
    if (!kind_.earnsCommission) record_.commissionable = false;
    return Hook::kContinue;
  }

  const CodeKind& kind_;
  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  AccountFields accountFields_{form_, accounts_};
};

}  // namespace

EditResult EditBillCode() { return BillCodeScreen(kBilling, std::nullopt).Run(); }
EditResult EditBillCode(EditCaller<TagBillCode>& caller) {
  return BillCodeScreen(kBilling, caller).Run();
}

EditResult EditPOCode() { return BillCodeScreen(kPurchasing, std::nullopt).Run(); }
EditResult EditPOCode(EditCaller<TagBillCode>& caller) {
  return BillCodeScreen(kPurchasing, caller).Run();
}
