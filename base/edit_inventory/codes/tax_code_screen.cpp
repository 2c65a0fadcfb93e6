#include <algorithm>

#include "base/edit_inventory/codes/period_history.h"
#include "base/include/account_fields.h"
#include "base/include/app_state.h"
#include "base/include/code_screens.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/records/tax_table.h"
#include "base/include/settings.h"
#include "layouts/RSEditPTaxHistory.h"
#include "layouts/RSEditSTaxHistory.h"
#include "layouts/RSEditTaxCode.h"
#include "messages/code_screens.h"
#include "messages/codes.h"
#include "messages/ledger.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSEditTaxCode;

constexpr int kRateDecimals = 3;

MasterScreenSetup Setup() {
  return {.layout = kLayoutName,
          .code = kCode,
          .file = FileNo::kTaxCodes,
          .command = CommandId::kTaxCodes,
          .codeIsBlank = Msg::kTaxCodeIsBlank,
          .askDelete = Msg::kAskDeleteTaxCode,
          .keys = kKeyLookUp | kKeyDelete | kKeyAdd,
          .extraKeys = AppGetState().inTransactionCommand ? LineListId{} : Lines::kTaxCodeKeys};
}

enum class TaxSide { kSales, kPurchases };

// The tax code is the file's current record.
bool EditTaxHistory(DataFile<TagTaxTable>& file, TaxSide side, TagTaxTable tax,
                    const TagPeriods& periods) {
  const bool sales = side == TaxSide::kSales;
  return EditPeriodHistory({.layout = sales ? layouts::RSEditSTaxHistory::kLayoutName
                                            : layouts::RSEditPTaxHistory::kLayoutName,
                            .code = tax.code,
                            .name = tax.description,
                            .left = sales ? tax.taxableSales : tax.taxablePurchases,
                            .right = sales ? tax.salesTax : tax.purchaseTax,
                            .save = [&] { return file.Update(tax); }},
                           periods);
}

class TaxCodeScreen : public MasterScreen<TagTaxTable> {
 public:
  explicit TaxCodeScreen(OptionalCaller<TagTaxTable> caller) : MasterScreen(Setup(), caller) {
    form_.Bind(kCode, record_.code);
    form_.Bind(kDescription, record_.description);
    form_.Bind(kTaxFreight, record_.taxFreight);
    for (int row = 0; row < kSalesRows; ++row) {
      BindComponent(SalesRow(row), record_.salesComponents[row]);
      form_.OnExit(kSalesRate[row], [this] { return TotalRates(); });
    }
    form_.Bind(kTotalRate, record_.salesRate);
    BindComponent(kPurchaseRow, record_.purchaseComponent);
    BindKeys();
  }

 private:
  // The fields of one row: its account, the account's name and the rate.
  struct Row {
    int account;
    int name;
    int rate;
  };
  static constexpr int kSalesRows = std::extent_v<decltype(TagTaxTable::salesComponents)>;
  static_assert(std::size(kSalesAccount) == kSalesRows);
  static constexpr Row kPurchaseRow{kPurchaseAccount, kPurchaseAccountName, kPurchaseRate};

  static Row SalesRow(int row) {
    return {kSalesAccount[row], kSalesAccountName[row], kSalesRate[row]};
  }

  void BindComponent(const Row& row, TaxComponent& component) {
    form_.Bind(row.account, component.account);
    form_.Bind(row.rate, component.rate);
    accountFields_.Add(row.account, row.name);
  }

  void BindKeys() {
    KeyBar& keys = form_.keys();
    keys.Bind(Key::kF5, [this] {
      if (form_.field() != kCode) return accountFields_.LookUp();
      return ShowChosen(LookupTaxTable(form_.Text(kCode), file_));
    });
    if (hasCaller()) keys.Bind(Key::kF6, {});
    if (AppGetState().inTransactionCommand) return;

    keys.Bind(Key::kF8, [this] { return accountFields_.Edit(); });
    keys.Bind(Key::kShiftF3, [this] { return OpenHistory(TaxSide::kSales); });
    keys.Bind(Key::kShiftF4, [this] { return OpenHistory(TaxSide::kPurchases); });
  }

  bool Prepare() override {
    if (!SettingsRead<TagInterface>()) return false;
    const auto periods = SettingsRead<TagPeriods>();
    periods_ = *periods;
    return periods && FileOpenList(accounts_) == Status::kOk;
  }

  void ShowRecord() override {
    form_.Show();
    for (int row = 0; row < kSalesRows; ++row) BlankUnusedRate(SalesRow(row));
    BlankUnusedRate(kPurchaseRow);
    accountFields_.ShowNames(AccountFields::IfMissing::kReport);
  }

  void BlankUnusedRate(const Row& row) {
    if (form_.IsBlank(row.account)) form_.SetText(row.rate, "");
  }

  Hook TotalRates() {
    double total = 0;
    for (int row = 0; row < kSalesRows; ++row) {
      const int field = kSalesRate[row];
      total += form_.Number(field);
      if (ZqFxNumIsZero(form_.Number(field), kRateDecimals)) form_.SetText(field, "");
    }
    form_.SetNumber(kTotalRate, total);
    return Hook::kContinue;
  }

  Hook CheckRecord() override {
    for (int row = 0; row < kSalesRows; ++row) {
      if (!IsValid(record_.salesComponents[row])) return form_.GoTo(kSalesAccount[row]);
    }
    const auto isUnused = [](const TaxComponent& component) { return component.account.blank(); };
    if (std::ranges::all_of(record_.salesComponents, isUnused)) {
      return RefuseAt(form_, kSalesAccount[0], Msg::kTaxAccountsMissing);
    }
    if (!IsValid(record_.purchaseComponent)) return form_.GoTo(kPurchaseAccount);
    if (isUnused(record_.purchaseComponent)) {
      return RefuseAt(form_, kPurchaseAccount, Msg::kTaxAccountsMissing);
    }

    TotalRates();
    record_.salesRate = static_cast<float>(form_.Number(kTotalRate));
    record_.purchaseRate = record_.purchaseComponent.rate;
    return Hook::kContinue;
  }

  // Says what is wrong with a component that is not.
  bool IsValid(const TaxComponent& component) {
    if (component.account.blank()) {
      const bool hasRate = !ZqFxNumIsZero(component.rate, kRateDecimals);
      if (hasRate) MsgShow(Msg::kAccountIsBlank);
      return !hasRate;
    }
    const auto account = accountFields_.Require(component.account);
    return account && AcctTakesEntries(*account, Msg::kDifferenceAsTaxAccount);
  }

  Hook OpenHistory(TaxSide side) {
    return SaveAndOpen([=, this] { return EditTaxHistory(file_, side, record_, periods_); });
  }

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  AccountFields accountFields_{form_, accounts_};
  TagPeriods periods_;
};

}  // namespace

EditResult EditTaxCode() { return TaxCodeScreen(std::nullopt).Run(); }
EditResult EditTaxCode(EditCaller<TagTaxTable>& caller) { return TaxCodeScreen(caller).Run(); }
