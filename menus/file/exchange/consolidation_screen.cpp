#include <algorithm>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/output_files.h"
#include "base/include/screen.h"
#include "base/include/users.h"
#include "layouts/RSFILECONSOLIDATE.h"
#include "menus/file/exchange/consolidation.h"
#include "messages/common.h"
#include "messages/file_errors.h"
#include "messages/import.h"
#include "messages/ledger.h"
#include "messages/periods.h"
#include "platform/framework/files.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

using namespace layouts::RSFILECONSOLIDATE;

constexpr double kWhole = 100;

// The folders keep their blanks, or they would not be found.
std::string ExportPath(std::string_view typed) {
  std::string path = ZqFxStrTrim(typed);
  const auto name = std::find(path.rbegin(), path.rend(), '/').base();
  std::replace(name, path.end(), ' ', '_');
  return path;
}

std::optional<MessageId> ObjectionToPath(std::string_view path) {
  if (path.empty()) return Msg::kFolderIsBlank;
  if (!path.starts_with('/')) return Msg::kPathMustBeComplete;
  if (!ZqFxPathIsAccessible(path)) return Msg::kFolderUnreachable;
  if (IsFolder(path)) return Msg::kFolderIsBlank;
  if (ZqFxFileAccess(path)) return Msg::kExportFileExists;
  return OutputPathObjection(path);
}

class ConsolidationScreen {
 public:
  ConsolidationScreen();
  void Run();

 private:
  Hook CheckJournal();
  Hook CheckPercentage();
  void OfferPeriods();
  Hook Accept();

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  Window window_{kLayoutName};
  Form form_{window_};
  Consolidation consolidation_{.path = ZqFxPathAddSlash(FilesGetProgramFolder()),
                               .date = ZqFxDateCurrent()};
};

ConsolidationScreen::ConsolidationScreen() {
  using enum Consolidation::Accounts;
  form_.Bind(kJournalCode, consolidation_.journal);
  form_.Bind(kDate, consolidation_.date);
  form_.Bind(kReference, consolidation_.reference);
  form_.Bind(kPathAndFileName, consolidation_.path);
  form_.Bind(kPercentage, consolidation_.percentage);
  form_.BindChoice(kAccountRange, consolidation_.accounts, {kAll, kSelect});
  form_.SetChooser(kPathAndFileName, "Select the path where you want to store the file",
                   consolidation_.path);

  form_.OnExit(kJournalCode, [this] { return CheckJournal(); });
  form_.OnExit(kReference, [this] { return ScreenCheckReference(form_, kReference); });
  form_.OnExit(kPercentage, [this] { return CheckPercentage(); });
  form_.OnChoose(kCurrentBalance, [this] { OfferPeriods(); });

  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  ConfirmExitOnEscape(form_);
}

void ConsolidationScreen::Run() {
  if (FileOpenList(accounts_) != Status::kOk) return;
  form_.Show();
  form_.SetYes(kCurrentBalance, true);
  OfferPeriods();
  ZqFxFormRun(form_);
}

Hook ConsolidationScreen::CheckJournal() {
  if (form_.IsBlank(kJournalCode)) return Refuse(Msg::kJournalCodeIsBlank);
  if (JournalIsSystemCode(form_.Text(kJournalCode))) return Refuse(Msg::kJournalCodeIsReserved);
  return Hook::kContinue;
}

Hook ConsolidationScreen::CheckPercentage() {
  const double percentage = form_.Number(kPercentage);
  if (percentage >= 0 && percentage <= kWhole) return Hook::kContinue;
  form_.SetNumber(kPercentage, kWhole);
  return Hook::kRefuse;
}

void ConsolidationScreen::OfferPeriods() {
  const bool current = form_.IsYes(kCurrentBalance);
  const Period today = current ? Period() : PeriodOfDate(kCheckNothing).period;
  for (const int field : {kFromPeriod, kToPeriod}) {
    form_.SetText(field, {});
    if (today.found()) form_.SetNumber(field, today.number);
    form_.Protect(field, current);
  }
}

Hook ConsolidationScreen::Accept() {
  form_.Collect();
  consolidation_.path = ExportPath(consolidation_.path);
  if (form_.IsBlank(kJournalCode)) return RefuseAt(form_, kJournalCode, Msg::kJournalCodeIsBlank);
  if (!ZqFxDateIsValid(consolidation_.date)) return RefuseAt(form_, kDate, Msg::kDateIsInvalid);
  if (const auto objection = ObjectionToPath(consolidation_.path)) {
    return RefuseAt(form_, kPathAndFileName, *objection);
  }

  consolidation_.periods.reset();
  if (!form_.IsYes(kCurrentBalance)) {
    const int from = form_.Integer(kFromPeriod), to = form_.Integer(kToPeriod);
    if (to < from) return RefuseAt(form_, kFromPeriod, Msg::kRangeIsReversed);
    if (from < 1 || to > kPeriodSlots) {
      return RefuseAt(form_, kFromPeriod, Msg::kPeriodNumberOutOfRange);
    }
    consolidation_.periods = {from, to};
  }
  const ConsolidationEnd end = ConsolidationWrite(accounts_, consolidation_);
  return end == ConsolidationEnd::kDone ? Hook::kEndForm : form_.GoTo(kJournalCode);
}

}  // namespace

void ConsolidationExport() {
  if (UserMayRunCommand(CommandId::kConsolidate)) ConsolidationScreen().Run();
}
