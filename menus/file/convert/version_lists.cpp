#include <array>

#include "menus/file/convert/convert_company.h"
#include "menus/file/convert/listed_files.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/record_copies.h"
#include "menus/file/convert/settings_steps.h"

namespace {

using enum FileNo;

constexpr bool kKeepsItsLength = true;

template <class Old, ConvOutcome (*kConvert)(RecordFile<TagCustVend>&, RecordFile<Old>&)>
ConvOutcome CustVend(FileNo, RawFile& converted, RawFile& source) {
  return ConvWithTyped<TagCustVend, Old>(converted, source, kConvert);
}

ConvOutcome CustVendV10(FileNo file, RawFile& converted, RawFile& source) {
  return ConvWithTyped<TagCustVend, TagCustVendV10>(
      converted, source,
      [file](auto& current, auto& old) { return ConvertCustVendV10(file, current, old); });
}

template <class Old, ConvOutcome (*kConvert)(RecordFile<TagProduct>&, RecordFile<Old>&)>
ConvOutcome Products(FileNo, RawFile& converted, RawFile& source) {
  return ConvWithTyped<TagProduct, Old>(converted, source, kConvert);
}

template <ConvOutcome (*kConvert)(RawFile&, RawFile&)>
ConvOutcome Copy(FileNo, RawFile& converted, RawFile& source) {
  return kConvert(converted, source);
}

template <ConvOutcome (*kConvert)(RawFile&, RawFile&, FileNo)>
ConvOutcome CopyOf(FileNo file, RawFile& converted, RawFile& source) {
  return kConvert(converted, source, file);
}

template <Status (*kConvert)(RawFile&)>
ConvOutcome Settings(FileNo, RawFile& converted, RawFile&) {
  return kConvert(converted);
}

// 8.0 and 9.0.
const ConversionListEntry kListV10[] = {
    {kProducts, Products<TagProductV10, ConvertProductsV10>, sizeof(TagProductV10)},
    {kProductActivity, Copy<ConvertProductActivityV10>, kProdTranLengthV10},
    {kGeneral, Settings<ConvertSettingsV10>},
    {kUsers, Copy<ConvertUsersV10>, kUserLengthV10},
    {kCustomers, CustVendV10, sizeof(TagCustVendV10)},
    {kVendors, CustVendV10, sizeof(TagCustVendV10)},
    {kReceivablesOpenInvoices, CopyOf<ConvertOpenInvoicesV10>, kOpenInvoiceLengthV10},
    {kPayablesOpenInvoices, CopyOf<ConvertOpenInvoicesV10>, kOpenInvoiceLengthV10},
    {kCustomerHistoryDetail, CopyOf<ConvertHistoryV10>, kHistoryLengthV10},
    {kVendorHistoryDetail, CopyOf<ConvertHistoryV10>, kHistoryLengthV10},
    {kCashTranHeaders, Copy<ConvertCashHeadersV10>, kCashHeaderLengthV10},
    {kTaxCodes, Copy<ConvertTaxTablesV10>, kTaxTableLengthV10},
    {kBillingHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kRecurringInvoiceHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kPurchaseOrderHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kPurchasingHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kBillingLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kRecurringInvoiceLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kPurchaseOrderLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kPurchasingLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kSalespeople, Copy<ConvertSalespeopleV10>, kSalespersonLengthV10},
    {kPayablesTranHeaders, Copy<ConvertARAPHeadersV10>, kARAPHeaderLengthV10},
    {kReceivablesTranHeaders, Copy<ConvertARAPHeadersV10>, kARAPHeaderLengthV10},
};

// 10.0.
const ConversionListEntry kListV12[] = {
    {kReceivablesOpenInvoices, CopyOf<ConvertOpenInvoicesV10>, kOpenInvoiceLengthV10},
    {kPayablesOpenInvoices, CopyOf<ConvertOpenInvoicesV10>, kOpenInvoiceLengthV10},
    {kCustomers, CustVend<TagCustVendV12, ConvertCustVendV12>, sizeof(TagCustVendV12)},
    {kVendors, CustVend<TagCustVendV12, ConvertCustVendV12>, sizeof(TagCustVendV12)},
    {kCustomerHistoryDetail, CopyOf<ConvertHistoryV10>, kHistoryLengthV10},
    {kVendorHistoryDetail, CopyOf<ConvertHistoryV10>, kHistoryLengthV10},
    {kCashTranHeaders, Copy<ConvertCashHeadersV10>, kCashHeaderLengthV10},
    {kProducts, Products<TagProductV12, ConvertProductsV12>, sizeof(TagProductV12)},
    {kTaxCodes, Copy<ConvertTaxTablesV10>, kTaxTableLengthV10},
    {kBillingHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kRecurringInvoiceHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kPurchaseOrderHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kPurchasingHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kBillingLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kRecurringInvoiceLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kPurchaseOrderLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kPurchasingLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kSalespeople, Copy<ConvertSalespeopleV10>, kSalespersonLengthV10},
    {kPayablesTranHeaders, Copy<ConvertARAPHeadersV10>, kARAPHeaderLengthV10},
    {kReceivablesTranHeaders, Copy<ConvertARAPHeadersV10>, kARAPHeaderLengthV10},
    {kUsers, Copy<ConvertUsersV12>, sizeof(TagUserRecord), kKeepsItsLength},
    {kGeneral, Settings<ConvertSettingsV12>},
};

// 11.0.
const ConversionListEntry kListV13[] = {
    {kPayablesOpenInvoices, CopyOf<ConvertOpenInvoicesV13>, kOpenInvoiceLengthV13},
    {kReceivablesOpenInvoices, CopyOf<ConvertOpenInvoicesV13>, kOpenInvoiceLengthV13},
    {kCustomerHistoryDetail, CopyOf<ConvertHistoryV13>, kHistoryLengthV13},
    {kVendorHistoryDetail, CopyOf<ConvertHistoryV13>, kHistoryLengthV13},
    {kProducts, Products<TagProductV12, ConvertProductsV12>, sizeof(TagProductV12)},
    {kTaxCodes, Copy<ConvertTaxTablesV10>, kTaxTableLengthV10},
    {kBillingHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kRecurringInvoiceHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kPurchaseOrderHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kPurchasingHeaders, Copy<ConvertDocHeadersV10>, kDocHeaderLengthV10},
    {kBillingLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kRecurringInvoiceLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kPurchaseOrderLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kPurchasingLines, Copy<ConvertDocLinesV10>, kDocLineLengthV10},
    {kSalespeople, Copy<ConvertSalespeopleV10>, kSalespersonLengthV10},
    {kCustomers, CustVend<TagCustVendV13, ConvertCustVendV13>, sizeof(TagCustVendV13)},
    {kVendors, CustVend<TagCustVendV13, ConvertCustVendV13>, sizeof(TagCustVendV13)},
    {kPayablesTranHeaders, Copy<ConvertARAPHeadersV10>, kARAPHeaderLengthV10},
    {kReceivablesTranHeaders, Copy<ConvertARAPHeadersV10>, kARAPHeaderLengthV10},
    {kUsers, Copy<ConvertUsersV12>, sizeof(TagUserRecord), kKeepsItsLength},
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
