#include "menus/file/company/copy_files.h"

#include <cstring>
#include <functional>

#include "base/include/company_files.h"
#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/records/account.h"
#include "base/include/records/aging_schedule.h"
#include "base/include/records/company.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/defaults.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/passwords.h"
#include "base/include/records/periods.h"
#include "base/include/records/product.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/service.h"
#include "base/include/records/setup_checklist.h"
#include "base/include/records/system_lookups.h"
#include "base/include/records/system_preferences.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/trans_info.h"
#include "base/include/settings.h"
#include "base/include/settings_defaults.h"
#include "base/include/system_preferences.h"
#include "menus/file/company/company_staging.h"
#include "messages/company.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/recmgr/recmgr.h"

namespace {

constexpr uint64_t kSpareBytes = 25'000;

// Copied by the choice All, in this order; the first nine are then cleared.
constexpr FileNo kZeroAllFiles[] = {FileNo::kAccounts,
                                    FileNo::kCustomers,
                                    FileNo::kVendors,
                                    FileNo::kProducts,
                                    FileNo::kServices,
                                    FileNo::kGeneral,
                                    FileNo::kTaxCodes,
                                    FileNo::kFixedAssets,
                                    FileNo::kSalespeople,
                                    FileNo::kCustomerAddresses,
                                    FileNo::kVendorAddresses,
                                    FileNo::kTerms,
                                    FileNo::kMessageCodes,
                                    FileNo::kPriceBreaks,
                                    FileNo::kAssemblyComponents,
                                    FileNo::kPurchasingCodes,
                                    FileNo::kBillingCodes,
                                    FileNo::kGraphs,
                                    FileNo::kStatementFormatLines,
                                    FileNo::kStatementFormatHeaders,
                                    FileNo::kQueryColumns,
                                    FileNo::kQueryExpressions,
                                    FileNo::kQueryHeaders,
                                    FileNo::kReportWriterFields,
                                    FileNo::kReportWriterHeaders,
                                    FileNo::kReportWriterTexts,
                                    FileNo::kMasterItems,
                                    FileNo::kWarehouses,
                                    FileNo::kShippingMethods,
                                    FileNo::kCustomerUserFields,
                                    FileNo::kVendorUserFields,
                                    FileNo::kProductUserFields,
                                    FileNo::kServiceUserFields,
                                    FileNo::kWeightUnits,
                                    FileNo::kSubstitutes};

constexpr std::string_view kFormFormats = "*.FMT";
constexpr std::string_view kOtherExtras[] = {"*.PRD", "*.SRV", "*.CST",  "*.VND", "*.FAS",
                                             "*.IPT", "*.HTM", "*.HTML", "*.TXT", "*.CSV",
                                             "*.TSV", "*.PRN", "*.DOC",  "*.XLS"};

// Zeroes the members from `first` up to, not including, `end` (the record's size when none).
template <class Record>
void Zero(Record& record, size_t first, size_t end = sizeof(Record)) {
  std::memset(reinterpret_cast<std::byte*>(&record) + first, 0, end - first);
}

void ClearAccount(TagAccount& account) {
  account.nextCheckNumber = 1;
  account.nextDepositNumber = 1;
  Zero(account, offsetof(TagAccount, beginningBalance));
}

void ClearParty(TagCustVend& party) {
  Zero(party, offsetof(TagCustVend, lastSaleDate), offsetof(TagCustVend, creditLimit));
  Zero(party, offsetof(TagCustVend, beginningBalance), offsetof(TagCustVend, address));
}

void ClearProduct(TagProduct& product) {
  Zero(product, offsetof(TagProduct, lastSaleDate), offsetof(TagProduct, salesPrice));
  Zero(product, offsetof(TagProduct, lastPurchasePrice), offsetof(TagProduct, masterItem));
}

void ClearService(TagService& service) {
  service.lastSaleDate = Date();
  Zero(service, offsetof(TagService, salesDollars));
}

void ClearTaxes(TagTaxTable& taxes) {
  Zero(taxes, offsetof(TagTaxTable, taxableSales), offsetof(TagTaxTable, taxFreight));
}

void ClearAsset(TagFixedAsset& asset) {
  asset.canUndo = 0;
  asset.previousStatus = {};
  asset.previousLastGeneration = Date();
  asset.previousGenerationsAvailable = 0;
  Zero(asset, offsetof(TagFixedAsset, originalValue));
}

void ClearSalesperson(TagSalesperson& salesperson) {
  Zero(salesperson, offsetof(TagSalesperson, rate), offsetof(TagSalesperson, email));
}

template <class Record>
Outcome CompanyCopyRewriteFile(std::string_view folder, FileNo file, void (*clear)(Record&)) {
  DataFile<Record> records{file, OpenMode::kExclusive};
  if (Outcome opened = records.OpenIn(folder); !opened) return opened;
  std::vector<Position> positions;
  auto walk = records.All();
  for (const Record& record : walk) {
    static_cast<void>(record);
    positions.push_back(records.position());
  }
  if (walk.failed()) return walk.error();
  for (const Position position : positions) {
    auto record = records.At(position);
    if (!record) return record.error();
    Record cleared = *record;
    clear(cleared);
    if (Outcome updated = records.Update(cleared); !updated) return updated;
  }
  return {};
}

// Reads the record of the copy; a missing one is added, an unreadable one left alone.
template <class Record>
Outcome Reset(SettingsFile& general, const std::function<Record(const Record& source)>& make) {
  const auto read = general.Read<Record>();
  if (read.failed()) return {};
  return general.Save(make(read ? *read : Record{}));
}

Outcome CompanyCopyResetSettings(std::string_view folder, ZeroBalances choice) {
  SettingsFile general(OpenMode::kExclusive);
  if (Outcome opened = general.OpenIn(folder); !opened) return opened;
  const Outcome results[] = {
      Reset<TagCompany>(general, [](const TagCompany&) { return CompanyDefaults(); }),
      Reset<TagPeriods>(general, [](const TagPeriods&) { return PeriodsDefaults(); }),
      Reset<TagPasswords>(general,
                          [](const TagPasswords&) {
                            TagPasswords cleared;
                            cleared.scheme = AccessScheme::kLevels;
                            return cleared;
                          }),
      Reset<TagAgingSchedule>(general,
                              [](const TagAgingSchedule&) { return AgingScheduleDefaults(); }),
      Reset<TagSystemPref>(
          general,
          [](const TagSystemPref& source) {
            TagSystemPref system = SettingsSystemDefaults();
            constexpr size_t kFirst = offsetof(TagSystemPref, acceleratedFileAccess);
            constexpr size_t kEnd = offsetof(TagSystemPref, posting);
            std::memcpy(reinterpret_cast<std::byte*>(&system) + kFirst,
                        reinterpret_cast<const std::byte*>(&source) + kFirst, kEnd - kFirst);
            system.userAccessRights = false;
            return system;
          }),
      Reset<TagSystemLookups>(general,
                              [](const TagSystemLookups&) { return SettingsLookUpsDefaults(); }),
      Reset<TagTransInfo>(general,
                          [](const TagTransInfo& source) {
                            TagTransInfo info = TransInfoDefaults();
                            for (size_t kind = 0; kind < info.forms.size(); ++kind) {
                              info.forms.items[kind].assignOwnNumber =
                                  static_cast<bool>(source.forms.items[kind].assignOwnNumber);
                            }
                            return info;
                          }),
      Reset<TagSetupChecklist>(general,
                               [](const TagSetupChecklist&) { return TagSetupChecklist{}; }),
      Reset<TagDefaults>(general,
                         [choice](const TagDefaults& source) {
                           TagDefaults defaults =
                               choice == ZeroBalances::kAccounts ? TagDefaults{} : source;
                           CVDefaultsInit(defaults.customer);
                           CVDefaultsInit(defaults.vendor);
                           ProdDefaultsInit(defaults.product);
                           return defaults;
                         }),
  };
  for (const Outcome& result : results) {
    if (!result) return result;
  }
  return {};
}

Outcome Shown(Outcome outcome) {
  if (!outcome) MsgFileError(outcome.error());
  return outcome;
}

Outcome CreateAll(CopiedFiles& copy) {
  const Status created = FilesCreateAllData(copy.folder());
  if (created != Status::kOk) return FileError{.status = created};
  return {};
}

std::string FileNameOf(FileNo file) { return PathName(FileGetPathIn("/", file)); }

Outcome CopyIfThere(std::string_view source, CopiedFiles& copy, FileNo file) {
  if (!FileExistsInFolder(source, file)) return {};
  return Shown(copy.Copy(source, FileNameOf(file)));
}

}  // namespace

Outcome CopiedFiles::Copy(std::string_view source, std::string_view name) {
  return ZqFxFileCopy(JoinPath(folder_, name), JoinPath(source, name));
}

Outcome CompanyCopyZeroAll(std::string_view source, CopiedFiles& copy) {
  if (Outcome created = CreateAll(copy); !created) return created;
  for (const FileNo file : kZeroAllFiles) {
    if (Outcome copied = CopyIfThere(source, copy, file); !copied) return copied;
  }
  const std::string_view folder = copy.folder();
  const Outcome results[] = {
      CompanyCopyRewriteFile(folder, FileNo::kAccounts, ClearAccount),
      CompanyCopyRewriteFile(folder, FileNo::kCustomers, ClearParty),
      CompanyCopyRewriteFile(folder, FileNo::kVendors, ClearParty),
      CompanyCopyRewriteFile(folder, FileNo::kProducts, ClearProduct),
      CompanyCopyRewriteFile(folder, FileNo::kServices, ClearService),
      CompanyCopyResetSettings(folder, ZeroBalances::kAll),
      CompanyCopyRewriteFile(folder, FileNo::kTaxCodes, ClearTaxes),
      CompanyCopyRewriteFile(folder, FileNo::kFixedAssets, ClearAsset),
      CompanyCopyRewriteFile(folder, FileNo::kSalespeople, ClearSalesperson),
  };
  for (const Outcome& result : results) {
    if (!result) return Shown(result);
  }
  return {};
}

Outcome CompanyCopyAccountsOnly(std::string_view source, CopiedFiles& copy) {
  if (Outcome created = CreateAll(copy); !created) return created;
  for (const FileNo file : {FileNo::kAccounts, FileNo::kGeneral}) {
    if (Outcome copied = CopyIfThere(source, copy, file); !copied) return copied;
  }
  if (Outcome cleared = CompanyCopyRewriteFile(copy.folder(), FileNo::kAccounts, ClearAccount);
      !cleared) {
    return Shown(cleared);
  }
  return Shown(CompanyCopyResetSettings(copy.folder(), ZeroBalances::kAccounts));
}

Outcome CompanyCopyAllFiles(std::string_view source, CopiedFiles& copy) {
  for (const FileNo file : FilesAll()) {
    if (!FileIsDataFile(file)) continue;
    if (Outcome copied = CopyIfThere(source, copy, file); !copied) return copied;
  }
  return {};
}

Outcome CompanyCopyExtraFiles(ZeroBalances choice, std::string_view source, CopiedFiles& copy) {
  std::vector<std::string_view> patterns{kFormFormats};
  if (choice != ZeroBalances::kAccounts)
    patterns.insert(patterns.end(), std::begin(kOtherExtras), std::end(kOtherExtras));
  for (const std::string_view pattern : patterns) {
    for (const FoundFile& found : ZqFxFindFiles(source, pattern)) {
      if (Outcome copied = copy.Copy(source, found.name); !copied) return Shown(copied);
    }
  }
  return {};
}

namespace {

// Books of this version or of an earlier one; what a copy that stopped left behind is none.
bool HoldsBooks(std::string_view folder) {
  const FolderVersion version = FilesDetectVersion(folder).version;
  return version != FolderVersion::kNone && version != FolderVersion::kDamaged;
}

Outcome CopyOfKind(ZeroBalances choice, std::string_view source, CopiedFiles& copy) {
  switch (choice) {
    case ZeroBalances::kAll: return CompanyCopyZeroAll(source, copy);
    case ZeroBalances::kAccounts: return CompanyCopyAccountsOnly(source, copy);
    case ZeroBalances::kNone: break;
  }
  return CompanyCopyAllFiles(source, copy);
}

}  // namespace

bool CompanyCopyInto(ZeroBalances choice, std::string_view source, std::string_view folder) {
  const bool isFile = ZqFxFileAccess(folder) && !IsFolder(folder);
  if (isFile || !ZqFxDirCreate(PathFolder(AbsolutePath(folder))))
    return MsgShow(Msg::kCannotCreateFolder), false;
  CompanyStaging staging(folder);
  if (!Shown(staging.Begin())) return false;
  // What a copy that stopped left behind is replaced.
  if (HoldsBooks(folder)) return MsgShow(Msg::kFolderHoldsCompany), false;

  CopiedFiles copy(staging.work());
  Outcome done = CopyOfKind(choice, source, copy);
  if (done) done = CompanyCopyExtraFiles(choice, source, copy);
  if (done) done = Shown(staging.Place());
  return static_cast<bool>(done);
}

uint64_t CompanyCopySpaceNeeded(std::string_view source) {
  uint64_t bytes = kSpareBytes;
  for (const FoundFile& found : ZqFxFindFiles(source, "ZQA*.*")) bytes += found.size;
  return bytes;
}
