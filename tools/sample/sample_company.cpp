#include "tools/sample/sample_company.h"

#include <algorithm>

#include "base/include/app_state.h"
#include "base/include/company_list.h"
#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/records/periods.h"
#include "base/include/settings.h"
#include "base/include/settings_defaults.h"
#include "base/include/system_preferences.h"
#include "menus/file/company/create_company.h"
#include "platform/values/calendar.h"
#include "platform/values/embedded_text.h"
#include "tools/sample/shares.h"

extern const std::span<const EmbeddedText> kSampleTexts;

namespace {

Status SetCurrentPeriod(const Sample&) {
  SettingsFile general;
  if (const Outcome opened = general.Open(); !opened) return Reported(opened);
  auto periods = general.Read<TagPeriods>();
  if (!periods) return Reported(periods);
  periods->currentPeriod = Sample::kCurrentPeriod;
  periods->entries[Sample::kCurrentPeriod - 1].status = PeriodStatus::kCurrent;
  return Reported(general.Update(*periods));
}

// Each may rely on those before it. A current period bars entries in any other, so it comes last.
constexpr Status (*kShares[])(const Sample&) = {
    AddCompanyDetails, AddLedger,    AddCodes,     AddParties, AddItems,
    AddItemFamilies,   AddStockWork, AddDocuments, AddCash,    SetCurrentPeriod,
};

// Makes a folder the open company and a day the program date, for as long as it lives.
class WorkingIn {
 public:
  WorkingIn(std::string_view folder, Date date) {
    FilesSetPaths({}, folder, FilesGetBaseFolder());
    RecMgrSetFolders({FilesGetProgramFolder(), FilesGetBaseFolder(), FilesGetDictionaryFolder(),
                      FilesGetDataFolder()});
    ZqFxDateSetCurrent(date);
    TagAppState& state = AppGetState();
    state.programFolder = FilesGetProgramFolder();
    state.baseFolder = FilesGetBaseFolder();
    state.dictionaryFolder = FilesGetDictionaryFolder();
    state.dataFolder = folder;
    state.today = state.programDate = date;
  }
  ~WorkingIn() {
    FilesSetPaths({}, dataFolder_, FilesGetBaseFolder());
    RecMgrSetFolders(folders_);
    ZqFxDateSetCurrent(date_);
    AppGetState() = state_;
    SettingsSystemCache() = preferences_;
  }

 private:
  std::string dataFolder_ = FilesGetDataFolder();
  TagRecMgrFolders folders_ = RecMgrGetFolders();
  Date date_ = ZqFxDateCurrent();
  TagAppState state_ = AppGetState();
  TagSystemPref preferences_ = SettingsSystemCache();
};

Outcome SetNameAndPeriods(std::string_view folder, std::string_view name, Date yearStart) {
  TagCompany company = CompanyDefaults();
  company.address.name = name;

  SettingsFile general;
  Outcome outcome = general.OpenIn(folder);
  if (outcome) outcome = general.Save(company);
  if (outcome) outcome = general.Save(MonthlyPeriods(yearStart));
  return outcome ? RecMgrCommit().outcome : outcome;
}

}  // namespace

Date Sample::DayOf(int period, int day) const {
  return std::min(ZqFxDateSetDay(ZqFxDateAddMonths(yearStart, period - 1), day), today);
}

std::vector<SourceLine> SampleLines(std::string_view topic) {
  const std::string path = "data/sample/" + std::string(topic) + ".txt";
  const auto found = std::ranges::find(kSampleTexts, topic, &EmbeddedText::name);
  if (found == kSampleTexts.end()) throw SourceError(path + ": error: there is no such file");
  return ToLines(path, std::string(found->text));
}

Status CreateEmptyCompany(std::string_view folder, std::string_view name, Date fiscalYearStart,
                          Listing listing) {
  const NewCompany company = {.name = std::string(name),
                              .folder = std::string(folder),
                              .chart = ChartType::kDistribution,
                              .equity = EquityType::kCorporation,
                              .departmentalization = Departmentalization::kNone};
  CompanyListFile list;
  Status status = listing == Listing::kListed ? CompanyListOpen(list) : Status::kOk;
  if (status == Status::kOk) status = CompanyCreateFiles(company, list.isOpen() ? &list : nullptr);
  if (status == Status::kOk) status = Reported(SetNameAndPeriods(folder, name, fiscalYearStart));
  return status;
}

Status BuildSampleCompany(std::string_view folder, Date today) {
  const Date month = ZqFxDateSetDay(today, 1);
  const Sample sample = {today, ZqFxDateAddMonths(month, 1 - Sample::kCurrentPeriod)};
  Status status = CreateEmptyCompany(folder, {}, sample.yearStart, Listing::kUnlisted);
  if (status != Status::kOk) return status;

  const WorkingIn workingIn(folder, today);
  for (const auto add : kShares) {
    if (status == Status::kOk) status = SettingsSystemLoad();
    if (status == Status::kOk) status = add(sample);
  }
  return status == Status::kOk ? Reported(RecMgrCommit().outcome) : status;
}
