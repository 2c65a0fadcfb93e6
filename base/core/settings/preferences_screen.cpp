#include <fmt/core.h>

#include "base/core/security/password_entry.h"
#include "base/core/settings/ledger_options_page.h"
#include "base/core/settings/save_settings.h"
#include "base/include/app_state.h"
#include "base/include/company_screens.h"
#include "base/include/product_stock.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/screen.h"
#include "base/include/shell.h"
#include "base/include/users.h"
#include "messages/company.h"
#include "messages/security.h"

namespace {

// The numbers between the folders and the credit fields are LedgerOptionsPage's.
enum Field {
  kAcceleratedAccess = 1,
  kAskStation,
  kCustomerHistory,
  kVendorHistory,
  kProductHistory,
  kUserAccessRights,
  kPostLedgerOnline,
  kUpdatePayables,
  kPostCashOnline,
  kGenericStub,
  kCheckOrder,
  kInvoiceOrder,
  kCheckType,
  kDepositType,
  kCosting,
  kPriceAtTransfer,
  kBackOrders,
  kSalespeople,
  kSalesAnalysis,
  kServiceInvoices,
  kPayrollFolder,
  kPointOfSaleFolder,
  kOrderEntryFolder,
  kJobCostingFolder,
  kVerifyCredit = 34,
  kVerifyOverdue,
  kOverride,
  kOverridePassword,
  kConfirmation,
};

constexpr std::pair<Field, YesNo TagSystemPref::*> kSwitches[] = {
    {kAcceleratedAccess, &TagSystemPref::acceleratedFileAccess},
    {kAskStation, &TagSystemPref::askStationAndDate},
    {kCustomerHistory, &TagSystemPref::trackCustomerHistory},
    {kVendorHistory, &TagSystemPref::trackVendorHistory},
    {kProductHistory, &TagSystemPref::trackProductHistory},
    {kUserAccessRights, &TagSystemPref::userAccessRights},
    {kPostLedgerOnline, &TagSystemPref::postLedgerOnline},
    {kUpdatePayables, &TagSystemPref::updatePayablesFromPurchasing},
    {kPostCashOnline, &TagSystemPref::postCashOnline},
    {kGenericStub, &TagSystemPref::genericCheckStub},
    {kPriceAtTransfer, &TagSystemPref::updatePriceAtTransfer},
    {kBackOrders, &TagSystemPref::trackBackOrders},
    {kSalespeople, &TagSystemPref::trackSalespeople},
    {kSalesAnalysis, &TagSystemPref::trackSalesAnalysis},
    {kServiceInvoices, &TagSystemPref::serviceInvoiceEntry},
    {kOverride, &TagSystemPref::allowCreditOverride},
};

struct SiblingFolder {
  Field field;
  SiblingSlot slot;
  std::string_view program;
};
constexpr SiblingFolder kFolders[] = {
    {kPayrollFolder, SiblingSlot::kPayroll, "payroll"},
    {kPointOfSaleFolder, SiblingSlot::kPointOfSale, "point-of-sale"},
    {kOrderEntryFolder, SiblingSlot::kOrderEntry, "order-entry"},
    {kJobCostingFolder, SiblingSlot::kJobCosting, "job-costing"},
};

bool AskToContinue(std::string_view layout) {
  constexpr int kContinue = 1;
  return Window(layout).AskButtons({"Continue", "Exit"}) == kContinue;
}

// Nothing, after the error box, when that cannot be told.
std::optional<bool> ProductHistoryExists() {
  RawDataFile history(FileNo::kProductActivity);
  const Outcome opened = history.Open();
  if (opened.status() == Status::kFileNotFound) return false;
  if (!Succeeded(opened)) return std::nullopt;

  const auto count = history.Count();
  if (!Succeeded(count)) return std::nullopt;
  return *count > 0;
}

class PreferencesScreen {
 public:
  PreferencesScreen();

  void Run();

 private:
  using Check = Hook (PreferencesScreen::*)();

  void BindFields();
  Hook Load();
  Hook LeaveOverride();
  void ProtectOverridePassword();
  Hook Save();

  // Each gives Hook::kContinue when the preferences may be saved.
  Hook CheckFolders();
  Hook CheckControllerPassword();
  Hook ConfirmCosting();
  Hook ConfirmAcceleratedAccess();
  Hook ChangeProductHistory();
  Hook CheckSuspenseAccount();
  Hook CheckOverridePassword();

  SettingsFile general_;
  Window window_{"RSEDITSYSTEMPREF"};
  Form form_{window_};
  TagSystemPref preferences_;
  TagSystemPref before_;
  TagTransInfo counters_;
  bool hasSuspenseAccount_ = false;
  LedgerOptionsPage ledgers_{form_, preferences_, counters_};
  PasswordEntry overridePassword_{form_, kOverridePassword, kConfirmation};
};

PreferencesScreen::PreferencesScreen() {
  BindFields();
  form_.onStart = [this] { return Load(); };
  form_.OnExit(kUserAccessRights, [this] { return CheckControllerPassword(); });
  form_.OnExit(kUpdatePayables, [this] {
    return form_.lastKey() == Key::kF10 ? Hook::kContinue : CheckSuspenseAccount();
  });
  form_.OnChoose(kOverride, [this] {
    if (form_.IsYes(kOverride)) ProtectOverridePassword();
  });
  form_.OnExit(kOverride, [this] { return LeaveOverride(); });
  form_.OnExit(kConfirmation, [this] {
    const Key key = form_.lastKey();
    return key == Key::kF10 || IsBackwardKey(key) ? Hook::kContinue : CheckOverridePassword();
  });
  ConfirmExitOnEscape(form_);

  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Save(); });
}

void PreferencesScreen::BindFields() {
  TagSystemPref& record = preferences_;
  for (const auto& [field, option] : kSwitches) form_.Bind(field, record.*option);
  form_.BindChoice(kCheckOrder, record.checkPrintOrder,
                   {CheckPrintOrder::kTransactionNumber, CheckPrintOrder::kCode});
  form_.BindChoice(kInvoiceOrder, record.cashInvoiceOrder,
                   {CashInvoiceOrder::kInvoiceNumber, CashInvoiceOrder::kDueDate});
  form_.BindChoice(kCheckType, record.defaultCheckType,
                   {DefaultCheckType::kManual, DefaultCheckType::kComputer});
  form_.BindChoice(kDepositType, record.defaultDepositType,
                   {DefaultDepositType::kCash, DefaultDepositType::kCheck});
  form_.BindChoice(
      kCosting, record.costingMethod,
      {CostingMethod::kAverage, CostingMethod::kStandard, CostingMethod::kLastPurchasePrice});
  const auto verifications = {CreditVerification::kNo, CreditVerification::kWarn,
                              CreditVerification::kEnforce};
  form_.BindChoice(kVerifyCredit, record.verifyAvailableCredit, verifications);
  form_.BindChoice(kVerifyOverdue, record.verifyOverdueBalances, verifications);

  for (const SiblingFolder& folder : kFolders) {
    auto& path = record.siblingFolders[folder.slot];
    form_.Bind(
        folder.field, [&, this] { form_.SetText(folder.field, path); },
        [&, this] { path.SetUnpadded(form_.Text(folder.field)); });
    form_.SetChooser(folder.field,
                     fmt::format("Where is the {} program installed?", folder.program),
                     AppGetState().programFolder);
  }
}

void PreferencesScreen::Run() {
  if (FileOpenList(general_) == Status::kOk) ZqFxFormRun(form_);
}

Hook PreferencesScreen::Load() {
  const auto preferences = SettingsRead<TagSystemPref>(general_);
  if (!preferences) return Hook::kEndForm;
  // Locked, so that no other station takes a number while the last used ones are on show.
  const auto counters = SettingsRead<TagTransInfo>(general_, Lock::kMultiple);
  if (!counters) return Hook::kEndForm;
  const auto interface = SettingsRead<TagInterface>(general_, Lock::kMultiple);
  if (!interface) return Hook::kEndForm;

  before_ = preferences_ = *preferences;
  counters_ = *counters;
  hasSuspenseAccount_ = !interface->accounts[InterfaceAccount::kPurchasingSuspense].blank();
  form_.Show();
  ledgers_.Show(PostingLedger::kGeneral);
  overridePassword_.Show(preferences_.creditOverridePassword);
  ProtectOverridePassword();
  return Hook::kContinue;
}

Hook PreferencesScreen::LeaveOverride() {
  if (!form_.IsYes(kOverride) && !overridePassword_.Confirm()) return Hook::kRefuse;
  ProtectOverridePassword();
  return Hook::kContinue;
}

void PreferencesScreen::ProtectOverridePassword() {
  form_.Protect({kOverridePassword, kConfirmation}, !form_.IsYes(kOverride));
}

Hook PreferencesScreen::Save() {
  form_.Collect();
  ledgers_.Collect();
  for (const Check check :
       {&PreferencesScreen::CheckFolders, &PreferencesScreen::CheckControllerPassword,
        &PreferencesScreen::ConfirmCosting, &PreferencesScreen::ConfirmAcceleratedAccess,
        &PreferencesScreen::ChangeProductHistory, &PreferencesScreen::CheckSuspenseAccount,
        &PreferencesScreen::CheckOverridePassword}) {
    if (const Hook result = (this->*check)(); result != Hook::kContinue) return result;
  }
  preferences_.creditOverridePassword = overridePassword_.Value();
  if (const auto failure = SettingsReplace(general_, preferences_, counters_)) return *failure;

  // Whoever switches security on has not logged in, and must not be locked out by it.
  if (!preferences_.userAccessRights || !before_.userAccessRights) {
    AppGetState().userLevel = UserLevel::kUnrestricted;
  }
  ModulesMenuEnable();
  return Hook::kEndForm;
}

Hook PreferencesScreen::CheckFolders() {
  for (const SiblingFolder& folder : kFolders) {
    const size_t room = preferences_.siblingFolders[folder.slot].kLength;
    if (form_.Text(folder.field).size() <= room) continue;
    ZqFxMsgBoxText(fmt::format(
        "The path of the {} program is too long. Choose a folder of at most {} characters.",
        folder.program, room));
    return form_.GoTo(folder.field);
  }
  return Hook::kContinue;
}

Hook PreferencesScreen::CheckControllerPassword() {
  if (!form_.IsYes(kUserAccessRights)) return Hook::kContinue;
  if (UserLoadPasswords() != Status::kOk) return form_.GoTo(kUserAccessRights);
  if (PasswordIsSet(UserGetPasswordEntry(kControllerPasswordSlot))) return Hook::kContinue;

  ZqFxMsgBoxText("You must assign a controller password before activating the security feature.");
  return form_.GoTo(kUserAccessRights);
}

Hook PreferencesScreen::ConfirmCosting() {
  const bool changed = preferences_.costingMethod != before_.costingMethod;
  return !changed || MsgConfirm(Msg::kAskChangeCostingMethod) ? Hook::kContinue : Hook::kRefuse;
}

Hook PreferencesScreen::ConfirmAcceleratedAccess() {
  const bool switchedOn = preferences_.acceleratedFileAccess && !before_.acceleratedFileAccess;
  return !switchedOn || MsgConfirm(Msg::kAskAcceleratedAccess, {}) ? Hook::kContinue
                                                                   : Hook::kRefuse;
}

Hook PreferencesScreen::ChangeProductHistory() {
  const bool tracked = static_cast<bool>(preferences_.trackProductHistory);
  if (tracked == static_cast<bool>(before_.trackProductHistory)) return Hook::kContinue;
  if (!tracked) {
    return AskToContinue("RSASKPRODTRANSOFF") ? Hook::kContinue : form_.GoTo(kProductHistory);
  }

  const auto oldHistory = ProductHistoryExists();
  if (!oldHistory || (*oldHistory && !AskToContinue("RSASKPRODTRANSEXIST"))) {
    return form_.GoTo(kProductHistory);
  }
  const bool ready = AskToContinue("RSASKPRODTRANSCONVERT") && ProdRecalcPostedOnHand();
  return ready ? Hook::kContinue : Hook::kRefuse;
}

Hook PreferencesScreen::CheckSuspenseAccount() {
  if (form_.IsYes(kUpdatePayables) || hasSuspenseAccount_) return Hook::kContinue;
  return RefuseAt(form_, kUpdatePayables, Msg::kSuspenseAccountNotSet);
}

Hook PreferencesScreen::CheckOverridePassword() {
  if (form_.IsYes(kOverride) && overridePassword_.blank()) {
    return RefuseAt(form_, kOverridePassword, Msg::kOverridePasswordIsBlank);
  }
  return overridePassword_.Confirm() ? Hook::kContinue : form_.GoTo(kConfirmation);
}

}  // namespace

void SystemPrefsEdit() {
  if (UserMayRunCommand(CommandId::kSystemPreferences)) PreferencesScreen().Run();
}
