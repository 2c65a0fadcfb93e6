#include "base/include/catalogue.h"

#include <array>

#include "base/include/records/account.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/arap_transaction.h"
#include "base/include/records/assembly.h"
#include "base/include/records/back_order.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/carried_records.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/check_register.h"
#include "base/include/records/company_list.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/cust_vend_history.h"
#include "base/include/records/dictionary.h"
#include "base/include/records/document.h"
#include "base/include/records/document_line.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/gl_transaction.h"
#include "base/include/records/item_description.h"
#include "base/include/records/key_definition.h"
#include "base/include/records/master_item.h"
#include "base/include/records/merge_variable.h"
#include "base/include/records/message_code.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product.h"
#include "base/include/records/product_transaction.h"
#include "base/include/records/sales_analysis.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/serial_number.h"
#include "base/include/records/service.h"
#include "base/include/records/settings_head.h"
#include "base/include/records/shipping_method.h"
#include "base/include/records/statement_format.h"
#include "base/include/records/station.h"
#include "base/include/records/substitute_product.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/terms.h"
#include "base/include/records/user.h"
#include "base/include/records/user_defined_data.h"
#include "base/include/records/vendor_1099.h"
#include "base/include/records/warehouse.h"
#include "base/include/records/weight_unit.h"
#include "platform/framework/paths.h"
#include "platform/recmgr/recmgr.h"
#include "platform/values/text.h"

namespace {

using enum FolderKind;
constexpr int kPage = 4096;
constexpr int kSmallPage = 2048;

constexpr TagDataFile kInvalid{"Invalid file number or paths not initialized."};

// A file whose records are of type Record; the length stored with the file is that of its fixed
// part.
template <class Record>
constexpr TagDataFile Row(std::string_view name, FolderKind folder = kData) {
  return {name, static_cast<int>(sizeof(Record)), kPage, folder};
}

constexpr struct {
  FileNo number;
  TagDataFile entry;
} kCatalogue[kFileCount] = {
    {FileNo::kAccounts, Row<TagAccount>("ZQAACCT")},
    {FileNo::kPayablesOpenInvoices, Row<TagOpenInvoice>("ZQAAPOP")},
    {FileNo::kPayablesTranLines, Row<TagARAPTranLine>("ZQAAPTD")},
    {FileNo::kPayablesTranHeaders, Row<TagARAPTranHdr>("ZQAAPTH")},
    {FileNo::kReceivablesOpenInvoices, Row<TagOpenInvoice>("ZQAAROP")},
    {FileNo::kReceivablesTranLines, Row<TagARAPTranLine>("ZQAARTD")},
    {FileNo::kReceivablesTranHeaders, Row<TagARAPTranHdr>("ZQAARTH")},
    {FileNo::kAssemblyComponents, Row<TagAssemblyComponent>("ZQAASSM")},
    {FileNo::kFixedAssets, Row<TagFixedAsset>("ZQAASST")},
    {FileNo::kAssemblyTranLines, Row<TagAsmTranLine>("ZQAASTD")},
    {FileNo::kAssemblyTranHeaders, Row<TagAsmTranHdr>("ZQAASTH")},
    {FileNo::kBillingCodes, Row<TagBillCode>("ZQABICD")},
    {FileNo::kBackOrders, Row<TagBackOrder>("ZQABORD")},
    {FileNo::kCheckRegister, Row<TagCheckRegister>("ZQACHCK")},
    {FileNo::kRecurringPaymentLines, Row<TagCashTranLine>("ZQACHRD")},
    {FileNo::kRecurringPaymentHeaders, Row<TagCashTranHdr>("ZQACHRH")},
    {FileNo::kCashTranLines, Row<TagCashTranLine>("ZQACHTD")},
    {FileNo::kCashTranHeaders, Row<TagCashTranHdr>("ZQACHTH")},
    {FileNo::kCustomerHistoryDetail, Row<TagHistDetail>("ZQACUHD")},
    {FileNo::kCustomerHistorySummary, Row<TagHistSummary>("ZQACUHS")},
    {FileNo::kCustomerAddresses, Row<TagAltAddress>("ZQACUSA")},
    {FileNo::kCustomers, Row<TagCustVend>("ZQACUST")},
    {FileNo::kJournals, Row<TagJournalCode>("ZQAGLJL")},
    {FileNo::kRecurringGLLines, Row<TagGLTranLine>("ZQAGLRD")},
    {FileNo::kRecurringGLHeaders, Row<TagGLRecurringHdr>("ZQAGLRH")},
    {FileNo::kGLTranLines, Row<TagGLTranLine>("ZQAGLTD")},
    {FileNo::kGLTranHeaders, Row<TagGLTranHdr>("ZQAGLTH")},
    {FileNo::kCompanyAddresses, Row<TagAltAddress>("ZQAGNRA")},
    {FileNo::kGeneral, Row<TagSettingsHead>("ZQAGNRL")},
    {FileNo::kGraphs, Row<TagGraphReference>("ZQAGRAX")},
    {FileNo::kBillingLines, Row<TagDocLine>("ZQAINDT")},
    {FileNo::kBillingHeaders, Row<TagDocHdr>("ZQAINHD")},
    {FileNo::kRecurringInvoiceLines, Row<TagDocLine>("ZQAINRD")},
    {FileNo::kRecurringInvoiceHeaders, Row<TagDocHdr>("ZQAINRH")},
    {FileNo::kMessageCodes, Row<TagMessageCode>("ZQAMSGS")},
    {FileNo::kPhysicalCounts, Row<TagPhysicalCount>("ZQAPHYS")},
    {FileNo::kPurchasingCodes, Row<TagBillCode>("ZQAPOCD")},
    {FileNo::kPurchaseOrderLines, Row<TagDocLine>("ZQAPURD")},
    {FileNo::kPurchaseOrderHeaders, Row<TagDocHdr>("ZQAPURH")},
    {FileNo::kPurchasingLines, Row<TagDocLine>("ZQAPODT")},
    {FileNo::kPurchasingHeaders, Row<TagDocHdr>("ZQAPOHD")},
    {FileNo::kPriceBreaks, Row<TagPriceBreak>("ZQAPRBK")},
    {FileNo::kProducts, Row<TagProduct>("ZQAPROD")},
    {FileNo::kQueryColumns, Row<TagQueryColumn>("ZQAQCOL")},
    {FileNo::kQueryExpressions, Row<TagQueryExpression>("ZQAQEXP")},
    {FileNo::kQueryHeaders, Row<TagQueryHeader>("ZQAQHED")},
    {FileNo::kStatementFormatLines, Row<TagFinLineHead>("ZQAREPD")},
    {FileNo::kStatementFormatHeaders, Row<TagFinFormatHeader>("ZQAREPH")},
    {FileNo::kReportWriterFields, Row<TagReportWriterField>("ZQARFLD")},
    {FileNo::kReportWriterHeaders, Row<TagReportWriterHeader>("ZQARHED")},
    {FileNo::kReportWriterTexts, Row<TagReportWriterText>("ZQARTXT")},
    {FileNo::kServices, Row<TagService>("ZQASERV")},
    {FileNo::kSalesAnalysis, Row<TagSalesAnalysisLine>("ZQASLDT")},
    {FileNo::kSerialNumbers, Row<TagSerialNumber>("ZQASNUM")},
    {FileNo::kSerialTranLines, Row<TagSerialDetail>("ZQASNDT")},
    {FileNo::kSalespeople, Row<TagSalesperson>("ZQASPER")},
    {FileNo::kTerms, Row<TagTerms>("ZQATERM")},
    {FileNo::kTaxCodes, Row<TagTaxTable>("ZQATXTB")},
    {FileNo::kVendorHistoryDetail, Row<TagHistDetail>("ZQAVEHD")},
    {FileNo::kVendorHistorySummary, Row<TagHistSummary>("ZQAVEHS")},
    {FileNo::kVendorAddresses, Row<TagAltAddress>("ZQAVENA")},
    {FileNo::kProductActivity, Row<TagProdTran>("ZQAPRTD")},
    {FileNo::kVendor1099Payments, Row<TagVendor1099>("ZQAVPMT")},
    {FileNo::kUsers, Row<TagUserRecord>("ZQAGEN3")},
    {FileNo::kItemDescriptions, Row<TagItemDescr>("ZQAITMD")},
    {FileNo::kVendors, Row<TagCustVend>("ZQAVEND")},
    {FileNo::kCustomerUserFields, Row<TagUDFCustVend>("ZQAUDFC")},
    {FileNo::kVendorUserFields, Row<TagUDFCustVend>("ZQAUDFV")},
    {FileNo::kProductUserFields, Row<TagUDFItem>("ZQAUDFP")},
    {FileNo::kServiceUserFields, Row<TagUDFItem>("ZQAUDFS")},
    {FileNo::kPayablesOpenHeaders, Row<TagOpenInvoiceHdr>("ZQAAPOH")},
    {FileNo::kReceivablesOpenHeaders, Row<TagOpenInvoiceHdr>("ZQAAROH")},
    {FileNo::kWeightUnits, Row<TagWeightUnit>("ZQAWUNI")},
    {FileNo::kSubstitutes, Row<TagAltProduct>("ZQAPALT")},
    {FileNo::kWarehouses, Row<TagWarehouse>("ZQAWHSE")},
    {FileNo::kMasterItems, Row<TagMasterItem>("ZQAMITM")},
    {FileNo::kShippingMethods, Row<TagShippingMethod>("ZQASVIA")},
    {FileNo::kWarehouseRights, Row<TagWarehouseRight>("ZQAGEN4")},
    {FileNo::kCompanyList, Row<TagCompanyListEntry>("ZQACID.DB", kBase)},
    {FileNo::kStations, Row<TagStation>("ZQASTN.DB", kBase)},
    {FileNo::kPrinters, Row<TagPrinterEntry>("WZQAPRN.DB", kBase)},
    {FileNo::kKeyDefinitions, Row<TagKeyDefinition>("WZQAIDX.DB", kBase)},
    {FileNo::kMergeVariables, Row<TagColumnVar>("WZQAVAR.DB", kBase)},
    {FileNo::kColumnDictionary, Row<TagDictRecord>("WZQACCOL.DB", kDictionary)},
    {FileNo::kSecurityFunctions, Row<TagSecurityFunction>("ZQAGEN2.DB", kBase)},
    {FileNo::kLineLists, {"WZQARSC1.DAT", 0, 0, kBase}},
    {FileNo::kStrings, {"WZQARSC2.DAT", 0, 0, kBase}},
    {FileNo::kExtraResources1, {"WZQARSC3.DAT", 0, 0, kBase}},
    {FileNo::kExtraResources2, {"WZQARSC4.DAT", 0, 0, kBase}},
    {FileNo::kExtraResources3, {"WZQARSC5.DAT", 0, 0, kBase}},
    {FileNo::kMessages, {"WZQARSC6.DAT", 0, 0, kBase}},
    {FileNo::kHelpDetail, {"WZQADTL.HLP", 0, 0, kBase}},
    {FileNo::kHelpIndex, {"WZQANDX.HLP", 0, 0, kBase}},
};

// The files of features that the program does not have. It knows them by name only and holds no
// record for them, so their lengths are the stored figures.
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
