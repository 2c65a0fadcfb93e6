#include <algorithm>
#include <optional>

#include "base/include/catalogue.h"
#include "base/include/editors.h"
#include "base/include/form_formats.h"
#include "base/include/form_printing.h"
#include "base/include/forms_setup.h"
#include "base/include/laser_forms.h"
#include "base/include/messages.h"
#include "base/include/report.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/settings_replace.h"
#include "base/include/special_lookups.h"
#include "base/include/users.h"
#include "layouts/RSEditFormatNames.h"
#include "layouts/RSFormatFileCopy.h"
#include "messages/common.h"
#include "messages/company_settings.h"
#include "platform/framework/file_chooser.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/framework/progress.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

namespace names = layouts::RSEditFormatNames;
namespace copy = layouts::RSFormatFileCopy;

constexpr size_t kLongestName = 8;
constexpr std::string_view kFormatExtension = ".FMT";
constexpr std::string_view kFormatPattern = "*.FMT";
constexpr std::string_view kFormatFilter = "Form files (*.fmt *.FMT);;All files (*)";

// Each field of the screen, the slot that it names and the form whose options its listing follows.
struct NameField {
  int field;
  FormatSlot slot;
  std::optional<TransKind> form;
};
constexpr NameField kNameFields[] = {
    {names::kPurchaseOrder, FormatSlot::kPurchaseOrder, TransKind::kPurchaseOrder},
    {names::kMerchandiseReceived, FormatSlot::kMerchandiseReceived,
     TransKind::kMerchandiseReceived},
    {names::kPurchaseReturn, FormatSlot::kPurchaseReturn, TransKind::kPurchaseReturn},
    {names::kInvoice, FormatSlot::kInvoice, TransKind::kInvoice},
    {names::kSalesReturn, FormatSlot::kSalesReturn, TransKind::kSalesReturn},
    {names::kStatement, FormatSlot::kStatement, TransKind::kStatement},
    {names::kStatementBalanceDueLine, FormatSlot::kStatementBalance, std::nullopt},
    {names::kBillingPackingList, FormatSlot::kPackingList, TransKind::kPackingList},
    {names::kPurchasingCheckList, FormatSlot::kCheckList, TransKind::kCheckList},
    {names::kProductBillOfMaterials, FormatSlot::kBillOfMaterials, std::nullopt},
    {names::kDocumentProductLabel, FormatSlot::kDocumentProductLabel, std::nullopt},
    {names::kShippingLabel, FormatSlot::kShippingLabel, std::nullopt},
    {names::kProductLabel, FormatSlot::kProductLabel, std::nullopt},
    {names::kCustVendLabel, FormatSlot::kCustVendLabel, std::nullopt},
    {names::kCustomerLetter, FormatSlot::kCustomerLetter, std::nullopt},
    {names::kVendorLetter, FormatSlot::kVendorLetter, std::nullopt},
};

const NameField& NameFieldOf(int field) {
  return *std::ranges::find(kNameFields, field, &NameField::field);
}

bool HasFormatExtension(std::string_view name) {
  const size_t point = name.find('.');
  return point != std::string_view::npos &&
         CompareNoCase(name.substr(point), kFormatExtension) == 0;
}

// A name without a point is a format file.
std::string FormatFilePath(std::string_view typed) {
  std::string path = PathFrom(FilesGetDataFolder(), TrimView(typed));
  if (PathName(path).find('.') == std::string::npos) path += kFormatExtension;
  return path;
}

// Copies one format file to another place; the company's names stay as they are.
class FormatCopyScreen {
 public:
  explicit FormatCopyScreen(std::string_view slotName) {
    const std::string start = JoinPath(FilesGetDataFolder(), slotName);
    for (const auto& [field, title] :
         {std::pair{copy::kSourcePathAndFileName, "Select source file"},
          std::pair{copy::kDestinationPathAndFileName, "Select destination file"}}) {
      form_.SetChooser(field, title, FilesGetDataFolder(), kFormatFilter);
      form_.SetText(field, start);
    }
    KeyBarSetup(form_.keys(), kKeyLookUp);
    form_.keys().Remove(Key::kF2);
    form_.keys().SetCaption(Key::kF10, "Copy");
    form_.keys().Bind(Key::kF5, [this] { return Choose(); });
    form_.keys().Bind(Key::kF10, [this] { return Copy(); });
  }

  void Run() { ZqFxFormRun(form_); }

 private:
  enum Folder { kCompany = 1, kBase = 2 };

  Hook Choose() {
    const int answer = MsgAsk(Msg::kAskFormatFolder);
    if (answer != kCompany && answer != kBase) return Hook::kRefuse;
    const auto path = LookupFile(answer == kCompany ? FilesGetDataFolder() : FilesGetBaseFolder(),
                                 kFormatPattern);
    if (!path) return Hook::kRefuse;
    form_.SetText(form_.field(), JoinPath(PathFolder(*path), PathStem(*path)));
    return Hook::kValueSet;
  }

  Hook Copy() {
    const std::string source = FormatFilePath(form_.Text(copy::kSourcePathAndFileName));
    const std::string destination = FormatFilePath(form_.Text(copy::kDestinationPathAndFileName));
    if (ZqFxFileAccess(destination))
      return Refused(Msg::kDestinationFileExists, copy::kDestinationPathAndFileName);
    if (!ZqFxFileAccess(source))
      return Refused(Msg::kSourceFileMissing, copy::kSourcePathAndFileName);
    if (!IsFolder(PathFolder(destination))) {
      return Refused(Msg::kDestinationFolderMissing, copy::kDestinationPathAndFileName);
    }
    const std::string name = PathName(destination);
    if (name.find(' ') != std::string::npos || !HasFormatExtension(name)) {
      return Refused(Msg::kFileNameIsInvalid, copy::kDestinationPathAndFileName);
    }
    if (!ZqFxFileCopy(destination, source)) MsgShow(Msg::kCannotCopyFile);
    return Hook::kEndForm;
  }

  Hook Refused(MessageId message, int field) {
    MsgShow(message);
    return form_.GoTo(field);
  }

  Window window_{copy::kLayoutName};
  Form form_{window_};
};

class FormatNamesScreen {
 public:
  FormatNamesScreen(TagFormatFiles& formats, std::optional<TagTransInfo> info);
  void Run();

 private:
  Hook Show();
  // The current field's name, when it can name a file of the company folder.
  std::optional<std::string> TypedName();
  Hook Pick();
  Hook EditSource();
  Hook PrintListing();
  Hook Compile();
  Hook CopyFormat();
  Hook Save();

  TagFormatFiles& formats_;
  TagFormatFiles read_{};  // as the screen showed them
  std::optional<TagTransInfo> callersInfo_;
  TagTransInfo info_{};
  SettingsFile general_;
  Window window_{names::kLayoutName};
  Form form_{window_};
};

FormatNamesScreen::FormatNamesScreen(TagFormatFiles& formats, std::optional<TagTransInfo> info)
    : formats_(formats), callersInfo_(info) {
  form_.onStart = [this] { return Show(); };
  KeyBarSetup(form_.keys(), kKeyLookUp | kKeyPrint, Lines::kFormatNamesKeys);
  form_.keys().SetCaption(Key::kF10, "Save");
  form_.keys().Bind(Key::kF5, [this] { return Pick(); });
  form_.keys().Bind(Key::kF3, [this] { return EditSource(); });
  form_.keys().Bind(Key::kF7, [this] { return PrintListing(); });
  form_.keys().Bind(Key::kShiftF4, [this] { return Compile(); });
  form_.keys().Bind(Key::kShiftF3, [this] { return CopyFormat(); });
  form_.keys().Bind(Key::kF10, [this] { return Save(); });
  ConfirmExitOnEscape(form_);
}

void FormatNamesScreen::Run() {
  if (FileOpenList(general_) != Status::kOk) return;
  if (callersInfo_) {
    info_ = *callersInfo_;
  } else if (const auto stored = general_.Read<TagTransInfo>()) {
    info_ = *stored;
  }
  ZqFxFormRun(form_);
}

Hook FormatNamesScreen::Show() {
  const auto stored = FormFormatRead(general_);
  if (!stored) return Hook::kEndForm;
  formats_ = read_ = *stored;
  for (const NameField& name : kNameFields) {
    form_.SetText(name.field, TrimView(formats_.names[name.slot].view().substr(0, kLongestName)));
  }
  return Hook::kContinue;
}

std::optional<std::string> FormatNamesScreen::TypedName() {
  std::string name = ZqFxStrTrim(form_.Text(form_.field()));
  if (IsBareFileName(name)) return name;
  MsgShow(Msg::kFileNameIsInvalid);
  return std::nullopt;
}

Hook FormatNamesScreen::Pick() {
  const auto path = LookupFile(FilesGetDataFolder(), kFormatPattern);
  if (!path) return Hook::kRefuse;
  form_.SetText(form_.field(), PathStem(*path).substr(0, kLongestName));
  return Hook::kValueSet;
}

Hook FormatNamesScreen::EditSource() {
  const auto name = TypedName();
  if (name) EditorEditFile(JoinPath(FilesGetDataFolder(), *name + ".TXT"));
  return Hook::kRefuse;
}

Hook FormatNamesScreen::PrintListing() {
  const auto name = TypedName();
  if (!name) return Hook::kRefuse;
  const std::optional<TransKind> form = NameFieldOf(form_.field()).form;
  const TagFormOptions* options = form ? &info_.forms[*form] : nullptr;
  FormListing listing = FormListing::kPlain;
  if (options && options->laserTemplate == LaserTemplate::kCustom &&
      MsgAsk(Msg::kAskPrintLaserForm, {.buttons = kYesNo}) == 1) {
    listing = FormListing::kLaser;
  }
  const bool wide = options && options->printMode != FormPrintMode::kNormal;
  TagRepInfo report({.wide = wide, .fixedLinesPerPage = kFormLinesPerInch});
  FormPrintFormatFile(report, *name + std::string(kFormatExtension), listing);
  return Hook::kRefuse;
}

Hook FormatNamesScreen::Compile() {
  const auto name = TypedName();
  if (!name) return Hook::kRefuse;
  const ProgressWindow progress("RSMsgCompileFormat");
  const std::string stem = JoinPath(FilesGetDataFolder(), *name);
  static_cast<void>(FormCompileLaser(stem + ".TXT", stem + ".LZR", ReportDefaultPrinterName()));
  return Hook::kRefuse;
}

Hook FormatNamesScreen::CopyFormat() {
  const FormatSlot slot = NameFieldOf(form_.field()).slot;
  if (!FormFormatFileName(slot, formats_)) return Hook::kRefuse;
  FormatCopyScreen(formats_.names[slot].view()).Run();
  return Hook::kRefuse;
}

Hook FormatNamesScreen::Save() {
  TagFormatFiles edited = read_;
  for (const NameField& name : kNameFields) {
    const std::string typed = ZqFxStrTrim(form_.Text(name.field));
    if (!FormFormatNameIsPlain(typed)) {
      MsgShow(Msg::kFileNameIsInvalid);
      return form_.GoTo(name.field);
    }
    edited.names[name.slot] = typed;
  }
  if (const auto failure = SettingsReplace(general_, SettingsEdit{read_, edited})) return *failure;
  formats_ = edited;
  return Hook::kEndForm;
}

void Run(TagFormatFiles& formats, std::optional<TagTransInfo> info) {
  if (!UserHasAccessRight(SecurityFunction::kEditFormFiles)) return;
  FormatNamesScreen(formats, info).Run();
}

}  // namespace

void EditFormatNames(TagFormatFiles& formats) { Run(formats, std::nullopt); }

void EditFormatNames(TagFormatFiles& formats, const TagTransInfo& info) { Run(formats, info); }

Hook FormatNamesKey() {
  if (auto formats = FormFormatRead()) EditFormatNames(*formats);
  return Hook::kRefuse;
}
