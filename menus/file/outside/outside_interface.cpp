// The exports for outside programs. They translate between C and the services, and show their
// failures as the program would.
#include "menus/file/outside/outside_interface.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "base/include/app_state.h"
#include "base/include/catalogue.h"
#include "base/include/company_files.h"
#include "base/include/company_list.h"
#include "base/include/credit_check.h"
#include "base/include/data_file.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/open_invoice_header.h"
#include "base/include/records/account.h"
#include "base/include/records/company.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/product.h"
#include "base/include/records/system_preferences.h"
#include "base/include/router.h"
#include "base/include/settings.h"
#include "base/include/shell.h"
#include "base/include/users.h"
#include "messages/company.h"
#include "platform/framework/application.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/framework/process.h"
#include "platform/values/calendar.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kBaseFolderName = "ZQA4BASE";
constexpr std::string_view kWindowPositionFile = "ZQAWPOS.DB";
constexpr std::string_view kProgramTitle = "Quillet Accounting";
constexpr std::string_view kVersion = "12";
constexpr int kTrue = 1;
constexpr int kFalse = 0;
constexpr int kBadArguments = -1;
constexpr size_t kCodeLength = 10;

// Files that may lie in a folder without making it a company's.
constexpr FileNo kNotMarkingACompany[] = {
    FileNo::kGraphs,           FileNo::kQueryColumns,       FileNo::kQueryExpressions,
    FileNo::kQueryHeaders,     FileNo::kReportWriterFields, FileNo::kReportWriterHeaders,
    FileNo::kReportWriterTexts};

std::string_view TextOf(const char* text) { return text == nullptr ? std::string_view() : text; }

// At most `size` - 1 characters, and zeros after them.
void CopyOut(char* out, int size, std::string_view text) {
  if (out == nullptr || size <= 0) return;
  std::memset(out, 0, static_cast<size_t>(size));
  std::memcpy(out, text.data(), std::min(text.size(), static_cast<size_t>(size - 1)));
}

template <size_t N>
void CopyField(char (&out)[N], std::string_view text) {
  CopyOut(out, N, text);
}

// A text cut to the width that the interface gives the field, its zero byte included.
template <size_t N>
void Put(Text<N>& field, const char* text, size_t width = N) {
  field = TrimRight(TextOf(text).substr(0, std::min(width, N) - 1));
}

struct Enumeration {
  std::vector<TagCompanyListEntry> entries;
  size_t next = 0;
};

Enumeration& Companies() {
  static Enumeration enumeration;
  return enumeration;
}

int GiveCompany(const TagCompanyListEntry& entry, char* name, int nameSize, char* folder,
                int folderSize, int32_t* date) {
  CopyOut(name, nameSize, entry.name);
  CopyOut(folder, folderSize, entry.folder);
  if (date != nullptr) *date = entry.number;
  return kTrue;
}

template <class Record, class Result, class Fill>
int Lookup(FileNo file, Result* result,
           std::optional<Record> (*lookup)(std::string_view, DataFile<Record>&,
                                           LookupOptions<Record>),
           Fill fill) {
  DataFile<Record> records{file};
  if (Outcome opened = records.Open(); !opened) {
    MsgFileError(opened.error());
    return kFalse;
  }
  const auto chosen = lookup("", records, {});
  if (!chosen) return kFalse;
  if (result != nullptr) {
    *result = Result{};
    fill(*chosen, *result);
  }
  return kTrue;
}

// One invoice's header: a blank code or number would name every invoice of the ledger.
int RebuildHeader(FileNo headers, const char* code, const char* invoice) {
  if (code == nullptr || invoice == nullptr || std::strlen(code) > kCodeLength ||
      std::strlen(invoice) > kCodeLength || ZqFxStrIsBlank(code) || ZqFxStrIsBlank(invoice)) {
    return kBadArguments;
  }
  DataFile<TagOpenInvoiceHdr> file{headers};
  if (Outcome opened = file.Open(); !opened) return static_cast<int>(opened.status());
  ZqOIHeader header(headers, file);
  if (!header.Init()) return static_cast<int>(header.GetResult());
  if (header.HdrExists(code, invoice)) {
    const auto existing = file.Find({code, invoice});
    if (!existing) return static_cast<int>(existing.status());
    if (Outcome deleted = file.Delete(); !deleted) return static_cast<int>(deleted.status());
  }
  if (!header.CompressFromExistingDtl({code, invoice, code, invoice})) {
    return static_cast<int>(header.GetResult());
  }
  return static_cast<int>(Status::kOk);
}

// Every station's list of companies shows what is added, so only a company's folder is.
std::optional<MessageId> WhyNotListed(std::string_view folder) {
  if (!folder.starts_with('/')) return Msg::kCompanyFolderNotFull;
  if (FilesDetectVersion(folder).version != FolderVersion::kCurrent) {
    return Msg::kFolderHoldsNoCompany;
  }
  return std::nullopt;
}

// The libraries lie in the "lib" folder of the program's folder, so a program that loads this one
// from there need not say where the program's files are.
std::string ProgramFolderOfThisLibrary() {
  const std::string library = ZqFxModuleFileOf(reinterpret_cast<const void*>(&ZQACStartSession));
  return library.empty() ? std::string() : PathFolder(PathFolder(library));
}

}  // namespace

extern "C" {

int ZQACStartSession(const char* helpFolder, const char* dataFolder) {
  ZqFxAppSetIdentity({.title = std::string(kProgramTitle), .version = std::string(kVersion)});
  if (AppGetState().programFolder.empty()) {
    ZQACSetExePath(ProgramFolderOfThisLibrary().c_str());
  }
  ZQACSetHelpPath(helpFolder);
  ZQACSetFilesPath(dataFolder);
  MenuSetRecordFolders();
  WinPosStoreOpen(kWindowPositionFile);
  return kTrue;
}

int ZQACStopSession() {
  WinPosStoreClose();
  Companies() = {};
  return kTrue;
}

int ZQACSetExePath(const char* programFolder) {
  TagAppState& state = AppGetState();
  state.programFolder = TextOf(programFolder);
  state.baseFolder = JoinPath(state.programFolder, kBaseFolderName);
  FilesSetPaths(state.programFolder, state.dataFolder, state.baseFolder);
  return 0;
}

int ZQACSetFilesPath(const char* dataFolder) {
  TagAppState& state = AppGetState();
  state.dataFolder = TextOf(dataFolder);
  FilesSetPaths(state.programFolder, state.dataFolder, state.baseFolder);
  return 0;
}

// The help texts are part of the program, wherever it lies, so there is nothing to point at.
int ZQACSetHelpPath(const char*) { return kTrue; }

int ZQACSetProgramDate(int32_t date) {
  if (!ZqFxDateIsValid(Date(date))) return kFalse;
  AppGetState().programDate = Date(date);
  ZqFxDateSetCurrent(Date(date));
  return kTrue;
}

// The windows of the interface belong to the session, which has no window of the caller's.
int ZQACSetOwnerWnd(void*) { return kTrue; }

const char* ZQACFileName(int file) {
  static thread_local std::string name;
  name = FileGetName(static_cast<FileNo>(file));
  return name.c_str();
}

int ZQACDataFilesExist(const char* folder, int* missing) {
  const Presence presence = FilesCheckDataFolder(TextOf(folder));
  if (missing != nullptr) *missing = static_cast<int>(presence.missing);
  return presence ? kTrue : kFalse;
}

int ZQACDataFilesVersion(const char* folder, int* version) {
  constexpr std::pair<FolderVersion, int> kVersions[] = {{FolderVersion::kVersion8, 8},
                                                         {FolderVersion::kVersion9, 9},
                                                         {FolderVersion::kVersion10, 10},
                                                         {FolderVersion::kVersion11, 11},
                                                         {FolderVersion::kCurrent, 12}};
  const FolderVersion detected = FilesDetectVersion(TextOf(folder)).version;
  int number = -1;
  for (const auto& [known, given] : kVersions) {
    if (known == detected) number = given;
  }
  if (version != nullptr) *version = number;
  return number;
}

int ZQACGetGeneralFileVer(const char* folder, int* version) {
  constexpr std::pair<int, int> kVersions[] = {{8, 8}, {9, 9}, {10, 10}, {1100, 11}, {1200, 12}};
  const Result<int> read = FilesReadVersion(TextOf(folder));
  int number = 0;
  if (read) {
    for (const auto& [stored, given] : kVersions) {
      if (stored == *read) number = given;
    }
  }
  if (version != nullptr) *version = number;
  return read ? kTrue : kFalse;
}

int ZQACFilesInFolder(const char* folder, int* found) {
  const std::string in = folder == nullptr ? FilesGetDataFolder() : std::string(folder);
  if (found != nullptr) *found = 0;
  if (!ZqFxDiskSpace(in)) return kFalse;
  for (const FileNo file : FilesAll()) {
    if (!FileIsDataFile(file) || std::ranges::count(kNotMarkingACompany, file) > 0) continue;
    if (FileExistsInFolder(in, file)) {
      if (found != nullptr) *found = static_cast<int>(file);
      return kTrue;
    }
  }
  return kFalse;
}

int ZQACCheckUser(const char* userId, const char* password) {
  return static_cast<int>(CheckSilentUserId(TextOf(userId), TextOf(password)));
}

// The passwords are loaded first: without them a company with no users would seem open to all.
int ZQACGetUserPermit(int function, const char* userId) {
  if (UserLoadPasswords() != Status::kOk) return kFalse;
  const auto right = static_cast<SecurityFunction>(function);
  return UserHasAccessRight(right, TextOf(userId), Refusal::kSilent) ? kTrue : kFalse;
}

int ZQACUpdateCompanyInfo(const char* name, const char* address1, const char* address2,
                          const char* address3, const char* city, const char* state,
                          const char* zip, const char* phone1, const char* phone2, const char* fax,
                          const char* email, const char* country, const char* federalId,
                          const char* stateId) {
  constexpr size_t kShortName = 24;
  constexpr size_t kPhone = 15;
  constexpr size_t kIdNumber = 14;
  SettingsFile general;
  if (Outcome opened = general.Open(); !opened) {
    MsgFileError(opened.error());
    return kFalse;
  }
  auto company = general.Read<TagCompany>();
  if (!company) {
    MsgFileError(company.error());
    return kFalse;
  }
  TagAddress& address = company->address;
  Put(address.name, name);
  Put(company->otherIds[2], name, kShortName);
  Put(address.address1, address1);
  Put(address.address2, address2);
  Put(address.cityLine, address3);
  Put(address.city, city);
  Put(address.state, state);
  Put(address.zip, zip);
  Put(address.phone1, phone1, kPhone);
  Put(address.phone2, phone2, kPhone);
  Put(address.fax, fax, kPhone);
  Put(address.email, email);
  Put(address.country, country, kIdNumber);
  Put(company->federalId, federalId, kIdNumber);
  Put(company->stateId, stateId, kIdNumber);
  if (Outcome updated = general.Update(*company); !updated) {
    MsgFileError(updated.error());
    return kFalse;
  }
  return kTrue;
}

int ZQACGetFirstAppCID(void*, char* name, int nameSize, char* folder, int folderSize, int32_t* date,
                       char* state) {
  Enumeration& companies = Companies();
  companies = {};
  if (CompanyListLoad(FilesGetBaseFolder(), companies.entries) != Status::kOk ||
      companies.entries.empty()) {
    return kFalse;
  }
  const TagCompanyListEntry& first = companies.entries.front();
  companies.next = 1;
  if (state != nullptr) *state = static_cast<char>(first.state);
  return GiveCompany(first, name, nameSize, folder, folderSize, date);
}

int ZQACGetNextAppCID(void*, char* name, int nameSize, char* folder, int folderSize, int32_t* date,
                      char* state) {
  Enumeration& companies = Companies();
  if (companies.next >= companies.entries.size()) {
    companies = {};
    return kFalse;
  }
  const TagCompanyListEntry& entry = companies.entries[companies.next++];
  if (state != nullptr) *state = entry.state == CompanyListState::kDefault ? 'Y' : 'N';
  return GiveCompany(entry, name, nameSize, folder, folderSize, date);
}

int ZQACUpdateAppCID(const char* name, const char* folder) {
  CompanyListFile list;
  if (CompanyListOpen(list) != Status::kOk) return kFalse;
  const std::string wanted = ToUpper(TextOf(folder));
  auto walk = list.All();
  for (const TagCompanyListEntry& entry : walk) {
    if (ToUpper(entry.folder.view()) == wanted) return kTrue;
  }
  if (walk.failed()) return kFalse;
  if (const auto refusal = WhyNotListed(TextOf(folder))) {
    MsgShow(*refusal);
    return kFalse;
  }
  return CompanyListAdd(list, TextOf(name).substr(0, sizeof(TagCompanyListEntry::name) - 1),
                        TextOf(folder)) == Status::kOk
             ? kTrue
             : kFalse;
}

int ZQACLookupAccount(ZqacAccountResult* result) {
  return Lookup<TagAccount>(FileNo::kAccounts, result, LookupAccount,
                            [](const TagAccount& account, ZqacAccountResult& out) {
                              CopyField(out.number, account.number);
                              CopyField(out.name, account.name);
                            });
}

int ZQACLookupCustomer(ZqacCustomerResult* result) {
  return Lookup<TagCustVend>(FileNo::kCustomers, result, LookupCustomer,
                             [](const TagCustVend& customer, ZqacCustomerResult& out) {
                               CopyField(out.code, customer.code);
                               CopyField(out.name, customer.address.name);
                               CopyField(out.zip, customer.address.zip);
                               CopyField(out.salesperson, customer.salesperson);
                               CopyField(out.receivablesAccount, customer.controlAccount);
                               CopyField(out.department, customer.department);
                               CopyField(out.billingGroup, customer.billingGroup);
                             });
}

int ZQACLookupVendor(ZqacVendorResult* result) {
  return Lookup<TagCustVend>(FileNo::kVendors, result, LookupVendor,
                             [](const TagCustVend& vendor, ZqacVendorResult& out) {
                               CopyField(out.code, vendor.code);
                               CopyField(out.name, vendor.address.name);
                               CopyField(out.zip, vendor.address.zip);
                               CopyField(out.payablesAccount, vendor.controlAccount);
                               CopyField(out.territory, vendor.territory);
                               CopyField(out.type, vendor.type);
                             });
}

int ZQACLookupProduct(ZqacProductResult* result) {
  return Lookup<TagProduct>(FileNo::kProducts, result, LookupProduct,
                            [](const TagProduct& product, ZqacProductResult& out) {
                              CopyField(out.code, product.code);
                              CopyField(out.description, product.description);
                              CopyField(out.department, product.department);
                              CopyField(out.bin, product.bin);
                              CopyField(out.vendor, product.vendor);
                              CopyField(out.warehouse, product.warehouse);
                            });
}

int ZQACUpdateApOiHeader(const char* vendor, const char* invoice) {
  return RebuildHeader(FileNo::kPayablesOpenHeaders, vendor, invoice);
}

int ZQACUpdateArOiHeader(const char* customer, const char* invoice) {
  return RebuildHeader(FileNo::kReceivablesOpenHeaders, customer, invoice);
}

// A customer that cannot be read, and a check that cannot be made, let the document go on.
int ZQACCustomerCreditCheck(void* window, const char* customer, const char* document,
                            double amount) {
  ZQACSetOwnerWnd(window);
  const auto preferences = SettingsReadDirect<TagSystemPref>();
  CBaseCreditCheck check;
  bool creditOk = true;
  bool overdueOk = true;
  if (preferences && check.SetCustNo(TextOf(customer))) {
    check.SetSysPref(*preferences);
    if (const auto mode = CreditModeOf(preferences->verifyAvailableCredit)) {
      if (check.CustAvailableCreditOk(amount, TextOf(document), *mode)) {
        creditOk = check.GetAction();
      }
    }
    if (creditOk) {
      if (const auto mode = CreditModeOf(preferences->verifyOverdueBalances)) {
        if (check.CustPastDueInvoicesOk(TextOf(document), *mode)) overdueOk = check.GetAction();
      }
    }
  }
  return creditOk && overdueOk ? kTrue : kFalse;
}
}
