#include <optional>

#include "base/include/arg_keys.h"
#include "base/include/arg_string.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/output_files.h"
#include "base/include/records/host_defaults.h"
#include "base/include/records/trans_info.h"
#include "base/include/screen.h"
#include "base/include/settings.h"
#include "base/include/transaction_lookups.h"
#include "base/include/users.h"
#include "layouts/RSExtHdrPurgeDates.h"
#include "layouts/RSIETransactions.h"
#include "menus/file/exchange/billing_export.h"
#include "messages/common.h"
#include "messages/import.h"
#include "messages/reports.h"
#include "platform/framework/application.h"
#include "platform/framework/files.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSIETransactions;
namespace purge = layouts::RSExtHdrPurgeDates;

constexpr std::string_view kChooserPrompt = "Select Export Billing file";
constexpr std::string_view kFileFilter =
    "Text file (*.txt *.TXT);;Printer file (*.prn *.PRN);;All files (*)";
constexpr Question kNotice{.buttons = "Continue"};

// The one-character fields hold nothing for a zero byte.
std::string CharacterText(char value) { return value == 0 ? std::string() : std::string(1, value); }
char CharacterOf(std::string_view text) { return text.empty() ? 0 : text.front(); }

// Asks for the range of the documents whose marks are cleared. Nothing for Esc.
class PurgeDatesScreen {
 public:
  PurgeDatesScreen() {
    form_.Bind(purge::kFromDate, from_);
    form_.Bind(purge::kToDate, to_);
    for (const int field : {purge::kFromDate, purge::kToDate}) {
      form_.OnExit(field, [this, field] { return CheckDate(field); });
    }
    KeyBarSetup(form_.keys(), kCaptionProcess);
    form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  }

  struct Range {
    Date from;
    Date to;
  };
  std::optional<Range> Run() {
    from_ = to_ = ZqFxDateCurrent();
    form_.Show();
    if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return std::nullopt;
    return Range{from_, to_};
  }

 private:
  Hook CheckDate(int field) {
    return ZqFxDateIsValid(form_.DateOf(field)) ? Hook::kContinue : Refuse(Msg::kDateIsInvalid);
  }
  Hook Accept() {
    form_.Collect();
    if (to_ < from_) return RefuseAt(form_, purge::kToDate, Msg::kRangeIsReversed);
    return Hook::kEndForm;
  }

  Window window_{purge::kLayoutName};
  Form form_{window_};
  Date from_, to_;
};

// Nothing for Esc.
std::optional<PurgeDatesScreen::Range> ExportPurgeDates() { return PurgeDatesScreen().Run(); }

class BillingExportScreen {
 public:
  BillingExportScreen();
  void Run();

 private:
  void TakeReexport();
  Hook LookUp();
  Hook ExportReferenceLookup();
  Hook LookUpDate(int field);
  Hook ExportPurgeKey();
  Hook Accept();
  std::optional<MessageId> ObjectionToPath();

  DataFile<TagDocHdr> headers_{FileNo::kBillingHeaders};
  Window window_{kLayoutName};
  Form form_{window_};
  ExportSettings run_;
};

BillingExportScreen::BillingExportScreen() {
  form_.BindChoice(kReExport, run_.reexport, {false, true});
  form_.Bind(kPathAndFileName, run_.path);
  form_.Bind(kExportReference, run_.reference);
  form_.Bind(
      kFieldDelimiter,
      [this] { form_.SetText(kFieldDelimiter, CharacterText(run_.format.delimiter)); },
      [this] { run_.format.delimiter = CharacterOf(form_.Text(kFieldDelimiter)); });
  form_.Bind(
      kStringMarker, [this] { form_.SetText(kStringMarker, CharacterText(run_.format.marker)); },
      [this] { run_.format.marker = CharacterOf(form_.Text(kStringMarker)); });
  form_.Bind(kFromDate, run_.from);
  form_.Bind(kToDate, run_.to);
  form_.SetChooser(kPathAndFileName, kChooserPrompt, FilesGetProgramFolder(), kFileFilter,
                   FileUse::kSave);
  form_.OnChoose(kReExport, [this] { TakeReexport(); });

  KeyBarSetup(form_.keys(), kKeyLookUp | kCaptionProcess, Lines::kBillingExportKeys);
  form_.keys().Bind(Key::kF5, [this] { return LookUp(); });
  form_.keys().Bind(Key::kF7, [this] { return ExportPurgeKey(); });
  form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  ConfirmExitOnEscape(form_);
}

void BillingExportScreen::Run() {
  if (FileOpenList(headers_) != Status::kOk) return;
  const auto chosen =
      ZqFxFileDialog(kChooserPrompt, FilesGetProgramFolder(), kFileFilter, FileUse::kSave);
  const Date today = ZqFxDateCurrent();
  run_ = {.reference = today.number(), .path = chosen.value_or(""), .from = today, .to = today};
  form_.Show();
  if (ZqFxEventIsCancel(ZqFxFormRun(form_))) return;
  headers_.Close();
  const bool exported = run_.reexport ? ReexportDocuments(run_) : ExportDocuments(run_);
  if (exported) MsgAsk(Msg::kBillingExportFinished, kNotice);
}

// A re-export takes the settings of the last export, and writes its documents whatever their
// dates.
void BillingExportScreen::TakeReexport() {
  const bool reexport = form_.IsYes(kReExport);
  if (reexport) {
    const Date today = ZqFxDateCurrent();
    const TagHostDefaults defaults =
        SettingsHostDefaultsRead().value_or(TagHostDefaults{.exportReference = today.number(),
                                                            .fromDate = today,
                                                            .toDate = today,
                                                            .fieldDelimiter = ',',
                                                            .stringMarker = '"'});
    run_ = {.reexport = true,
            .reference = defaults.exportReference,
            .path = defaults.outputPath.str(),
            .format = {defaults.fieldDelimiter, defaults.stringMarker},
            .from = defaults.fromDate,
            .to = defaults.toDate};
    form_.Show();
  }
  form_.Protect({kFromDate, kToDate}, reexport);
}

Hook BillingExportScreen::LookUp() {
  const int field = form_.field();
  if (field == kFromDate || field == kToDate) return LookUpDate(field);
  if (field == kExportReference) return ExportReferenceLookup();
  return Hook::kRefuse;
}

// The reference of a document that an export took.
Hook BillingExportScreen::ExportReferenceLookup() {
  const auto chosen = LookupExportReference(headers_);
  if (!chosen) return Hook::kRefuse;
  form_.SetNumber(kExportReference, chosen->exportMark);
  return Hook::kValueSet;
}

Hook BillingExportScreen::LookUpDate(int field) {
  enum Answer { kInvoices = 1, kReturns = 2 };
  const int answer = MsgAsk(Msg::kAskDocumentKindForDate);
  if (answer != kInvoices && answer != kReturns) return Hook::kRefuse;
  const TransKind kind = answer == kInvoices ? TransKind::kInvoice : TransKind::kSalesReturn;
  const auto chosen = LookupInvoice({}, headers_, kind, OrderQuestion::kSkip);
  if (!chosen) return Hook::kRefuse;
  form_.SetDate(field, chosen->header.date);
  return Hook::kValueSet;
}

Hook BillingExportScreen::ExportPurgeKey() {
  const auto range = ExportPurgeDates();
  if (!range || !MsgConfirm(Msg::kAskPurgeExportReferences)) return Hook::kRefuse;
  ExportPurgeRun(range->from, range->to);
  return Hook::kRefuse;
}

std::optional<MessageId> BillingExportScreen::ObjectionToPath() {
  constexpr size_t kLongestPath = decltype(TagHostDefaults::outputPath)::kLength;
  if (run_.path.empty()) return Msg::kDataFileIsBlank;
  if (!ZqFxPathIsAccessible(run_.path)) return Msg::kExportFolderUnreachable;
  if (IsFolder(run_.path) || !PathCanBeExamined(run_.path)) return Msg::kExportPathIsFolder;
  if (run_.path.size() > kLongestPath) return Msg::kExportPathTooLong;
  return OutputPathObjection(run_.path);
}

Hook BillingExportScreen::Accept() {
  form_.Collect();
  run_.path = ZqFxStrTrim(run_.path);
  if (!run_.path.empty()) run_.path = AbsolutePath(run_.path);
  if (const auto objection = ObjectionToPath()) {
    return RefuseAt(form_, kPathAndFileName, *objection);
  }
  constexpr int kYes = 2;
  if (ZqFxFileAccess(run_.path) &&
      MsgAsk(Msg::kAskReplaceExportFile, {.defaultButton = 1}) != kYes) {
    return form_.GoTo(kPathAndFileName);
  }
  if (run_.reference == 0) return RefuseAt(form_, kExportReference, Msg::kExportReferenceIsZero);

  TagHostDefaults defaults{.exportReference = run_.reference,
                           .fromDate = run_.from,
                           .toDate = run_.to,
                           .fieldDelimiter = run_.format.delimiter,
                           .stringMarker = run_.format.marker};
  defaults.outputPath.SetUnpadded(run_.path);
  if (!SettingsHostDefaultsWrite(defaults)) return Hook::kRefuse;
  return Hook::kEndForm;
}

// The pairs of an unattended export.
class UnattendedArgs : public CArgString {
 public:
  using CArgString::CArgString;
  std::string output;

 private:
  bool SetParam(std::string_view name, std::string_view value) override {
    if (name != ArgKey::kOutput) return false;
    output = value;
    return true;
  }
};

// The documents that the settings of the last export take, into the file the caller names or the
// last one. With no one to ask, it replaces only an export made before.
void ExportUnattended(std::string_view arguments) {
  UnattendedArgs args(arguments);
  const auto defaults = SettingsHostDefaultsRead();
  if (!args.Parse() || !defaults) {
    MsgShow(Msg::kNothingToReport);
    return;
  }
  if (!ArgValueFits(args.output)) return;
  const ExportSettings run{
      .reference = defaults->exportReference,
      .path = args.output.empty() ? defaults->outputPath.str() : AbsolutePath(args.output),
      .format = {defaults->fieldDelimiter, defaults->stringMarker},
      .from = defaults->fromDate,
      .to = defaults->toDate};
  if (const auto objection = UnattendedOutputObjection(run.path, ExportIsOwnFile)) {
    return MsgShow(*objection);
  }
  ExportDocuments(run);
}

}  // namespace

void ExportBillingTransactions(std::string_view arguments) {
  if (!UserMayRunCommand(CommandId::kExportBilling)) return;
  if (ZqFxAppIsEmbedded()) {
    ExportUnattended(arguments);
  } else {
    BillingExportScreen().Run();
  }
}
