// Edit > Fixed Assets: one asset, its depreciation and its balance, kept consistent as the user
// types.
#include <algorithm>

#include "base/include/account_fields.h"
#include "base/include/fixed_assets.h"
#include "base/include/interface_accounts.h"
#include "base/include/lookups.h"
#include "base/include/master_screen.h"
#include "base/include/notes.h"
#include "base/include/settings.h"
#include "layouts/RSEditFixedAssets.h"
#include "messages/assets.h"
#include "messages/common.h"
#include "messages/ledger.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

namespace {

using namespace layouts::RSEditFixedAssets;

constexpr int kAccountFields[] = {kOriginalValueAccount, kAccumulatedDepreciationAccount,
                                  kDepreciationExpenseAccount};
constexpr int kAccountNames[] = {kOriginalValueAccountName, kAccumulatedDepreciationAccountName,
                                 kDepreciationExpenseAccountName};

MasterScreenSetup Setup() {
  return {.layout = kLayoutName,
          .code = kCode,
          .file = FileNo::kFixedAssets,
          .command = CommandId::kFixedAssets,
          .codeIsBlank = Msg::kAssetCodeIsBlank,
          .askDelete = Msg::kAskDeleteAsset,
          .keys = kKeyLookUp | kKeyDelete | kKeyAdd,
          .extraKeys = Lines::kFixedAssetKeys};
}

class FixedAssetScreen : public MasterScreen<TagFixedAsset> {
 public:
  FixedAssetScreen() : MasterScreen(Setup(), std::nullopt) {
    BindFields();
    for (size_t i = 0; i < std::size(kAccountFields); ++i) {
      const int field = kAccountFields[i];
      accountFields_.Add(field, kAccountNames[i], [this](const TagAccount& account) {
        return AccountTakesDepreciation(account);
      });
      form_.OnExit(field, [this, field] { return CheckAccount(field); });
    }
    form_.OnExit(kStatus, [this] { return LeaveStatus(); });
    form_.OnExit(kServiceDate, [this] { return LeaveDate(kServiceDate); });
    form_.OnExit(kRetireDate, [this] { return LeaveDate(kRetireDate); });
    form_.OnEnter(kLife, [this] {
      lifeOnEntry_ = form_.Integer(kLife);
      return Hook::kContinue;
    });
    form_.OnExit(kLife, [this] { return LeaveLife(); });
    form_.OnExit(kType, [this] { return LeaveMethod(); });
    for (const int field : {kOriginalValue, kAccumulatedDepreciation, kSalvageValue}) {
      form_.OnExit(field, [this, field] { return LeaveAmount(field); });
    }

    KeyBar& keys = form_.keys();
    keys.Bind(Key::kF5, [this] { return LookUp(); });
    keys.Bind(Key::kF8, [this] { return accountFields_.Edit(); });
    keys.Bind(Key::kF3, [this] { return OpenNote(); });
    keys.Bind(Key::kShiftF4, [this] { return ChooseNoteFile(); });
  }

  bool prepared() const { return prepared_; }

 private:
  void BindFields() {
    form_.Bind(kCode, record_.code);
    form_.Bind(kDescription, record_.description);
    form_.BindChoice(kStatus, record_.status,
                     {AssetStatus::kOpen, AssetStatus::kRetired, AssetStatus::kNonDepreciable});
    form_.Bind(kServiceDate, record_.serviceDate);
    form_.Bind(kLocation, record_.location);
    form_.Bind(kDepartment, record_.department);
    form_.Bind(kClass, record_.assetClass);
    form_.Bind(kSerialNumber, record_.serialNumber);
    form_.BindChoice(kType, record_.method,
                     {DepreciationMethod::kStraightLine, DepreciationMethod::kAccelerated});
    form_.Bind(kPercentage, record_.percentage);
    form_.Bind(kLife, record_.lifeMonths);
    form_.Bind(kRetireDate, record_.retireDate);
    form_.Bind(kLastGeneration, record_.lastGeneration);
    form_.Bind(kGenerationsAvailable, record_.generationsAvailable);
    form_.Bind(kOriginalValueAccount, record_.originalValueAccount);
    form_.Bind(kAccumulatedDepreciationAccount, record_.accumulatedDepreciationAccount);
    form_.Bind(kDepreciationExpenseAccount, record_.depreciationExpenseAccount);
    form_.Bind(kOriginalValue, record_.originalValue);
    form_.Bind(kAccumulatedDepreciation, record_.accumulatedDepreciation);
    form_.Bind(kBookValue, record_.bookValue);
    form_.Bind(kSalvageValue, record_.salvageValue);
  }

  bool Prepare() override {
    if (FileOpenList(accounts_) != Status::kOk) return false;
    const auto interface = SettingsRead<TagInterface>();
    if (!interface) return false;
    interface_ = *interface;
    prepared_ = true;
    return true;
  }

  TagFixedAsset NewRecord() override {
    TagFixedAsset asset;
    asset.status = AssetStatus::kOpen;
    asset.method = DepreciationMethod::kStraightLine;
    asset.serviceDate = ZqFxDateCurrent();
    return asset;
  }

  // F6 also takes back an asset typed under a new code, which has nothing on file to delete.
  void OnRecordLoaded() override { form_.keys().Enable(Key::kF6, !record_.code.blank()); }
  Hook CheckDelete() override { return isNew() ? Hook::kStartOver : Hook::kContinue; }

  void ShowRecord() override {
    form_.Show();
    accountFields_.ShowNames();
    Protect(shownStatus());
  }

  AssetStatus shownStatus() const {
    constexpr AssetStatus kByChoice[] = {AssetStatus::kOpen, AssetStatus::kRetired,
                                         AssetStatus::kNonDepreciable};
    const int choice = form_.Choice(kStatus);
    return choice >= 1 && choice <= 3 ? kByChoice[choice - 1] : AssetStatus::kOpen;
  }

  bool isAccelerated() const { return form_.Choice(kType) == 2; }

  // What each status lets the user change.
  void Protect(AssetStatus status) {
    const bool depreciates = status != AssetStatus::kNonDepreciable;
    form_.Protect({kType, kOriginalValueAccount, kAccumulatedDepreciationAccount,
                   kDepreciationExpenseAccount, kAccumulatedDepreciation, kSalvageValue},
                  !depreciates);
    form_.Protect(kPercentage, !depreciates || !isAccelerated());
    form_.Protect(kLife, status != AssetStatus::kOpen);
    form_.Protect(kRetireDate, status != AssetStatus::kRetired);
  }

  void ClearDepreciation() {
    form_.SetNumber(kPercentage, 0);
    form_.SetText(kRetireDate, "");
    form_.SetNumber(kLife, 0);
    form_.SetNumber(kGenerationsAvailable, 0);
    for (const int field : kAccountFields) form_.SetText(field, "");
    for (const int field : kAccountNames) form_.SetText(field, "");
    form_.SetNumber(kAccumulatedDepreciation, 0);
    form_.SetNumber(kSalvageValue, 0);
    ShowBookValue();
  }

  // The asset as the fields now describe it, for the rules that compute.
  TagFixedAsset Shown() const {
    TagFixedAsset asset;
    asset.status = shownStatus();
    asset.serviceDate = form_.DateOf(kServiceDate);
    asset.retireDate = form_.DateOf(kRetireDate);
    asset.lifeMonths = form_.Integer(kLife);
    return asset;
  }

  void ShowRetireDateFromLife() { form_.SetDate(kRetireDate, FixedAssetRetireDate(Shown())); }
  void ShowLifeFromDates() {
    const TagFixedAsset asset = Shown();
    form_.SetNumber(kLife, FixedAssetMonthsBetween(asset.serviceDate, asset.retireDate));
  }
  void ShowGenerations() {
    form_.SetNumber(kGenerationsAvailable, FixedAssetGenerationsFor(Shown()));
  }
  void ShowBookValue() {
    form_.SetNumber(kBookValue, ZqFxNumRound(form_.Number(kOriginalValue) -
                                             form_.Number(kAccumulatedDepreciation)));
  }

  Hook LeaveStatus() {
    if (!form_.FieldChanged()) return Hook::kContinue;
    switch (shownStatus()) {
      case AssetStatus::kOpen:
        Protect(AssetStatus::kOpen);
        ShowRetireDateFromLife();
        ShowGenerations();
        break;
      case AssetStatus::kRetired:
        form_.SetDate(kRetireDate, ZqFxDateCurrent());
        Protect(AssetStatus::kRetired);
        ShowLifeFromDates();
        ShowGenerations();
        break;
      case AssetStatus::kNonDepreciable:
        if (!MsgConfirm(Msg::kAskMakeNonDepreciable, kContinueCancel)) return Hook::kRefuse;
        ClearDepreciation();
        Protect(AssetStatus::kNonDepreciable);
        break;
    }
    return Hook::kContinue;
  }

  Hook LeaveDate(int field) {
    if (!ZqFxDateIsValid(form_.DateOf(field))) return Refuse(Msg::kDateIsInvalid);
    const AssetStatus status = shownStatus();
    if (status == AssetStatus::kNonDepreciable) return Hook::kContinue;
    if (field == kServiceDate && status != AssetStatus::kRetired) {
      ShowRetireDateFromLife();
      return Hook::kContinue;
    }
    ShowLifeFromDates();
    ShowGenerations();
    return Hook::kContinue;
  }

  Hook LeaveLife() {
    const int life = form_.Integer(kLife);
    if (life == 0) return Refuse(Msg::kAssetLifeIsZero);
    if (life < 0) return Refuse(Msg::kNegativeNotAllowed);
    ShowRetireDateFromLife();
    if (form_.DateOf(kLastGeneration).none()) {
      ShowGenerations();
    } else {
      const int available = form_.Integer(kGenerationsAvailable) + life - lifeOnEntry_;
      form_.SetNumber(kGenerationsAvailable, std::max(available, 0));
    }
    lifeOnEntry_ = life;
    return Hook::kContinue;
  }

  Hook LeaveMethod() {
    const bool accelerated = isAccelerated();
    if (!accelerated) form_.SetNumber(kPercentage, 0);
    form_.Protect(kPercentage, !accelerated || shownStatus() == AssetStatus::kNonDepreciable);
    return Hook::kContinue;
  }

  Hook LeaveAmount(int field) {
    if (ZqFxNumIsNegative(ZqFxNumRound(form_.Number(field)))) {
      return Refuse(Msg::kNegativeNotAllowed);
    }
    if (field != kSalvageValue) ShowBookValue();
    return Hook::kContinue;
  }

  bool AccountTakesDepreciation(const TagAccount& account) const {
    if (AcctIsControlAccount(account.number, interface_)) return false;
    if (account.kind == AccountKind::kGeneral) {
      MsgShow(Msg::kAccountIsGeneral);
      return false;
    }
    return true;
  }

  Hook CheckAccount(int field) {
    if (form_.IsBlank(field) && shownStatus() == AssetStatus::kOpen) {
      form_.SetText(kAccountNames[std::ranges::find(kAccountFields, field) - kAccountFields], "");
      return Refuse(Msg::kAccountNotFound);
    }
    return accountFields_.Check(field);
  }

  // Open assets only; the first failure is shown at its field.
  Hook FixedAssetValidate() {
    if (shownStatus() != AssetStatus::kOpen) return Hook::kContinue;
    if (form_.Integer(kLife) == 0) return RefuseAt(form_, kLife, Msg::kAssetLifeIsZero);
    for (const int field : kAccountFields) {
      if (form_.IsBlank(field)) return RefuseAt(form_, field, Msg::kAccountIsBlank);
    }
    const double book =
        ZqFxNumRound(form_.Number(kOriginalValue) - form_.Number(kAccumulatedDepreciation));
    if (ZqFxNumCompare(book, form_.Number(kSalvageValue)) < 0) {
      return RefuseAt(form_, kSalvageValue, Msg::kBookValueBelowSalvage);
    }
    return Hook::kContinue;
  }

  Hook CheckRecord() override {
    if (const Hook valid = FixedAssetValidate(); valid != Hook::kContinue) return valid;
    if (!ZqFxDateIsValid(form_.DateOf(kRetireDate))) {
      record_.retireDate = FixedAssetRetireDate(record_);
    }
    record_.generationsAvailable = form_.Integer(kGenerationsAvailable);
    record_.bookValue = ZqFxNumRound(record_.originalValue - record_.accumulatedDepreciation);
    if (isNew() && record_.status == AssetStatus::kOpen && ZqFxNumIsZero(record_.originalValue) &&
        !MsgConfirm(Msg::kAskZeroOriginalValue, kContinueCancel)) {
      return Hook::kRefuse;
    }
    return Hook::kContinue;
  }

  void OnDeleted() override {
    NoteDeleteAsk(NoteFileName(record_.noteFile, record_.code, FileNo::kFixedAssets));
  }

  Hook LookUp() {
    if (accountFields_.HasCursor()) return accountFields_.LookUp();
    if (form_.field() != kCode) return Hook::kRefuse;
    return ShowChosen(LookupFixedAsset(form_.Text(kCode), file_));
  }

  Hook OpenNote() {
    if (const Hook valid = FixedAssetValidate(); valid != Hook::kContinue) return valid;
    const std::string name =
        NoteFileName(record_.noteFile, form_.Text(kCode), FileNo::kFixedAssets);
    if (const Hook named = KeepNoteName(name); named != Hook::kContinue) return named;
    NoteEdit(record_.noteFile, form_.Text(kCode), FileNo::kFixedAssets);
    return Hook::kRefuse;
  }

  // An asset on file stores its note's name at once, lest Esc lose it; a new one takes it with
  // its first save.
  Hook KeepNoteName(const std::string& name) {
    if (!isNew()) return StoreNoteName(name);
    record_.noteFile = name;
    return Hook::kContinue;
  }

  Hook ChooseNoteFile() {
    if (const Hook valid = FixedAssetValidate(); valid != Hook::kContinue) return valid;
    if (const auto name = EditNoteName(record_.noteFile, form_.Text(kCode), FileNo::kFixedAssets)) {
      KeepNoteName(*name);
    }
    return Hook::kRefuse;
  }

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  AccountFields accountFields_{form_, accounts_};
  TagInterface interface_{};
  int lifeOnEntry_ = 0;
  bool prepared_ = false;
};

}  // namespace

int EditFixedAssets() {
  FixedAssetScreen screen;
  static_cast<void>(screen.Run());
  return screen.prepared() ? 0 : 1;
}
