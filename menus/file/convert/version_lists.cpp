#include <array>

#include "menus/file/convert/convert_company.h"
#include "menus/file/convert/listed_files.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/record_copies.h"
#include "menus/file/convert/settings_steps.h"

namespace {

using enum FileNo;

template <class Old, Status (*kConvert)(RecordFile<TagCustVend>&, RecordFile<Old>&)>
Status CustVend(FileNo, RawFile& converted, RawFile& source) {
  return ConvWithTyped<TagCustVend, Old>(converted, source, kConvert);
}

Status CustVendV10(FileNo file, RawFile& converted, RawFile& source) {
  return ConvWithTyped<TagCustVend, TagCustVendV10>(
      converted, source,
      [file](auto& current, auto& old) { return ConvertCustVendV10(file, current, old); });
}

template <class Old, Status (*kConvert)(RecordFile<TagProduct>&, RecordFile<Old>&)>
Status Products(FileNo, RawFile& converted, RawFile& source) {
  return ConvWithTyped<TagProduct, Old>(converted, source, kConvert);
}

template <Status (*kConvert)(RawFile&, RawFile&)>
Status Copy(FileNo, RawFile& converted, RawFile& source) {
  return kConvert(converted, source);
}

template <Status (*kConvert)(RawFile&, RawFile&, FileNo)>
Status CopyOf(FileNo file, RawFile& converted, RawFile& source) {
  return kConvert(converted, source, file);
}

template <Status (*kConvert)(RawFile&)>
Status Settings(FileNo, RawFile& converted, RawFile&) {
  return kConvert(converted);
}

// 8.0 and 9.0.
const ConversionListEntry kListV10[] = {
    {kProducts, Products<TagProductV10, ConvertProductsV10>},
    {kProductActivity, Copy<ConvertProductActivityV10>},
    {kGeneral, Settings<ConvertSettingsV10>},
    {kUsers, Copy<ConvertUsersV10>},
    {kCustomers, CustVendV10},
    {kVendors, CustVendV10},
    {kReceivablesOpenInvoices, CopyOf<ConvertOpenInvoicesV10>},
    {kPayablesOpenInvoices, CopyOf<ConvertOpenInvoicesV10>},
    {kCustomerHistoryDetail, CopyOf<ConvertHistoryV10>},
    {kVendorHistoryDetail, CopyOf<ConvertHistoryV10>},
    {kCashTranHeaders, Copy<ConvertCashHeadersV10>},
    {kTaxCodes, Copy<ConvertTaxTablesV10>},
    {kBillingHeaders, Copy<ConvertDocHeadersV10>},
    {kRecurringInvoiceHeaders, Copy<ConvertDocHeadersV10>},
    {kPurchaseOrderHeaders, Copy<ConvertDocHeadersV10>},
    {kPurchasingHeaders, Copy<ConvertDocHeadersV10>},
    {kBillingLines, Copy<ConvertDocLinesV10>},
    {kRecurringInvoiceLines, Copy<ConvertDocLinesV10>},
    {kPurchaseOrderLines, Copy<ConvertDocLinesV10>},
    {kPurchasingLines, Copy<ConvertDocLinesV10>},
    {kSalespeople, Copy<ConvertSalespeopleV10>},
    {kPayablesTranHeaders, Copy<ConvertARAPHeadersV10>},
    {kReceivablesTranHeaders, Copy<ConvertARAPHeadersV10>},
};

// 10.0.
const ConversionListEntry kListV12[] = {
    {kReceivablesOpenInvoices, CopyOf<ConvertOpenInvoicesV10>},
    {kPayablesOpenInvoices, CopyOf<ConvertOpenInvoicesV10>},
    {kCustomers, CustVend<TagCustVendV12, ConvertCustVendV12>},
    {kVendors, CustVend<TagCustVendV12, ConvertCustVendV12>},
    {kCustomerHistoryDetail, CopyOf<ConvertHistoryV10>},
    {kVendorHistoryDetail, CopyOf<ConvertHistoryV10>},
    {kCashTranHeaders, Copy<ConvertCashHeadersV10>},
    {kProducts, Products<TagProductV12, ConvertProductsV12>},
    {kTaxCodes, Copy<ConvertTaxTablesV10>},
    {kBillingHeaders, Copy<ConvertDocHeadersV10>},
    {kRecurringInvoiceHeaders, Copy<ConvertDocHeadersV10>},
    {kPurchaseOrderHeaders, Copy<ConvertDocHeadersV10>},
    {kPurchasingHeaders, Copy<ConvertDocHeadersV10>},
    {kBillingLines, Copy<ConvertDocLinesV10>},
    {kRecurringInvoiceLines, Copy<ConvertDocLinesV10>},
    {kPurchaseOrderLines, Copy<ConvertDocLinesV10>},
    {kPurchasingLines, Copy<ConvertDocLinesV10>},
    {kSalespeople, Copy<ConvertSalespeopleV10>},
    {kPayablesTranHeaders, Copy<ConvertARAPHeadersV10>},
    {kReceivablesTranHeaders, Copy<ConvertARAPHeadersV10>},
    {kGeneral, Settings<ConvertSettingsV12>},
};

// 11.0.
const ConversionListEntry kListV13[] = {
    {kPayablesOpenInvoices, CopyOf<ConvertOpenInvoicesV13>},
    {kReceivablesOpenInvoices, CopyOf<ConvertOpenInvoicesV13>},
    {kCustomerHistoryDetail, CopyOf<ConvertHistoryV13>},
    {kVendorHistoryDetail, CopyOf<ConvertHistoryV13>},
    {kProducts, Products<TagProductV12, ConvertProductsV12>},
    {kTaxCodes, Copy<ConvertTaxTablesV10>},
    {kBillingHeaders, Copy<ConvertDocHeadersV10>},
    {kRecurringInvoiceHeaders, Copy<ConvertDocHeadersV10>},
    {kPurchaseOrderHeaders, Copy<ConvertDocHeadersV10>},
    {kPurchasingHeaders, Copy<ConvertDocHeadersV10>},
    {kBillingLines, Copy<ConvertDocLinesV10>},
    {kRecurringInvoiceLines, Copy<ConvertDocLinesV10>},
    {kPurchaseOrderLines, Copy<ConvertDocLinesV10>},
    {kPurchasingLines, Copy<ConvertDocLinesV10>},
    {kSalespeople, Copy<ConvertSalespeopleV10>},
    {kCustomers, CustVend<TagCustVendV13, ConvertCustVendV13>},
    {kVendors, CustVend<TagCustVendV13, ConvertCustVendV13>},
    {kPayablesTranHeaders, Copy<ConvertARAPHeadersV10>},
    {kReceivablesTranHeaders, Copy<ConvertARAPHeadersV10>},
    {kGeneral, Settings<ConvertSettingsV13>},
};

const FileList kVersion8{.backupExtension = "V8", .files = kListV10};
const FileList kVersion9{.backupExtension = "V9", .files = kListV10};
const FileList kVersion10{.backupExtension = "V10", .files = kListV12};
const FileList kVersion11{.backupExtension = "V11", .files = kListV13};

}  // namespace

const FileList* ConvertListOf(FolderVersion version) {
  switch (version) {
    case FolderVersion::kVersion8: return &kVersion8;
    case FolderVersion::kVersion9: return &kVersion9;
    case FolderVersion::kVersion10: return &kVersion10;
    case FolderVersion::kVersion11: return &kVersion11;
    default: return nullptr;
  }
}
