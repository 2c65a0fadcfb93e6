#include <algorithm>
#include <array>

#include "base/core/files/template_files.h"
#include "base/include/company_files.h"
#include "base/include/messages.h"
#include "base/include/records/company.h"
#include "base/include/records/files_version.h"
#include "base/include/settings.h"
#include "platform/framework/files.h"
#include "platform/values/text.h"

namespace {

using enum FolderVersion;

FileError Shown(const FileError& error) {
  MsgFileError(error);
  return error;
}

constexpr uint8_t kCurrentMajor = 12;
constexpr uint8_t kPreviousMajor = 11;
constexpr int kPerMajor = 100;
constexpr int kUnknownVersion = 20;
constexpr int kProgVersion8 = 8;
constexpr int kProgVersion9 = 9;
constexpr int kProgVersion10 = 10;
constexpr size_t kShortCompanyLength = 484;
constexpr int kVersion10CustomerLength = 718;

constexpr std::pair<int, FolderVersion> kRecordedVersions[] = {
    {kProgVersion8, kVersion8},
    {kProgVersion9, kVersion9},
    {kProgVersion10, kVersion10},
    {kPreviousMajor * kPerMajor, kVersion11},
    {kCurrentMajor * kPerMajor, kCurrent},
};

constexpr std::pair<std::string_view, FolderVersion> kMarkerFiles[] = {
    {"ZA43QCOL.DB", kVersion43WithQueries},
    {"ZA43CUSN.DB", kVersion43WithCustomers},
    {"ZA43ACCT.DB", kVersion43},
    {"ZQA4ACCT.DB", kVersion4},
    {"ZA3-F00.DAT", kVersion3},
    {"ZQA-F00.DAT", kVersion2},
    {"1.COA", kChartFileOnly},
};

// The version that brought the file.
FolderVersion FirstVersionWith(FileNo file) {
  switch (file) {
    case FileNo::kPurchaseOrderLines:
    case FileNo::kPurchaseOrderHeaders:
    case FileNo::kProductActivity:
    case FileNo::kVendor1099Payments:
    case FileNo::kUsers: return kVersion8;
    case FileNo::kItemDescriptions: return kVersion9;
    case FileNo::kWarehouses:
    case FileNo::kMasterItems:
    case FileNo::kWarehouseRights: return kVersion10;
    case FileNo::kCustomerUserFields:
    case FileNo::kVendorUserFields:
    case FileNo::kProductUserFields:
    case FileNo::kServiceUserFields:
    case FileNo::kShippingMethods: return kVersion11;
    case FileNo::kPayablesOpenHeaders:
    case FileNo::kReceivablesOpenHeaders:
    case FileNo::kWeightUnits:
    case FileNo::kSubstitutes: return kCurrent;
    default: return kShortCompanyRecord;
  }
}

template <class Predicate>
Presence CheckFiles(std::string_view folder, Predicate isRequired) {
  for (const FileNo file : FilesAll()) {
    if (isRequired(file) && !FileExistsInFolder(folder, file)) return {file};
  }
  return {};
}

bool IsEssentialFile(FileNo file) {
  return FileIsDataFile(file) && !FileComesFromTemplate(file) && file != FileNo::kGraphs;
}

Presence CheckVersion(std::string_view folder, FolderVersion version) {
  return CheckFiles(folder, [version](FileNo file) {
    return IsEssentialFile(file) && FirstVersionWith(file) <= version;
  });
}

// A customer file that cannot be read says nothing of the version: it is damage, shown. One that
// is missing is left for the check of the version's files to name.
Result<bool> HasVersion10Customers(std::string_view folder) {
  if (!FileExistsInFolder(folder, FileNo::kCustomers)) return true;
  RawDataFile customers{FileNo::kCustomers};
  if (const Outcome opened = customers.OpenIn(folder); !Succeeded(opened)) return opened.error();
  const auto statistics = customers.Stat();
  if (!Succeeded(statistics)) return statistics.error();
  return statistics->spec.recordLength >= kVersion10CustomerLength;
}

// A version record of another length is not one that this program wrote: its number would be
// read from bytes that are not there, or cut.
template <class Record>
Result<Record> ReadVersionRecord(SettingsFile& general) {
  auto record = general.Read<Record>();
  const bool cut = record.status() == Status::kBufferTooShort;
  if (cut || (record && general.lastLength() != sizeof(Record))) {
    return Shown(general.ErrorOf(Status::kInvalidRecordLength, Operation::kGetEqual));
  }
  if (record.failed()) return Shown(record.error());
  return record;
}

int NumberOf(const TagFilesVersion& version) {
  const bool known = version.minorVersion == 0 && (version.majorVersion == kCurrentMajor ||
                                                   version.majorVersion == kPreviousMajor);
  return known ? version.majorVersion * kPerMajor : kUnknownVersion;
}

DetectedVersion DetectRecorded(std::string_view folder, int number) {
  for (const auto& [recorded, version] : kRecordedVersions) {
    if (recorded != number) continue;
    const Presence presence = CheckVersion(folder, version);
    return {presence ? version : kDamaged, presence.missing};
  }
  return {kDamaged};
}

FolderVersion DetectByMarker(std::string_view folder) {
  for (const auto& [name, version] : kMarkerFiles) {
    if (ZqFxFileAccess(JoinPath(folder, name))) return version;
  }
  return kNone;
}

}  // namespace

bool FileExistsInFolder(std::string_view folder, FileNo file) {
  return ZqFxFileAccess(FileGetPathIn(folder, file));
}

FileNo ZQACFilesInFolder(std::string_view folder) {
  for (const FileNo file : FilesAll()) {
    if (IsEssentialFile(file) && FileExistsInFolder(folder, file)) return file;
  }
  return FileNo::kNone;
}

Presence FilesCheckBaseFolder(std::string_view folder) {
  return CheckFiles(folder, [](FileNo file) {
    return FileGetEntry(file).folder == FolderKind::kBase && file != FileNo::kCompanyList &&
           file != FileNo::kStations && file != FileNo::kSecurityFunctions;
  });
}

Presence FilesCheckDataFolder(std::string_view folder) { return CheckVersion(folder, kCurrent); }

Presence FilesCheckOldestSet(std::string_view folder) {
  return CheckVersion(folder, kShortCompanyRecord);
}

DetectedVersion FilesDetectVersion(std::string_view given) {
  const std::string folder =
      TrimRight(given).empty() ? FilesGetDataFolder() : std::string(TrimRight(given));
  // The files of this version that a stopped conversion left are not yet the company's.
  if (ZqFxFileAccess(JoinPath(folder, kConversionMarker))) return {DetectByMarker(folder)};
  const auto number = FilesReadVersion(folder);
  if (number) return DetectRecorded(folder, *number);
  if (number.failed()) return {.version = kDamaged, .unreadable = number.status()};

  const Presence oldest = FilesCheckOldestSet(folder);
  const auto fits = FilesCompanyFits(folder);
  if (!fits) return {kDamaged, oldest.missing};
  if (*fits) return {kShortCompanyRecord, oldest.missing};
  return {oldest ? kLongCompanyRecord : DetectByMarker(folder), oldest.missing};
}

Result<int> FilesReadVersion(std::string_view folder) {
  if (!FileExistsInFolder(folder, FileNo::kGeneral)) return FileError{Status::kKeyNotFound};
  SettingsFile general;
  if (auto opened = general.OpenIn(folder); !Succeeded(opened)) return opened.error();
  // Only a general file without the record is of an earlier version; a damaged one is none.
  const auto newer = ReadVersionRecord<TagFilesVersion>(general);
  if (newer) return NumberOf(*newer);
  if (!newer.missing()) return newer.error();

  const auto older = ReadVersionRecord<TagProgVersion>(general);
  if (!older) return older.error();
  if (older->version != kProgVersion10) return int{older->version};
  const auto current = HasVersion10Customers(folder);
  if (!current) return current.error();
  return *current ? kProgVersion10 : kProgVersion8;
}

Result<bool> FilesCompanyFits(std::string_view folder) {
  if (!FileExistsInFolder(folder, FileNo::kGeneral)) return false;
  SettingsFile general;
  if (auto opened = general.OpenIn(folder); !Succeeded(opened)) return opened.error();
  std::array<std::byte, kShortCompanyLength> company;
  const Outcome read = general.Get(Operation::kGetEqual, TagCompany::kKey, company);
  if (read.status() == Status::kBufferTooShort) return false;
  if (!read) MsgFileError(read.error());
  return true;
}

Status FilesStampVersion(std::string_view folder) {
  if (!FileExistsInFolder(folder, FileNo::kGeneral)) return kNoSuchFile;
  SettingsFile general;
  if (const Status opened = FileOpenInFolder(general, folder); opened != Status::kOk) return opened;
  return FilesVersionWrite(general).status();
}

Outcome FilesVersionWrite(SettingsFile& general) {
  return general.Save(TagFilesVersion{.majorVersion = kCurrentMajor});
}
