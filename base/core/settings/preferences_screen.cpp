#include <fmt/core.h>

#include "base/core/security/password_entry.h"
#include "base/core/settings/ledger_options_page.h"
#include "base/include/app_state.h"
#include "base/include/company_screens.h"
#include "base/include/product_stock.h"
#include "base/include/records/interface_accounts.h"
#include "base/include/screen.h"
#include "base/include/settings_replace.h"
#include "base/include/shell.h"
#include "base/include/users.h"
#include "layouts/RSASKPRODTRANSCONVERT.h"
#include "layouts/RSASKPRODTRANSEXIST.h"
#include "layouts/RSASKPRODTRANSOFF.h"
#include "layouts/RSEDITSYSTEMPREF.h"
#include "messages/company.h"
#include "messages/security.h"

namespace {

using namespace layouts::RSEDITSYSTEMPREF;

// The numbers between the folders and the credit fields are LedgerOptionsPage's.

constexpr std::pair<int, YesNo TagSystemPref::*> kSwitches[] = {
    {kAcceleratedFileAccess, &TagSystemPref::acceleratedFileAccess},
    {kAskForStationIdAndDateAtStartUp, &TagSystemPref::askStationAndDate},
    {kTrackCustomerHistory, &TagSystemPref::trackCustomerHistory},
    {kTrackVendorHistory, &TagSystemPref::trackVendorHistory},
    {kTrackProductHistory, &TagSystemPref::trackProductHistory},
    {kActivateUserAccessRights, &TagSystemPref::userAccessRights},
    {kPostGeneralLedgerOnline, &TagSystemPref::postLedgerOnline},
    {kUpdatePayablesFromPurchasing, &TagSystemPref::updatePayablesFromPurchasing},
    {kPostCashOnline, &TagSystemPref::postCashOnline},
    {kGenericCheckStub, &TagSystemPref::genericCheckStub},
    {kUpdateLastPurchasePriceAtTransfer, &TagSystemPref::updatePriceAtTransfer},
    {kTrackCustomerBackOrders, &TagSystemPref::trackBackOrders},
    {kTrackSalespersonInformation, &TagSystemPref::trackSalespeople},
    {kTrackSalesAnalysis, &TagSystemPref::trackSalesAnalysis},
    {kServiceInvoiceEntry, &TagSystemPref::serviceInvoiceEntry},
    {kOverrideCreditCheck, &TagSystemPref::allowCreditOverride},
};

struct SiblingFolder {
  int field;
  SiblingSlot slot;
  std::string_view program;
};
constexpr SiblingFolder kFolders[] = {
    {kPayroll, SiblingSlot::kPayroll, "payroll"},
    {kPointOfSale, SiblingSlot::kPointOfSale, "point-of-sale"},
    {kOrderEntry, SiblingSlot::kOrderEntry, "order-entry"},
    {kJobCosting, SiblingSlot::kJobCosting, "job-costing"},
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
  Window window_{layouts::RSEDITSYSTEMPREF::kLayoutName};
  Form form_{window_};
  TagSystemPref preferences_;
  TagSystemPref before_;
  TagTransInfo counters_;
  TagTransInfo countersRead_;
  bool hasSuspenseAccount_ = false;
  LedgerOptionsPage ledgers_{form_, preferences_, counters_};
  PasswordEntry overridePassword_{form_, kOverridePassword, kConfirmPassword};
};

PreferencesScreen::PreferencesScreen() {
  BindFields();
  form_.onStart = [this] { return Load(); };
  form_.OnExit(kActivateUserAccessRights, [this] { return CheckControllerPassword(); });
  form_.OnExit(kUpdatePayablesFromPurchasing, [this] {
    return form_.lastKey() == Key::kF10 ? Hook::kContinue : CheckSuspenseAccount();
  });
  form_.OnChoose(kOverrideCreditCheck, [this] {
    if (form_.IsYes(kOverrideCreditCheck)) ProtectOverridePassword();
  });
  form_.OnExit(kOverrideCreditCheck, [this] { return LeaveOverride(); });
  form_.OnExit(kConfirmPassword, [this] {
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
  form_.BindChoice(kPrintChecksBy, record.checkPrintOrder,
                   {CheckPrintOrder::kTransactionNumber, CheckPrintOrder::kCode});
  form_.BindChoice(kSortOpenInvoicesBy, record.cashInvoiceOrder,
                   {CashInvoiceOrder::kInvoiceNumber, CashInvoiceOrder::kDueDate});
  form_.BindChoice(kDefaultCheckType, record.defaultCheckType,
                   {DefaultCheckType::kManual, DefaultCheckType::kComputer});
  form_.BindChoice(kDefaultDepositType, record.defaultDepositType,
                   {DefaultDepositType::kCash, DefaultDepositType::kCheck});
  form_.BindChoice(
      kCostingMethod, record.costingMethod,
      {CostingMethod::kAverage, CostingMethod::kStandard, CostingMethod::kLastPurchasePrice});
  const auto verifications = {CreditVerification::kNo, CreditVerification::kWarn,
                              CreditVerification::kEnforce};
  form_.BindChoice(kVerifyAvailableCredit, record.verifyAvailableCredit, verifications);
  form_.BindChoice(kVerifyOverdueBalances, record.verifyOverdueBalances, verifications);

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
  counters_ = countersRead_ = *counters;
  hasSuspenseAccount_ = !interface->accounts[InterfaceAccount::kPurchasingSuspense].blank();
  form_.Show();
  ledgers_.Show(PostingLedger::kGeneral);
  overridePassword_.Show(preferences_.creditOverridePassword);
  ProtectOverridePassword();
  return Hook::kContinue;
}

Hook PreferencesScreen::LeaveOverride() {
  if (!form_.IsYes(kOverrideCreditCheck) && !overridePassword_.Confirm()) return Hook::kRefuse;
  ProtectOverridePassword();
  return Hook::kContinue;
}

void PreferencesScreen::ProtectOverridePassword() {
  form_.Protect({kOverridePassword, kConfirmPassword}, !form_.IsYes(kOverrideCreditCheck));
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
  if (const auto failure = SettingsReplace(general_, SettingsEdit{before_, preferences_},
                                           SettingsEdit{countersRead_, counters_}))
    return *failure;

  // Whoever switches security on has not logged in, and must not be locked out by it. Switched
  // off, it needs nothing raised: the rights follow the company's security as it stands, so a
  // station that turns it on again finds this session as it would find any other.
  if (preferences_.userAccessRights && !before_.userAccessRights) {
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
  if (!form_.IsYes(kActivateUserAccessRights)) return Hook::kContinue;
  if (UserLoadPasswords() != Status::kOk) return form_.GoTo(kActivateUserAccessRights);
  if (PasswordIsSet(UserGetPasswordEntry(kControllerPasswordSlot))) return Hook::kContinue;

  ZqFxMsgBoxText("You must assign a controller password before activating the security feature.");
  return form_.GoTo(kActivateUserAccessRights);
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
    return AskToContinue(layouts::RSASKPRODTRANSOFF::kLayoutName)
               ? Hook::kContinue
               : form_.GoTo(kTrackProductHistory);
  }

  const auto oldHistory = ProductHistoryExists();
  if (!oldHistory || (*oldHistory && !AskToContinue(layouts::RSASKPRODTRANSEXIST::kLayoutName))) {
    return form_.GoTo(kTrackProductHistory);
  }
  const bool ready =
      AskToContinue(layouts::RSASKPRODTRANSCONVERT::kLayoutName) && ProdRecalcPostedOnHand();
  return ready ? Hook::kContinue : Hook::kRefuse;
}

Hook PreferencesScreen::CheckSuspenseAccount() {
  if (form_.IsYes(kUpdatePayablesFromPurchasing) || hasSuspenseAccount_) return Hook::kContinue;
  return RefuseAt(form_, kUpdatePayablesFromPurchasing, Msg::kSuspenseAccountNotSet);
}

Hook PreferencesScreen::CheckOverridePassword() {
  if (form_.IsYes(kOverrideCreditCheck) && overridePassword_.blank()) {
    return RefuseAt(form_, kOverridePassword, Msg::kOverridePasswordIsBlank);
  }
  return overridePassword_.Confirm() ? Hook::kContinue : form_.GoTo(kConfirmPassword);
}

}  // namespace

void SystemPrefsEdit() {
  if (UserMayRunCommand(CommandId::kSystemPreferences)) PreferencesScreen().Run();
}
