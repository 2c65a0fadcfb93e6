#include "menus/file/company/create_screen.h"

#include "base/include/app_state.h"
#include "base/include/company_files.h"
#include "base/include/company_list.h"
#include "base/include/host_checks.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "layouts/RSFileCreate.h"
#include "menus/file/company/create_company.h"
#include "messages/company.h"
#include "platform/framework/files.h"
#include "platform/values/strings.h"

namespace {

using Verdict = CompanyCreation::Verdict;

using namespace layouts::RSFileCreate;

constexpr std::string_view kFirstFolder = "ZQAFILES";
constexpr std::string_view kFolderPrompt =
    "Select the path were the company files are located if company exist, or were you want the "
    "new datafiles to be created.";
constexpr uint64_t kBlankCompanyBytes = 736'000;
constexpr uint64_t kCompanyBytes = 1'348'227;

// A folder that is still to be made lies on the disk of its parent.
uint64_t FreeBytes(std::string_view folder) {
  auto space = ZqFxDiskSpace(folder);
  if (!space) space = ZqFxDiskSpace(PathFolder(folder));
  return space ? space->free : 0;
}

class CreateScreen {
 public:
  CreateScreen(CompanyListFile& list, bool firstCompany);
  CompanyCreation Run();

 private:
  ChartType chart() const { return static_cast<ChartType>(form_.Choice(kChartOfAccounts)); }
  std::string folder() const;
  uint64_t neededBytes() const {
    return chart() == ChartType::kBlank ? kBlankCompanyBytes : kCompanyBytes;
  }

  void ShowBytes(int field, uint64_t bytes);
  void ShowChartNeeds();
  bool FolderIsUsable();
  Hook CheckFolder();
  Hook Accept();
  Hook AddExisting();
  Hook Create();
  Hook End(Verdict verdict);

  CompanyListFile& list_;
  Window window_{kLayoutName};
  Form form_{window_};
  NewCompany company_;
  CompanyCreation creation_;
};

CreateScreen::CreateScreen(CompanyListFile& list, bool firstCompany) : list_(list) {
  const std::string program = FilesGetProgramFolder();
  form_.SetText(kPath, JoinPath(program, firstCompany ? kFirstFolder : ""));
  form_.SetChooser(kPath, kFolderPrompt, program);
  form_.Bind(kIdentificationName, company_.name);
  form_.BindChoice(kDepartmentalization, company_.departmentalization,
                   {Departmentalization::kNone, Departmentalization::kByCustomer,
                    Departmentalization::kByInventory});
  form_.Show();
  ShowChartNeeds();
  ShowBytes(kAvailable, FreeBytes(program));

  form_.OnExit(kPath, [this] { return CheckFolder(); });
  form_.OnChoose(kChartOfAccounts, [this] { ShowChartNeeds(); });
  KeyBarSetup(form_.keys());
  form_.keys().Bind(Key::kF10, [this] { return Accept(); });
  ConfirmExitOnEscape(form_);
}

CompanyCreation CreateScreen::Run() {
  ZqFxFormRun(form_);
  creation_.name = form_.Text(kIdentificationName);
  creation_.folder = folder();
  return creation_;
}

std::string CreateScreen::folder() const { return ZqFxStrTrim(form_.Text(kPath)); }

void CreateScreen::ShowBytes(int field, uint64_t bytes) {
  form_.SetText(field, ZqFxStrGroupDigits(std::to_string(bytes)));
}

void CreateScreen::ShowChartNeeds() {
  ShowBytes(kNeeded, neededBytes());
  form_.Protect(kEquityType, !TakesEquity(chart()));
}

bool CreateScreen::FolderIsUsable() {
  return FolderCheckExists(folder()) && !FolderIsProgramFolder(folder()) &&
         CompanyFolderFits(folder());
}

Hook CreateScreen::CheckFolder() {
  if (!FolderIsUsable()) return Hook::kRefuse;
  ShowBytes(kAvailable, FreeBytes(folder()));
  return Hook::kContinue;
}

Hook CreateScreen::Accept() {
  form_.Collect();
  if (form_.IsBlank(kIdentificationName) || CompanyNameExists(company_.name, list_))
    return form_.GoTo(kIdentificationName);
  if (!FolderIsUsable()) return form_.GoTo(kPath);

  const FolderVersion version = FilesDetectVersion(folder()).version;
  if (version == FolderVersion::kNone || version > FolderVersion::kCurrent) return Create();
  if (version == FolderVersion::kCurrent) return AddExisting();
  if (version >= FolderVersion::kVersion8) {
    return MsgConfirm(Msg::kAskAddEarlierCompany) ? End(Verdict::kEarlierVersion) : Hook::kRefuse;
  }
  MsgAsk(Msg::kCompanyTooOld, {.buttons = "Continue"});
  return End(Verdict::kCancelled);
}

Hook CreateScreen::AddExisting() {
  if (!MsgConfirm(Msg::kAskAddExistingCompany)) return End(Verdict::kCancelled);
  const Status status = CompanyListAdd(list_, company_.name, folder());
  return End(status == Status::kOk ? Verdict::kListed : Verdict::kFailed);
}

Hook CreateScreen::Create() {
  if (neededBytes() > FreeBytes(folder())) {
    MsgShow(Msg::kNotEnoughDiskSpace);
    return End(Verdict::kCancelled);
  }
  company_.folder = folder();
  company_.chart = chart();
  company_.equity = static_cast<EquityType>(form_.Choice(kEquityType));
  const Status status = CompanyCreateFiles(company_, list_);
  if (status == kCreationRefused) return End(Verdict::kCancelled);
  if (status != Status::kOk) return End(Verdict::kFailed);

  creation_.wantsEasySetup = form_.IsYes(kUseEasySetup) && chart() != ChartType::kBlank;
  return End(Verdict::kListed);
}

Hook CreateScreen::End(Verdict verdict) {
  creation_.verdict = verdict;
  return Hook::kEndForm;
}

}  // namespace

CompanyCreation CompanyCreateScreen(CompanyListFile& list, bool firstCompany) {
  return CreateScreen(list, firstCompany).Run();
}

void CompanyQueueEasySetup(const CompanyCreation& creation) {
  TagAppState& state = AppGetState();
  if (creation.wantsEasySetup && IsSamePath(creation.folder, state.dataFolder)) {
    state.currentCommand = CommandId::kEasySetup;
  }
}
