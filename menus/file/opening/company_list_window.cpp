#include "menus/file/opening/company_list_window.h"

#include <utility>

#include "base/include/dictionary.h"
#include "base/include/lookup_list.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "base/include/shell.h"
#include "base/include/system_preferences.h"
#include "base/include/users.h"
#include "dictionary/program.h"
#include "keys/program.h"
#include "menus/file/company/create_screen.h"
#include "menus/file/opening/company_entry.h"
#include "messages/company.h"
#include "messages/opening.h"
#include "platform/framework/events.h"
#include "platform/values/code_page.h"

namespace {

bool IsDefault(const TagCompanyListEntry& entry) {
  return entry.state == CompanyListState::kDefault;
}

// With no company open there is nobody to ask for the right.
bool MayAddCompany() {
  TagSystemPref preferences = SettingsSystemDefaults();
  static_cast<void>(SettingsSystemLoad(preferences));
  return !preferences.userAccessRights || UserHasAccessRight(SecurityFunction::kNewCompany);
}

class CompanyListWindow {
 public:
  explicit CompanyListWindow(CompanyListFile& list);
  bool Run(std::string_view start, Key firstKey);

 private:
  Hook Add();
  Hook Remove();
  Hook MakeDefault();
  Hook ShowFrom(std::string_view name);
  void GreyKeysOfEmptyList();

  CompanyListFile& list_;
  FileRows<TagCompanyListEntry> rows_{list_};
  TagLookUp lookup_{rows_};
  bool firstCompany_ = false;
  std::vector<CompanyCreation> created_;
};

// Enter opens the row's company; the list is in the order of the names, from `start`.
bool PrepareCompanyList(TagLookUp& lookup, CompanyListFile& list,
                        FileRows<TagCompanyListEntry>& rows, std::string_view start) {
  const auto columns = CompanyListColumns();
  if (!columns) return false;
  lookup.columns = *columns;
  lookup.start = start;
  list.UseKey(CompanyListKey::kName);
  lookup.onChoose = [&rows] {
    return CompanyOpenEntry(rows.current(), ConversionStart::kAsk) ? Hook::kEndForm : Hook::kRefuse;
  };
  return true;
}

CompanyListWindow::CompanyListWindow(CompanyListFile& list) : list_(list) {
  lookup_.title = "Open Company";
  KeyBarSetup(lookup_.keys, kKeyDelete | kKeyAdd, Lines::kCompanyListKeys);
  lookup_.keys.Bind(Key::kF6, [this] { return Remove(); });
  lookup_.keys.Bind(Key::kF8, [this] { return Add(); });
  lookup_.keys.Bind(Key::kShiftF8, [this] { return MakeDefault(); });
}

bool CompanyListWindow::Run(std::string_view start, Key firstKey) {
  if (!PrepareCompanyList(lookup_, list_, rows_, start)) return false;
  GreyKeysOfEmptyList();
  firstCompany_ = firstKey == Key::kF8;
  if (firstKey != Key::kNone) LookupSendMsg(lookup_, firstKey);

  ShellRefreshDesktop();
  if (!LookupShow(lookup_)) return false;
  for (const CompanyCreation& creation : created_) CompanyQueueEasySetup(creation);
  return true;
}

Hook CompanyListWindow::Add() {
  using Verdict = CompanyCreation::Verdict;
  if (!MayAddCompany()) return Hook::kRefuse;
  const CompanyCreation creation = CompanyCreateScreen(list_, std::exchange(firstCompany_, false));
  if (creation.verdict == Verdict::kEarlierVersion) {
    if (CompanyListAdd(list_, creation.name, creation.folder) != Status::kOk) return Hook::kRefuse;
    LookupSendMsg(lookup_, Key::kEnter);
  } else if (creation.verdict != Verdict::kListed) {
    return Hook::kRefuse;
  }
  created_.push_back(creation);
  return ShowFrom(creation.name);
}

Hook CompanyListWindow::Remove() {
  if (lookup_.empty) return Hook::kRefuse;
  if (IsDefault(rows_.current())) return Refuse(Msg::kCannotRemoveDefaultCompany);
  if (!UserHasAccessRight(SecurityFunction::kDeleteCompany)) return Hook::kRefuse;
  if (!MsgConfirm(Msg::kAskRemoveCompany) || !Succeeded(list_.Delete())) return Hook::kRefuse;
  GreyKeysOfEmptyList();
  return Hook::kContinue;
}

Hook CompanyListWindow::MakeDefault() {
  const TagCompanyListEntry entry = rows_.current();
  if (lookup_.empty || IsDefault(entry)) {
    ZqFxBeep();
    return Hook::kRefuse;
  }
  const FolderState state = CompanyFolderState(entry.folder);
  if (state == FolderState::kInUse) return Hook::kRefuse;
  if (state == FolderState::kFilesMissing) {
    ZqFxMessageBox("The program is unable to locate all of your data files.", BoxIcon::kInformation,
                   {}, MsgHelpId(Msg::kCompanyFilesMissing));
    return Hook::kRefuse;
  }
  const Status status = CompanyListSetDefault(list_, entry);
  if (status != Status::kOk) return Refuse(list_.ErrorOf(status, Operation::kUpdate));
  return ShowFrom(entry.name);
}

Hook CompanyListWindow::ShowFrom(std::string_view name) {
  GreyKeysOfEmptyList();
  lookup_.start = name;
  return Hook::kStartOver;
}

void CompanyListWindow::GreyKeysOfEmptyList() {
  const bool hasRows = *list_.Count() > 0;
  for (const Key key : {Key::kF6, Key::kShiftF8}) lookup_.keys.Enable(key, hasRows);
}

}  // namespace

std::optional<LookUpColumns> CompanyListColumns() {
  enum Column { kName, kFolder, kNumber, kState };
  auto columns =
      DictReadColumns(FileNo::kCompanyList, {CompanyListField::kName, CompanyListField::kFolder,
                                             CompanyListField::kNumber, CompanyListField::kState});
  if (!columns) return std::nullopt;
  (*columns)[kFolder].format = "%-64s";
  (*columns)[kFolder].compute = [](ConstBytes row) {
    return DecodeText(RecordIn<TagCompanyListEntry>(row).folder);
  };
  (*columns)[kState].compute = [](ConstBytes row) {
    return IsDefault(RecordIn<TagCompanyListEntry>(row)) ? "Y" : "N";
  };
  return columns;
}

bool CompanyListRun(CompanyListFile& list, std::string_view start, Key firstKey) {
  return CompanyListWindow(list).Run(start, firstKey);
}

bool CompanyCopySourceRun(CompanyListFile& list, std::string_view start) {
  FileRows<TagCompanyListEntry> rows{list};
  TagLookUp lookup{rows};
  lookup.title = "File Copy";
  KeyBarSetup(lookup.keys);
  return PrepareCompanyList(lookup, list, rows, start) && LookupShow(lookup);
}
