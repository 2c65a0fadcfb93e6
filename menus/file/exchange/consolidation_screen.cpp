#include <algorithm>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/screen.h"
#include "base/include/users.h"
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
  return std::nullopt;
}

class ConsolidationScreen {
 public:
  ConsolidationScreen();
  void Run();

 private:
  enum Field {
    kJournal = 1,
    kDate,
    kReference,
    kPath,
    kPercentage,
    kAccounts,
    kCurrentBalance,
    kFromPeriod,
    kToPeriod,
  };

  Hook CheckJournal();
  Hook CheckPercentage();
  void OfferPeriods();
  Hook Accept();

  DataFile<TagAccount> accounts_{FileNo::kAccounts};
  Window window_{"RSFILECONSOLIDATE"};
  Form form_{window_};
  Consolidation consolidation_{.path = ZqFxPathAddSlash(FilesGetProgramFolder()),
                               .date = ZqFxDateCurrent()};
};

ConsolidationScreen::ConsolidationScreen() {
  using enum Consolidation::Accounts;
  form_.Bind(kJournal, consolidation_.journal);
  form_.Bind(kDate, consolidation_.date);
  form_.Bind(kReference, consolidation_.reference);
  form_.Bind(kPath, consolidation_.path);
  form_.Bind(kPercentage, consolidation_.percentage);
  form_.BindChoice(kAccounts, consolidation_.accounts, {kAll, kSelect});
  form_.SetChooser(kPath, "Select the path where you want to store the file", consolidation_.path);

  form_.OnExit(kJournal, [this] { return CheckJournal(); });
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
  if (form_.IsBlank(kJournal)) return Refuse(Msg::kJournalCodeIsBlank);
  if (JournalIsSystemCode(form_.Text(kJournal))) return Refuse(Msg::kJournalCodeIsReserved);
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
  for (const Field field : {kFromPeriod, kToPeriod}) {
    form_.SetText(field, {});
    if (today.found()) form_.SetNumber(field, today.number);
    form_.Protect(field, current);
  }
}

Hook ConsolidationScreen::Accept() {
  form_.Collect();
  consolidation_.path = ExportPath(consolidation_.path);
  if (form_.IsBlank(kJournal)) return RefuseAt(form_, kJournal, Msg::kJournalCodeIsBlank);
  if (!ZqFxDateIsValid(consolidation_.date)) return RefuseAt(form_, kDate, Msg::kDateIsInvalid);
  if (const auto objection = ObjectionToPath(consolidation_.path)) {
    return RefuseAt(form_, kPath, *objection);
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
  return end == ConsolidationEnd::kDone ? Hook::kEndForm : form_.GoTo(kJournal);
}

}  // namespace

void ConsolidationExport() {
  if (UserMayRunCommand(CommandId::kConsolidate)) ConsolidationScreen().Run();
}
