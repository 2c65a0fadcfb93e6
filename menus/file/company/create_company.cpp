#include "menus/file/company/create_company.h"

#include <algorithm>

#include "base/include/company_files.h"
#include "base/include/company_list.h"
#include "base/include/host_checks.h"
#include "base/include/messages.h"
#include "base/include/open_invoices.h"
#include "base/include/records/system_preferences.h"
#include "base/include/settings_defaults.h"
#include "base/include/user_fields.h"
#include "menus/file/company/company_staging.h"
#include "menus/file/company/templates.h"
#include "messages/common.h"
#include "messages/company.h"
#include "platform/framework/files.h"
#include "platform/framework/progress.h"
#include "platform/values/strings.h"

namespace {

// Without departments everything goes to the accounts of the charts' first one.
constexpr std::pair<InterfaceAccount, std::string_view> kUndividedAccounts[] = {
    {InterfaceAccount::kCostOfGoods, "5101"},
    {InterfaceAccount::kSales, "4101"},
    {InterfaceAccount::kSalesReturns, "4201"},
};

template <class Record, class Change>
Status ChangeSettings(std::string_view folder, Change change) {
  SettingsFile general;
  if (const Outcome opened = general.OpenIn(folder); !opened) return Reported(opened);
  auto record = general.Read<Record>();
  if (!record) return Reported(record);
  change(*record);
  return Reported(general.Update(*record));
}

Status CompanySetInterfaceMethod(Departmentalization method, std::string_view folder) {
  if (method == Departmentalization::kByInventory) return Status::kOk;
  return ChangeSettings<TagInterface>(folder, [method](TagInterface& interface) {
    interface.departmentalization = method;
    if (method != Departmentalization::kNone) return;
    for (const auto& [slot, account] : kUndividedAccounts) interface.accounts[slot] = account;
  });
}

Status CompanyAccessRightsOff(std::string_view folder) {
  return ChangeSettings<TagSystemPref>(
      folder, [](TagSystemPref& preferences) { preferences.userAccessRights = false; });
}

Status CompanyProductHistoryOn(std::string_view folder) {
  return ChangeSettings<TagSystemPref>(
      folder, [](TagSystemPref& preferences) { preferences.trackProductHistory = true; });
}

bool PrepareFolder(std::string_view folder) {
  if (ZQACFilesInFolder(folder) != FileNo::kNone) {
    MsgShow(Msg::kFolderHoldsCompany);
    return false;
  }
  if (!ZqFxDirCreate(folder)) {
    MsgShow(Msg::kCannotCreateFolder);
    return false;
  }
  return true;
}

Status FillBlank(const NewCompany& company, std::string_view folder) {
  const Status status = CompanyWriteDefaultSettings(folder, company.departmentalization);
  return status == Status::kOk ? CompanyCopyWeightUnits(folder) : status;
}

Status FillFromTemplates(const NewCompany& company, std::string_view folder) {
  ProgressWindow progress("RSMsgCopyFiles", kTemplateCount);
  const EquityType equity = TakesEquity(company.chart) ? company.equity : EquityType::kNone;
  Status status = CompanyChartFromTemplate(company.chart, equity, folder);
  if (status == Status::kOk) status = CompanyCopyTemplates(company.chart, folder, progress);
  if (status == Status::kOk) status = CompanyInitUDFLabels(folder);
  if (status == Status::kOk) status = OpenInvBuildHeaders(folder);
  if (status == Status::kOk) status = FilesStampVersion(folder);
  if (status == Status::kOk)
    status = CompanySetInterfaceMethod(company.departmentalization, folder);
  return status;
}

Status WriteCompany(const NewCompany& company, std::string_view folder) {
  const auto fill = company.chart == ChartType::kBlank ? FillBlank : FillFromTemplates;
  Status status = FilesCreateAllData(folder);
  if (status == Status::kOk) status = fill(company, folder);
  if (status == Status::kOk) status = CompanyAccessRightsOff(folder);
  if (status == Status::kOk) status = CompanyProductHistoryOn(folder);
  return status == Status::kOk ? Reported(RecMgrCommit().outcome) : status;
}

bool IsKnown(const NewCompany& company) {
  const Departmentalization method = company.departmentalization;
  const bool knownMethod = method == Departmentalization::kNone ||
                           method == Departmentalization::kByCustomer ||
                           method == Departmentalization::kByInventory;
  const bool knownEquity = company.equity >= EquityType::kProprietorship &&
                           company.equity <= EquityType::kLimitedLiability;
  return company.chart >= ChartType::kAccounting && company.chart <= ChartType::kBlank &&
         knownMethod && (knownEquity || !TakesEquity(company.chart));
}

// The company is made whole beside its folder and only then put in, so that a stop at any moment
// leaves no half of one to pass for somebody's books or to bar the folder to a second try.
Status CreateFiles(const NewCompany& company, CompanyListFile* list) {
  const std::string folder = ZqFxStrTrim(company.folder);
  if (!FolderCheckExists(folder) || FolderIsProgramFolder(folder)) return kCreationRefused;
  if (list != nullptr && !CompanyFolderFits(folder)) return kCreationRefused;
  if (!PrepareFolder(folder)) return kCreationRefused;
  CompanyStaging staging(folder);
  // Finishing what a stopped creation left may have put a company there.
  if (const Outcome begun = staging.Begin(); !begun || !PrepareFolder(folder)) {
    if (!begun) MsgFileError(begun.error());
    return kCreationRefused;
  }

  Status status = WriteCompany(company, staging.work());
  // The user has been told of a missing form, and the books can be kept without it.
  if (status == Status::kOk) static_cast<void>(CompanyCopyFormatFiles(staging.work()));
  if (status == Status::kOk) status = Reported(staging.Place());
  if (status != Status::kOk) return status;

  if (list != nullptr) status = CompanyListAdd(*list, company.name, folder);
  return status == Status::kOk ? Reported(RecMgrCommit().outcome) : status;
}

}  // namespace

Status CompanyCreateFiles(const NewCompany& company) { return CreateFiles(company, nullptr); }

Status CompanyCreateFiles(const NewCompany& company, CompanyListFile& list) {
  return CreateFiles(company, &list);
}

Status CompanyWriteDefaultSettings(std::string_view folder, Departmentalization method) {
  TagInterface interface;
  interface.departmentalization = method;

  SettingsFile general(OpenMode::kAccelerated);
  Outcome outcome = general.OpenIn(folder);
  if (outcome) outcome = SettingsInsertDefaults(general, interface);
  general.Close();

  Status status = Reported(outcome);
  if (status == Status::kOk) status = CompanyInitUDFLabels(folder);
  return status == Status::kOk ? FilesStampVersion(folder) : status;
}

Status CompanyInitUDFLabels(std::string_view folder) { return CZqUDFSMngr().InitializeAll(folder); }

bool FolderIsProgramFolder(std::string_view folder) {
  if (ZqFxStrIsBlank(folder)) return false;
  const std::string programFolders[] = {FilesGetProgramFolder(), FilesGetBaseFolder(),
                                        FilesGetDictionaryFolder()};
  if (std::ranges::none_of(programFolders, [folder](const std::string& own) {
        return IsSamePath(TrimView(folder), own);
      })) {
    return false;
  }
  MsgShow(Msg::kPathCannotBeUsed);
  return true;
}

int ZQACreateCompany(int chartType, char departmentalization, int equityType, const char* name,
                     const char* folder) {
  if (name == nullptr || folder == nullptr) return 0;
  const NewCompany company = {
      .name = name,
      .folder = folder,
      .chart = static_cast<ChartType>(chartType),
      .equity = static_cast<EquityType>(equityType),
      .departmentalization = departmentalization == 0
                                 ? Departmentalization::kNone
                                 : static_cast<Departmentalization>(departmentalization),
  };
  return IsKnown(company) && CompanyCreateFiles(company) == Status::kOk ? 1 : 0;
}
