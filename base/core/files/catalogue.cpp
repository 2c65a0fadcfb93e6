#include "base/include/catalogue.h"

#include <array>

#include "platform/framework/paths.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/text.h"

namespace {

using enum FolderKind;
constexpr int kPage = 4096;
constexpr int kSmallPage = 2048;

constexpr TagDataFile kInvalid{"Invalid file number or paths not initialized."};

constexpr struct {
  FileNo number;
  TagDataFile entry;
} kCatalogue[kFileCount] = {
    {FileNo::kAccounts, {"ZQAACCT", 568, kPage, kData}},
    {FileNo::kPayablesOpenInvoices, {"ZQAAPOP", 123, kPage, kData}},
    {FileNo::kPayablesTranLines, {"ZQAAPTD", 64, kPage, kData}},
    {FileNo::kPayablesTranHeaders, {"ZQAAPTH", 115, kPage, kData}},
    {FileNo::kReceivablesOpenInvoices, {"ZQAAROP", 123, kPage, kData}},
    {FileNo::kReceivablesTranLines, {"ZQAARTD", 64, kPage, kData}},
    {FileNo::kReceivablesTranHeaders, {"ZQAARTH", 115, kPage, kData}},
    {FileNo::kAssemblyComponents, {"ZQAASSM", 40, kPage, kData}},
    {FileNo::kFixedAssets, {"ZQAASST", 218, kPage, kData}},
    {FileNo::kAssemblyTranLines, {"ZQAASTD", 67, kPage, kData}},
    {FileNo::kAssemblyTranHeaders, {"ZQAASTH", 65, kPage, kData}},
    {FileNo::kBillingCodes, {"ZQABICD", 89, kPage, kData}},
    {FileNo::kBackOrders, {"ZQABORD", 145, kPage, kData}},
    {FileNo::kCheckRegister, {"ZQACHCK", 114, kPage, kData}},
    {FileNo::kRecurringPaymentLines, {"ZQACHRD", 103, kPage, kData}},
    {FileNo::kRecurringPaymentHeaders, {"ZQACHRH", 484, kPage, kData}},
    {FileNo::kCashTranLines, {"ZQACHTD", 103, kPage, kData}},
    {FileNo::kCashTranHeaders, {"ZQACHTH", 484, kPage, kData}},
    {FileNo::kCustomerHistoryDetail, {"ZQACUHD", 157, kPage, kData}},
    {FileNo::kCustomerHistorySummary, {"ZQACUHS", 125, kPage, kData}},
    {FileNo::kCustomerAddresses, {"ZQACUSA", 401, kPage, kData}},
    {FileNo::kCustomers, {"ZQACUST", 770, kPage, kData}},
    {FileNo::kJournals, {"ZQAGLJL", 11, kPage, kData}},
    {FileNo::kRecurringGLLines, {"ZQAGLRD", 64, kPage, kData}},
    {FileNo::kRecurringGLHeaders, {"ZQAGLRH", 69, kPage, kData}},
    {FileNo::kGLTranLines, {"ZQAGLTD", 64, kPage, kData}},
    {FileNo::kGLTranHeaders, {"ZQAGLTH", 59, kPage, kData}},
    {FileNo::kCompanyAddresses, {"ZQAGNRA", 401, kPage, kData}},
    {FileNo::kGeneral, {"ZQAGNRL", 16, kPage, kData}},
    {FileNo::kGraphs, {"ZQAGRAX", 3039, kPage, kData}},
    {FileNo::kBillingLines, {"ZQAINDT", 260, kPage, kData}},
    {FileNo::kBillingHeaders, {"ZQAINHD", 1292, kPage, kData}},
    {FileNo::kRecurringInvoiceLines, {"ZQAINRD", 260, kPage, kData}},
    {FileNo::kRecurringInvoiceHeaders, {"ZQAINRH", 1292, kPage, kData}},
    {FileNo::kMessageCodes, {"ZQAMSGS", 130, kPage, kData}},
    {FileNo::kPhysicalCounts, {"ZQAPHYS", 24, kPage, kData}},
    {FileNo::kPurchasingCodes, {"ZQAPOCD", 89, kPage, kData}},
    {FileNo::kPurchaseOrderLines, {"ZQAPURD", 260, kPage, kData}},
    {FileNo::kPurchaseOrderHeaders, {"ZQAPURH", 1292, kPage, kData}},
    {FileNo::kPurchasingLines, {"ZQAPODT", 260, kPage, kData}},
    {FileNo::kPurchasingHeaders, {"ZQAPOHD", 1292, kPage, kData}},
    {FileNo::kPriceBreaks, {"ZQAPRBK", 87, kPage, kData}},
    {FileNo::kProducts, {"ZQAPROD", 667, kPage, kData}},
    {FileNo::kQueryColumns, {"ZQAQCOL", 222, kPage, kData}},
    {FileNo::kQueryExpressions, {"ZQAQEXP", 327, kPage, kData}},
    {FileNo::kQueryHeaders, {"ZQAQHED", 169, kPage, kData}},
    {FileNo::kStatementFormatLines, {"ZQAREPD", 19, kPage, kData}},
    {FileNo::kStatementFormatHeaders, {"ZQAREPH", 1314, kPage, kData}},
    {FileNo::kReportWriterFields, {"ZQARFLD", 121, kPage, kData}},
    {FileNo::kReportWriterHeaders, {"ZQARHED", 149, kPage, kData}},
    {FileNo::kReportWriterTexts, {"ZQARTXT", 21, kPage, kData}},
    {FileNo::kServices, {"ZQASERV", 195, kPage, kData}},
    {FileNo::kSalesAnalysis, {"ZQASLDT", 259, kPage, kData}},
    {FileNo::kSerialNumbers, {"ZQASNUM", 57, kPage, kData}},
    {FileNo::kSerialTranLines, {"ZQASNDT", 69, kPage, kData}},
    {FileNo::kSalespeople, {"ZQASPER", 572, kPage, kData}},
    {FileNo::kTerms, {"ZQATERM", 36, kPage, kData}},
    {FileNo::kTaxCodes, {"ZQATXTB", 995, kPage, kData}},
    {FileNo::kVendorHistoryDetail, {"ZQAVEHD", 157, kPage, kData}},
    {FileNo::kVendorHistorySummary, {"ZQAVEHS", 125, kPage, kData}},
    {FileNo::kVendorAddresses, {"ZQAVENA", 401, kPage, kData}},
    {FileNo::kProductActivity, {"ZQAPRTD", 175, kPage, kData}},
    {FileNo::kVendor1099Payments, {"ZQAVPMT", 23, kPage, kData}},
    {FileNo::kUsers, {"ZQAGEN3", 231, kPage, kData}},
    {FileNo::kItemDescriptions, {"ZQAITMD", 64, kPage, kData}},
    {FileNo::kVendors, {"ZQAVEND", 770, kPage, kData}},
    {FileNo::kCustomerUserFields, {"ZQAUDFC", 297, kPage, kData}},
    {FileNo::kVendorUserFields, {"ZQAUDFV", 297, kPage, kData}},
    {FileNo::kProductUserFields, {"ZQAUDFP", 301, kPage, kData}},
    {FileNo::kServiceUserFields, {"ZQAUDFS", 301, kPage, kData}},
    {FileNo::kPayablesOpenHeaders, {"ZQAAPOH", 124, kPage, kData}},
    {FileNo::kReceivablesOpenHeaders, {"ZQAAROH", 124, kPage, kData}},
    {FileNo::kWeightUnits, {"ZQAWUNI", 47, kPage, kData}},
    {FileNo::kSubstitutes, {"ZQAPALT", 63, kPage, kData}},
    {FileNo::kWarehouses, {"ZQAWHSE", 362, kPage, kData}},
    {FileNo::kMasterItems, {"ZQAMITM", 290, kPage, kData}},
    {FileNo::kShippingMethods, {"ZQASVIA", 114, kPage, kData}},
    {FileNo::kWarehouseRights, {"ZQAGEN4", 19, kPage, kData}},
    {FileNo::kCompanyList, {"ZQACID.DB", 168, kPage, kBase}},
    {FileNo::kStations, {"ZQASTN.DB", 1002, kPage, kBase}},
    {FileNo::kPrinters, {"WZQAPRN.DB", 119, kPage, kBase}},
    {FileNo::kKeyDefinitions, {"WZQAIDX.DB", 36, kPage, kBase}},
    {FileNo::kMergeVariables, {"WZQAVAR.DB", 98, kPage, kBase}},
    {FileNo::kColumnDictionary, {"WZQACCOL.DB", 130, kPage, kDictionary}},
    {FileNo::kSecurityFunctions, {"ZQAGEN2.DB", 65, kPage, kBase}},
    {FileNo::kLineLists, {"WZQARSC1.DAT", 0, 0, kBase}},
    {FileNo::kStrings, {"WZQARSC2.DAT", 0, 0, kBase}},
    {FileNo::kExtraResources1, {"WZQARSC3.DAT", 0, 0, kBase}},
    {FileNo::kExtraResources2, {"WZQARSC4.DAT", 0, 0, kBase}},
    {FileNo::kExtraResources3, {"WZQARSC5.DAT", 0, 0, kBase}},
    {FileNo::kMessages, {"WZQARSC6.DAT", 0, 0, kBase}},
    {FileNo::kHelpDetail, {"WZQADTL.HLP", 0, 0, kBase}},
    {FileNo::kHelpIndex, {"WZQANDX.HLP", 0, 0, kBase}},
};

constexpr TagDataFile kExtraFiles[kExtraFileCount] = {
    {"ZQAMMCS.DB", 809, kPage, kData},     {"ZQAMMVN.DB", 809, kPage, kData},
    {"ZQARECA.DB", 58, kSmallPage, kData}, {"ZQARECD.DB", 22, kSmallPage, kData},
    {"ZQCTSLHD.DB", 319, kPage, kData},    {"ZQCTSLDT.DB", 244, kPage, kData},
};

constexpr auto kNumbers = [] {
  std::array<FileNo, kFileCount> numbers{};
  for (int row = 0; row < kFileCount; ++row) numbers[row] = kCatalogue[row].number;
  return numbers;
}();

constexpr bool RowsAreInOrder() {
  for (int row = 0; row < kFileCount; ++row) {
    if (static_cast<int>(kNumbers[row]) != row + 1) return false;
  }
  return true;
}
static_assert(RowsAreInOrder());

struct {
  std::string program, data, base;
} folders;

std::string FolderOf(FolderKind kind) {
  if (kind == kData) return folders.data;
  return kind == kDictionary ? FilesGetDictionaryFolder() : folders.base;
}

}  // namespace

const TagDataFile& FileGetEntry(FileNo file) {
  return FileIsValidNumber(file) ? kCatalogue[static_cast<int>(file) - 1].entry : kInvalid;
}

std::string FileGetName(FileNo file) {
  return std::string(FileGetEntry(file).name).append(FileIsDataFile(file) ? ".DB" : "");
}

std::string FileGetPath(FileNo file) { return FileGetPathIn({}, file); }

std::string FileGetOldName(FileNo file) {
  constexpr std::string_view kPrefix = "ZQA", kOldPrefix = "ZA43";
  std::string name = FileGetName(file);
  if (FileIsValidNumber(file)) name.replace(0, kPrefix.size(), kOldPrefix);
  return name;
}

std::string FileGetPathIn(std::string_view folder, FileNo file) {
  if (!FileIsValidNumber(file)) return FileGetName(file);
  folder = TrimRight(folder);
  if (folder.empty()) return JoinPath(FolderOf(FileGetEntry(file).folder), FileGetName(file));
  return JoinPath(folder, FileGetName(file));
}

std::span<const FileNo> FilesAll() { return kNumbers; }

bool FileIsValidNumber(FileNo file) { return file >= kNumbers.front() && file <= kNumbers.back(); }

bool FileIsDataFile(FileNo file) { return FileGetEntry(file).folder == kData; }

bool FileHasVariableLength(FileNo file) {
  return file == FileNo::kGeneral || file == FileNo::kStatementFormatLines ||
         file == FileNo::kReportWriterTexts;
}

const TagDataFile& FileGetExtraEntry(ExtraFileNo file) {
  const int row = -static_cast<int>(file) - 1;
  return row >= 0 && row < kExtraFileCount ? kExtraFiles[row] : kInvalid;
}

std::string FileGetExtraName(ExtraFileNo file) {
  const TagDataFile& entry = FileGetExtraEntry(file);
  return std::string(entry.folder == FolderKind::kNone ? "" : entry.name);
}

std::string FileGetExtraPath(ExtraFileNo file) {
  const std::string name = FileGetExtraName(file);
  return name.empty() ? name : JoinPath(RecMgrGetFolders().data, name);
}

void FilesSetPaths(std::string_view program, std::string_view data, std::string_view base) {
  if (!program.empty()) folders.program = program;
  folders.data = data.empty() ? JoinPath(folders.program, "ZQAFILES") : std::string(data);
  folders.base = base.empty() ? JoinPath(folders.program, "ZQA4BASE") : std::string(base);
}

std::string FilesGetProgramFolder() { return folders.program; }
std::string FilesGetDataFolder() { return folders.data; }
std::string FilesGetBaseFolder() { return folders.base; }
std::string FilesGetDictionaryFolder() { return JoinPath(folders.program, "ZQACDICT"); }
