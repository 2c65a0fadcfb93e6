#include "menus/transactions/chronotab/company_selection.h"

#include "base/include/chronotab_link.h"
#include "base/include/dictionary.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/records/chronotab.h"
#include "base/include/screen.h"
#include "dictionary/program.h"
#include "layouts/RSCTCreateCID.h"
#include "messages/chronotab.h"
#include "messages/common.h"
#include "messages/company.h"
#include "platform/values/calendar.h"
#include "platform/values/strings.h"

namespace {

constexpr int kCompanyFile = 0;
constexpr int kNoCompanyRecorded = 9;
constexpr int16_t kInsert = 2;
constexpr int16_t kDelete = 4;
constexpr char kShownActive = 'Y';
constexpr std::string_view kFolderPrompt =
    "Select the path were the Chronotab company files are located";

const TagChronotabCompany& CompanyIn(ConstBytes row) { return RecordIn<TagChronotabCompany>(row); }

bool IsActive(const TagChronotabCompany& company) {
  return company.state == ChronotabCompanyState::kActive ||
         static_cast<char>(company.state) == kShownActive;
}

std::string FolderOf(const TagChronotabCompany& company) {
  return ZqFxStrTrim(company.folder.view());
}

bool HasChronotabFiles(const std::string& folder) { return LinkCTDbExists(folder.c_str()) != 0; }

// Name, folder and whether it is the active one.
std::optional<LookUpColumns> CompanyColumns() {
  enum Column { kName, kFolder, kActive };
  auto columns = DictReadColumns(
      FileNo::kCompanyList,
      {CompanyListField::kName, CompanyListField::kFolder, CompanyListField::kState});
  if (!columns) return std::nullopt;
  (*columns)[Column::kName].compute = [](ConstBytes row) { return CompanyIn(row).name.str(); };
  (*columns)[Column::kFolder].format = "%-35s";
  (*columns)[Column::kFolder].compute = [](ConstBytes row) { return FolderOf(CompanyIn(row)); };
  (*columns)[Column::kActive].title = "Active";
  (*columns)[Column::kActive].compute = [](ConstBytes row) {
    return std::string(IsActive(CompanyIn(row)) ? "Y" : "N");
  };
  return columns;
}

// The file is the link's: it is borrowed for the list and handed back.
struct LentFile {
  explicit LentFile(int file) { companies.Attach(FileHandle(LinkQSDbGetHandle(file))); }
  ~LentFile() { companies.Detach(); }
  RawFile companies;
};

class CompanyList {
 public:
  explicit CompanyList(RawFile& companies) : companies_(companies) {
    lookup_.title = "Open Company";
    KeyBarSetup(lookup_.keys, kKeyDelete | kKeyAdd);
    lookup_.keys.Bind(Key::kF6, [this] { return Delete(); });
    lookup_.keys.Bind(Key::kF8, [this] { return Add(); });
    lookup_.onChoose = [this] { return Choose(); };
  }

  bool Run(const LookUpColumns& columns, Key firstKey) {
    lookup_.columns = columns;
    companies_.UseKey(KeyNumber(0));
    if (firstKey == Key::kNone) {
      lookup_.start = static_cast<const TagChronotabCompany*>(LinkQSDbGetCID())->name.str();
    } else {
      LookupSendMsg(lookup_, firstKey);
    }
    GreyDeleteOfEmptyFile();
    LookupShow(lookup_);
    return chosen_;
  }

 private:
  const TagChronotabCompany& current() const { return CompanyIn(rows_.record()); }

  Hook Choose() {
    if (lookup_.empty) return Hook::kRefuse;
    TagChronotabCompany company = current();
    if (LinkQSDbSlipDetailsExist() != 0) {
      const auto& active = *static_cast<const TagChronotabCompany*>(LinkQSDbGetCID());
      if (active.name != company.name.view() || FolderOf(active) != FolderOf(company)) {
        return Refuse(Msg::kChronotabCompanyInUse);
      }
    }
    if (!HasChronotabFiles(FolderOf(company))) return Refuse(Msg::kNoChronotabFiles);
    if (LinkQSDbChangeActiveCID(&company) != 0) return Hook::kRefuse;
    company.state = ChronotabCompanyState::kActive;
    LinkQSDbSetCID(&company);
    chosen_ = true;
    return Hook::kEndForm;
  }

  Hook Delete() {
    if (lookup_.empty) return Hook::kRefuse;
    const TagChronotabCompany company = current();
    if (IsActive(company)) return Refuse(Msg::kCannotRemoveDefaultCompany);
    if (!MsgConfirm(Msg::kAskRemoveCompany)) return Hook::kRefuse;
    if (LinkQSDbModifyCID(kDelete, &company) != 0) return Hook::kRefuse;
    GreyDeleteOfEmptyFile();
    return Hook::kContinue;
  }

  Hook Add() {
    const auto added = CTCreateCompanyId(companies_);
    if (!added) return Hook::kRefuse;
    lookup_.keys.Enable(Key::kF6, true);
    lookup_.start = *added;
    return Hook::kStartOver;
  }

  void GreyDeleteOfEmptyFile() {
    const auto count = companies_.Count();
    lookup_.keys.Enable(Key::kF6, count && *count > 0);
  }

  RawFile& companies_;
  TagLookUpFile rows_{companies_, sizeof(TagChronotabCompany)};
  TagLookUp lookup_{rows_};
  bool chosen_ = false;
};

class CreateCompanyIdDialog {
 public:
  explicit CreateCompanyIdDialog(RawFile& companies) : companies_(companies) {
    using namespace layouts::RSCTCreateCID;
    form_.SetChooser(kPathAndFileName, kFolderPrompt, {});
    KeyBarSetup(form_.keys());
    form_.keys().Remove(Key::kF2);
    form_.keys().Bind(Key::kF10, [this] { return Save(); });
    ConfirmExitOnEscape(form_);
  }

  std::optional<std::string> Run() {
    ZqFxFormRun(form_);
    return added_;
  }

 private:
  Hook Save() {
    using namespace layouts::RSCTCreateCID;
    if (form_.IsBlank(kIdentificationName)) return form_.GoTo(kIdentificationName);
    const std::string folder = ZqFxStrTrim(form_.Text(kPathAndFileName));
    if (folder.empty()) return Refuse(Msg::kFolderIsBlank);
    if (folder.size() > Text<36>::kLength) return Refuse(Msg::kChronotabFolderTooLong);
    if (!HasChronotabFiles(folder)) return Refuse(Msg::kNoChronotabFiles);
    const std::string name = form_.Text(kIdentificationName);
    if (const int result = CTCompanyIdInsert(companies_, name, folder); result != 0) {
      MsgFileError(companies_.ErrorOf(static_cast<Status>(result), Operation::kInsert));
    } else {
      added_ = name;
    }
    return Hook::kEndForm;
  }

  RawFile& companies_;
  Window window_{layouts::RSCTCreateCID::kLayoutName};
  Form form_{window_};
  std::optional<std::string> added_;
};

}  // namespace

bool CTSelectCompany(bool startUp) {
  const auto columns = CompanyColumns();
  if (!columns) return false;
  LentFile lent(kCompanyFile);
  Key firstKey = Key::kNone;
  if (startUp) {
    const int read = LinkQSDbReadActiveCID();
    if (read == kNoCompanyRecorded) {
      firstKey = Key::kF8;
    } else if (read != 0) {
      return false;
    } else if (HasChronotabFiles(
                   FolderOf(*static_cast<const TagChronotabCompany*>(LinkQSDbGetCID())))) {
      return true;
    } else {
      firstKey = Key::kEnter;
    }
  }
  return CompanyList(lent.companies).Run(*columns, firstKey);
}

std::optional<std::string> CTCreateCompanyId(RawFile& companies) {
  return CreateCompanyIdDialog(companies).Run();
}

int CTCompanyIdInsert(RawFile& companies, std::string_view name, std::string_view folder) {
  TagChronotabCompany company;
  const auto count = companies.Count();
  company.state =
      count && *count == 0 ? ChronotabCompanyState::kActive : ChronotabCompanyState::kOther;
  company.name = name;
  company.folder.SetUnpadded(TrimView(folder));
  company.added = ZqFxDateCurrent();
  return LinkQSDbModifyCID(kInsert, &company);
}
