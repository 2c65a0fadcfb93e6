// The catalogue of data files and the folders they lie in. Code names a file by its number here,
// never by a literal path.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/recmgr/status.h"

enum class FileNo : int16_t {
  kNone = 0,
  kAccounts = 1,
  kPayablesOpenInvoices = 2,  // detail lines; their headers are kPayablesOpenHeaders
  kPayablesTranLines = 3,
  kPayablesTranHeaders = 4,
  kReceivablesOpenInvoices = 5,  // detail lines; their headers are kReceivablesOpenHeaders
  kReceivablesTranLines = 6,
  kReceivablesTranHeaders = 7,
  kAssemblyComponents = 8,
  kFixedAssets = 9,
  kAssemblyTranLines = 10,
  kAssemblyTranHeaders = 11,
  kBillingCodes = 12,
  kBackOrders = 13,
  kCheckRegister = 14,
  kRecurringPaymentLines = 15,
  kRecurringPaymentHeaders = 16,
  kCashTranLines = 17,
  kCashTranHeaders = 18,
  kCustomerHistoryDetail = 19,
  kCustomerHistorySummary = 20,
  kCustomerAddresses = 21,
  kCustomers = 22,
  kJournals = 23,
  kRecurringGLLines = 24,
  kRecurringGLHeaders = 25,
  kGLTranLines = 26,
  kGLTranHeaders = 27,
  kCompanyAddresses = 28,
  kGeneral = 29,  // the settings records
  kGraphs = 30,   // created with every company; nothing reads it
  kBillingLines = 31,
  kBillingHeaders = 32,
  kRecurringInvoiceLines = 33,
  kRecurringInvoiceHeaders = 34,
  kMessageCodes = 35,
  kPhysicalCounts = 36,
  kPurchasingCodes = 37,
  kPurchaseOrderLines = 38,
  kPurchaseOrderHeaders = 39,
  kPurchasingLines = 40,  // merchandise received and purchase returns
  kPurchasingHeaders = 41,
  kPriceBreaks = 42,
  kProducts = 43,
  kQueryColumns = 44,
  kQueryExpressions = 45,
  kQueryHeaders = 46,
  kStatementFormatLines = 47,
  kStatementFormatHeaders = 48,
  kReportWriterFields = 49,
  kReportWriterHeaders = 50,
  kReportWriterTexts = 51,
  kServices = 52,
  kSalesAnalysis = 53,
  kSerialNumbers = 54,
  kSerialTranLines = 55,
  kSalespeople = 56,
  kTerms = 57,
  kTaxCodes = 58,
  kVendorHistoryDetail = 59,
  kVendorHistorySummary = 60,
  kVendorAddresses = 61,
  kProductActivity = 62,
  kVendor1099Payments = 63,
  kUsers = 64,
  kItemDescriptions = 65,
  kVendors = 66,
  kCustomerUserFields = 67,
  kVendorUserFields = 68,
  kProductUserFields = 69,
  kServiceUserFields = 70,
  kPayablesOpenHeaders = 71,
  kReceivablesOpenHeaders = 72,
  kWeightUnits = 73,
  kSubstitutes = 74,
  kWarehouses = 75,
  kMasterItems = 76,
  kShippingMethods = 77,
  kWarehouseRights = 78,
  kCompanyList = 79,  // the files from here on are program-wide
  kStations = 80,
  kPrinters = 81,
  kKeyDefinitions = 82,
  kMergeVariables = 83,
  kColumnDictionary = 84,
  kSecurityFunctions = 85,
  kLineLists = 86,
  kStrings = 87,
  kExtraResources1 = 88,
  kExtraResources2 = 89,
  kExtraResources3 = 90,
  kMessages = 91,
  kHelpDetail = 92,
  kHelpIndex = 93,
};
inline constexpr int kFileCount = 93;

// Company files outside the catalogue, which only the file utilities look after.
enum class ExtraFileNo : int16_t {
  kCustomerMailMerge = -1,
  kVendorMailMerge = -2,
  kReconciliationAccounts = -3,
  kReconciliationDetail = -4,
  kTimeBillingHeaders = -5,
  kTimeBillingLines = -6,
};
inline constexpr int kExtraFileCount = 6;

// A file and the mode to open it in.
struct DataFileId {
  constexpr DataFileId(FileNo file, OpenMode openMode = OpenMode::kNormal)
      : number(file), mode(openMode) {}

  FileNo number;
  OpenMode mode;
};

enum class FolderKind : char { kNone = 0, kData = 'D', kBase = 'B', kDictionary = 'T' };

struct TagDataFile {
  std::string_view name;  // the company files of the catalogue go without their ".DB"
  int recordLength = 0;   // of the fixed part; 0 for files that the program never creates
  int pageSize = 0;
  FolderKind folder = FolderKind::kNone;
};

// For a number outside the catalogue the row's name, and the result of the three name and path
// functions, is an error text.
const TagDataFile& FileGetEntry(FileNo file);
std::string FileGetName(FileNo file);
std::string FileGetPath(FileNo file);
// The name of the same file in the predecessor version.
std::string FileGetOldName(FileNo file);
// An empty folder means the folder of the file's kind. Trailing blanks of the folder are dropped.
std::string FileGetPathIn(std::string_view folder, FileNo file);

std::span<const FileNo> FilesAll();  // in the order of their numbers
bool FileIsValidNumber(FileNo file);
bool FileIsDataFile(FileNo file);  // lies in the company folder
bool FileHasVariableLength(FileNo file);

// Names and paths are empty for a number outside the table. Paths go by the record manager's
// folders.
const TagDataFile& FileGetExtraEntry(ExtraFileNo file);
std::string FileGetExtraName(ExtraFileNo file);
std::string FileGetExtraPath(ExtraFileNo file);

// An empty program folder keeps the present one. An empty data or base folder means the standard
// one under the program folder.
void FilesSetPaths(std::string_view program, std::string_view data = {},
                   std::string_view base = {});
std::string FilesGetProgramFolder();
std::string FilesGetDataFolder();
std::string FilesGetBaseFolder();
std::string FilesGetDictionaryFolder();
