#include <algorithm>
#include <limits>
#include <vector>

#include "base/include/editors.h"
#include "base/include/form_formats.h"
#include "base/include/forms_setup.h"
#include "base/include/messages.h"
#include "base/include/records/trans_info.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/settings_replace.h"
#include "base/include/users.h"
#include "layouts/RSEditFormSetup.h"
#include "messages/company_settings.h"
#include "messages/reports.h"

namespace {

using namespace layouts::RSEditFormSetup;
using enum TransKind;

// In the order of the form field's choices.
constexpr TransKind kKinds[] = {kPurchaseOrder, kMerchandiseReceived, kPurchaseReturn,
                                kInvoice,       kSalesReturn,         kPackingList,
                                kCheckList,     kStatement,           kBillOfMaterials};

// Whose own-number flag a form shows and keeps: these forms are numbered with another one.
TransKind NumberingOf(TransKind kind) {
  if (kind == kPackingList) return kInvoice;
  if (kind == kCheckList) return kPurchaseOrder;
  return kind;
}

// Fields that mean nothing for the form.
std::vector<int> UnusedFields(TransKind kind) {
  switch (kind) {
    case kPackingList:
    case kMerchandiseReceived:
    case kCheckList: return {kAssignOwnNumber, kLastUsedNumber};
    case kStatement:
      return {kFractionPrintFormat, kAssignOwnNumber, kLastUsedNumber,
              kPrintExtendedDescriptionLength};
    case kBillOfMaterials:
      return {kAssignOwnNumber, kLastUsedNumber, kPrintExtendedDescriptionLength};
    default: return {};
  }
}

// The laser templates of the forms print run that a form of this kind cannot use.
bool IsForeignTemplate(TransKind kind, LaserTemplate laser) {
  if (kind == kStatement)
    return laser == LaserTemplate::kProduct || laser == LaserTemplate::kService;
  return laser == LaserTemplate::kStatement;
}

MergeContext MergeContextOf(TransKind kind) {
  if (kind == kStatement) return MergeContext::kStatements;
  if (kind == kBillOfMaterials) return MergeContext::kAssemblies;
  return MergeContext::kDocuments;
}

class FormsSetupScreen {
 public:
  FormsSetupScreen();
  void Run();

 private:
  Hook Load();
  void ShowKind();
  void CollectKind();
  Hook LeaveKind();
  Hook LeaveLastNumber();
  void CollectLaserTemplate();
  Hook LeaveLaserTemplate();
  // False when the user would rather not lower a counter.
  bool ConfirmLoweredNumbers() const;
  Hook EditLayout();
  Hook EditNames();
  Hook Save();

  TagFormOptions& options() { return info_.forms[kind_]; }

  SettingsFile general_;
  Window window_{kLayoutName};
  Form form_{window_};
  TagFormatFiles formats_;
  TagTransInfo stored_;
  TagTransInfo info_;
  TagTransInfoExt extension_;
  TagTransInfoExt extensionRead_;
  TransKind kind_ = kPurchaseOrder;
};

FormsSetupScreen::FormsSetupScreen() {
  form_.onStart = [this] { return Load(); };
  form_.OnChoose(kForm, [this] { static_cast<void>(LeaveKind()); });
  form_.OnExit(kForm, [this] { return LeaveKind(); });
  form_.OnExit(kLastUsedNumber, [this] { return LeaveLastNumber(); });
  form_.OnExit(kLaserTemplate, [this] { return LeaveLaserTemplate(); });
  KeyBarSetup(form_.keys(), 0, Lines::kFormsSetupKeys);
  form_.keys().Bind(Key::kF3, [this] { return EditLayout(); });
  form_.keys().Bind(Key::kF9, [this] { return EditNames(); });
  form_.keys().Bind(Key::kF10, [this] { return Save(); });
  ConfirmExitOnEscape(form_);
}

void FormsSetupScreen::Run() {
  if (FileOpenList(general_) != Status::kOk) return;
  ZqFxFormRun(form_);
  general_.Unlock();
}

Hook FormsSetupScreen::Load() {
  const auto formats = FormFormatRead(general_);
  if (!formats) return Hook::kEndForm;
  if (!SettingsTransInfoExtRead()) return Hook::kEndForm;
  // Locked while on show, so that no other station takes a number meanwhile.
  const auto extension = SettingsRead<TagTransInfoExt>(general_, Lock::kMultiple);
  if (!extension) return Hook::kEndForm;
  const auto info = SettingsRead<TagTransInfo>(general_, Lock::kMultiple);
  if (!info) return Hook::kEndForm;
  formats_ = *formats;
  extension_ = extensionRead_ = *extension;
  stored_ = info_ = *info;
  form_.SetChoice(kForm, static_cast<int>(std::ranges::find(kKinds, kind_) - kKinds) + 1);
  ShowKind();
  return Hook::kContinue;
}

void FormsSetupScreen::ShowKind() {
  const TagFormOptions& shown = options();
  form_.SetChoice(kDefaultPrintMode, shown.printMode == FormPrintMode::kCondensed ? 2 : 1);
  form_.SetChoice(kFractionPrintFormat, shown.fractionFormat == FractionFormat::kFraction ? 2 : 1);
  form_.SetChoice(kSuppressBlankAddressLines, shown.suppressBlankAddressLines ? 1 : 2);
  form_.SetChoice(kPrintExtendedDescriptionLength, shown.printExtendedDescription ? 1 : 2);
  form_.SetNumber(kNumberOfDetailLinesPerItem, shown.detailLinesPerItem);
  form_.SetChoice(kAssignOwnNumber, info_.forms[NumberingOf(kind_)].assignOwnNumber ? 2 : 1);
  form_.SetNumber(kLastUsedNumber, info_.lastNumber[kind_]);
  form_.SetNumber(kLaserFormNumberOfParts, extension_.copies[kind_]);
  form_.SetChoice(kLaserTemplate, shown.laserTemplate == LaserTemplate::kCustom ? 2 : 1);
  form_.Protect(
      {kFractionPrintFormat, kAssignOwnNumber, kLastUsedNumber, kPrintExtendedDescriptionLength},
      false);
  for (const int field : UnusedFields(kind_)) form_.Protect(field);
}

void FormsSetupScreen::CollectKind() {
  TagFormOptions& kept = options();
  kept.printMode =
      form_.Choice(kDefaultPrintMode) == 2 ? FormPrintMode::kCondensed : FormPrintMode::kNormal;
  kept.fractionFormat = form_.Choice(kFractionPrintFormat) == 2 ? FractionFormat::kFraction
                                                                : FractionFormat::kDecimal;
  kept.suppressBlankAddressLines = form_.Choice(kSuppressBlankAddressLines) == 1;
  kept.printExtendedDescription = form_.Choice(kPrintExtendedDescriptionLength) == 1;
  kept.spareFlag = false;
  kept.detailLinesPerItem = static_cast<int16_t>(form_.Integer(kNumberOfDetailLinesPerItem));
  if (IsForeignTemplate(kind_, kept.laserTemplate)) kept.laserTemplate = LaserTemplate::kNone;
  extension_.copies[kind_] = static_cast<int16_t>(form_.Integer(kLaserFormNumberOfParts));
  if (kind_ != NumberingOf(kind_)) {
    kept.assignOwnNumber = info_.forms[NumberingOf(kind_)].assignOwnNumber;
    return;
  }

  const bool own = form_.Choice(kAssignOwnNumber) == 2;
  kept.assignOwnNumber = own;
  info_.lastNumber[kind_] = static_cast<uint32_t>(form_.Number(kLastUsedNumber));
  // Goods received keep the numbers of their orders, and recurring invoices those of invoices.
  if (kind_ == kPurchaseOrder) {
    info_.lastNumber[kMerchandiseReceived] = info_.lastNumber[kPurchaseOrder];
    info_.forms[kMerchandiseReceived].assignOwnNumber = own;
    info_.forms[kCheckList].assignOwnNumber = own;
  }
  if (kind_ == kInvoice) {
    info_.forms[kRecurringInvoice].assignOwnNumber = own;
    info_.forms[kPackingList].assignOwnNumber = own;
  }
}

// What was typed for one form is kept when another is chosen, and saved with the rest.
Hook FormsSetupScreen::LeaveKind() {
  const TransKind chosen = kKinds[std::clamp(form_.Choice(kForm), 1, 9) - 1];
  if (chosen == kind_) return Hook::kContinue;
  CollectKind();
  kind_ = chosen;
  ShowKind();
  return Hook::kContinue;
}

Hook FormsSetupScreen::LeaveLastNumber() {
  const double number = form_.Number(kLastUsedNumber);
  const bool fits = number >= 0 && number <= std::numeric_limits<uint32_t>::max();
  return fits ? Hook::kContinue : Refuse(Msg::kLastNumberOutOfRange);
}

void FormsSetupScreen::CollectLaserTemplate() {
  options().laserTemplate =
      form_.Choice(kLaserTemplate) == 2 ? LaserTemplate::kCustom : LaserTemplate::kNone;
}

Hook FormsSetupScreen::LeaveLaserTemplate() {
  CollectLaserTemplate();
  return form_.GoTo(kNumberOfDetailLinesPerItem);
}

bool FormsSetupScreen::ConfirmLoweredNumbers() const {
  for (const TransKind kind : kKinds) {
    if (info_.lastNumber[kind] >= stored_.lastNumber[kind]) continue;
    return MsgAsk(Msg::kAskLowerLastNumber, {.buttons = kContinueCancelHelp, .defaultButton = 1}) ==
           1;
  }
  return true;
}

Hook FormsSetupScreen::EditLayout() {
  CollectKind();
  FormatSlot slot = FormFormatIndex(kind_);
  if (kind_ == kStatement) {
    const int answer = MsgAsk(Msg::kAskWhichStatementFormat);
    if (answer != 1 && answer != 2) return Hook::kRefuse;
    if (answer == 2) slot = FormatSlot::kStatementBalance;
  }
  const auto path = FormFormatFilePath(slot, formats_);
  if (!path) return Hook::kRefuse;
  EditorEditBox(*path, {.merge = MergeContextOf(kind_),
                        .widePrint = options().printMode == FormPrintMode::kCondensed});
  return Hook::kRefuse;
}

// The working options go along, so that a listing follows what is on show; the numbers stay locked.
Hook FormsSetupScreen::EditNames() {
  if (form_.field() == kLaserTemplate) CollectLaserTemplate();
  CollectKind();
  EditFormatNames(formats_, info_);
  if (!SettingsRead<TagTransInfo>(general_, Lock::kMultiple)) return Hook::kEndForm;
  return Hook::kRefuse;
}

Hook FormsSetupScreen::Save() {
  CollectKind();
  if (!ConfirmLoweredNumbers()) return Hook::kRefuse;
  if (const auto failure = SettingsReplace(general_, SettingsEdit{stored_, info_},
                                           SettingsEdit{extensionRead_, extension_}))
    return *failure;
  return Hook::kStartOver;
}

}  // namespace

void EditFormSetup() {
  if (UserMayRunCommand(CommandId::kFormsSetup)) FormsSetupScreen().Run();
}
