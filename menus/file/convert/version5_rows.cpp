#include <algorithm>
#include <iterator>

#include "base/include/messages.h"
#include "base/include/records/document.h"
#include "base/include/records/earlier_documents.h"
#include "menus/file/convert/general_file.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/report_formats.h"
#include "menus/file/convert/transaction_records.h"
#include "menus/file/convert/version5_run.h"

using enum FileNo;

Status Version5Run::Headers(RawFile& current, RawFile& old, FileNo openInvoices) {
  OpenInvoicePair pair{.file = openInvoices};
  if (const Status opened = OpenPair(pair); opened != Status::kOk) return opened;
  return ConvWithTyped<TagARAPTranHdr, TagARAPTranHdrV5>(
      current, old, [&](auto& headers, auto& oldHeaders) {
        return ConvertARAPHeaders(headers, oldHeaders, pair.links(), periods_);
      });
}

Status Version5Run::CashTransactions(RawFile& current, RawFile& old) {
  return ConvWithTyped<TagCashTranHdr, TagCashTranHdrV5>(
      current, old, [&](auto& headers, auto& oldHeaders) {
        if (const Status status = ConvertCashHeaders(headers, oldHeaders, periods_);
            status != Status::kOk) {
          return status;
        }
        RecordFile<TagCashTranLine> lines;
        RecordFile<TagCashTranLineV5> oldLines;
        OpenInvoicePair receivables{.file = kReceivablesOpenInvoices};
        OpenInvoicePair payables{.file = kPayablesOpenInvoices};
        for (const Status opened : {OpenCurrent(lines, kCashTranLines),
                                    OpenOld(oldLines, OldPath(kCashTranLines), kCashTranLines),
                                    OpenPair(receivables), OpenPair(payables)}) {
          if (opened != Status::kOk) return opened;
        }
        return ConvertCashLines(headers, lines, oldLines, receivables.links(), payables.links());
      });
}

template <class Line, class OldLine, class OldHeader>
Status Version5Run::DocLines(RawFile& current, RawFile& old, FileNo oldHeaders, ConvDocKind kind) {
  RecordFile<OldHeader> headers;
  if (const Status opened = OpenOld(headers, OldPath(oldHeaders), oldHeaders);
      opened != Status::kOk) {
    return opened;
  }
  return ConvWithTyped<Line, OldLine>(current, old, [&](auto& lines, auto& oldLines) {
    return ConvertDocLines(lines, oldLines, headers, periods_, kind);
  });
}

Status Version5Run::DocHeaders(RawFile& current, RawFile& old, FileNo openInvoices,
                               ConvDocKind kind) {
  OpenInvoicePair pair{.file = openInvoices};
  RecordFile<TagTaxTableV5> taxTables;
  for (const Status opened : {OpenPair(pair), OpenOld(taxTables, OldPath(kTaxCodes), kTaxCodes)}) {
    if (opened != Status::kOk) return opened;
  }
  return ConvWithTyped<TagDocHdr, TagDocHdrV5>(current, old, [&](auto& headers, auto& oldHeaders) {
    return ConvertDocHeaders(headers, oldHeaders, ConvDocLinks{pair.links(), taxTables}, periods_,
                             kind);
  });
}

Status Version5Run::AssemblyLines(RawFile& current, RawFile& old) {
  RecordFile<TagAsmTranHdrV5> headers;
  if (const Status opened = OpenOld(headers, OldPath(kAssemblyTranHeaders), kAssemblyTranHeaders);
      opened != Status::kOk) {
    return opened;
  }
  return ConvWithTyped<TagAsmTranLine, TagAsmTranLineV5>(
      current, old, [&headers](auto& lines, auto& oldLines) {
        return ConvertAssemblyLines(headers, lines, oldLines);
      });
}

// The periods that the later rows stamp their transactions with come from the converted file.
Status Version5Run::GeneralFile(RawFile& current, RawFile& old) {
  if (const Status status = ConvertGeneralFile(current, old); status != Status::kOk) return status;
  return Reported(current.Get(Operation::kGetEqual, TagPeriods::kKey, BytesOf(periods_)), kGeneral);
}

Status Version5Run::ReportFormats(RawFile& current, RawFile& old) {
  RawFile lines;
  if (const Status opened =
          Reported(lines.Open(FileGetPath(kStatementFormatLines), OpenMode::kAccelerated,
                              static_cast<int16_t>(kStatementFormatLines)),
                   kStatementFormatLines);
      opened != Status::kOk) {
    return opened;
  }
  return ConvWithTyped<TagFinFormatHeader, TagFinFormatHeaderV5>(
      current, old, [&lines](auto& headers, auto& oldHeaders) {
        return ConvertReportFormats(headers, oldHeaders, lines);
      });
}

namespace {

constexpr size_t kCopyBuffer = 4096;

// How one row of the catalogue is filled from its predecessor.
using RowConverter = Status (*)(Version5Run& run, FileNo row, RawFile& current, RawFile& old);
struct RowConversion {
  FileNo row;
  RowConverter convert;
};

// A converter that needs nothing but the two files.
template <class Current, class Old, auto kConvert>
Status Plain(Version5Run&, FileNo, RawFile& current, RawFile& old) {
  return ConvWithTyped<Current, Old>(current, old, kConvert);
}

// The layout did not change: each record as it was read, with its own length.
Status AsTheyAre(Version5Run&, FileNo, RawFile& current, RawFile& old) {
  return ConvertCopyRecords(current, old, kCopyBuffer, 0);
}

// Customers and vendors, and the two files of open invoices, are twins told apart by their row.
template <class Current, class Old, auto kConvert>
Status OfRow(Version5Run&, FileNo row, RawFile& current, RawFile& old) {
  return ConvWithTyped<Current, Old>(current, old, [row](auto& records, auto& oldRecords) {
    return kConvert(row, records, oldRecords);
  });
}

template <FileNo kOpenInvoices>
Status ARAPHeaders(Version5Run& run, FileNo, RawFile& current, RawFile& old) {
  return run.Headers(current, old, kOpenInvoices);
}

template <FileNo kOldHeaders, ConvDocKind kKind>
Status DocLines(Version5Run& run, FileNo, RawFile& current, RawFile& old) {
  return run.DocLines<TagDocLine, TagDocLineV5, TagDocHdrV5>(current, old, kOldHeaders, kKind);
}

template <FileNo kOpenInvoices, ConvDocKind kKind>
Status DocHeaders(Version5Run& run, FileNo, RawFile& current, RawFile& old) {
  return run.DocHeaders(current, old, kOpenInvoices, kKind);
}

const RowConversion kRowConversions[] = {
    {kAccounts, Plain<TagAccount, TagAccountV5, ConvertAccounts>},
    {kPayablesOpenInvoices, OfRow<TagOpenInvoice, TagOpenInvoiceV5, ConvertOpenInvoices>},
    {kReceivablesOpenInvoices, OfRow<TagOpenInvoice, TagOpenInvoiceV5, ConvertOpenInvoices>},
    {kPayablesTranLines, AsTheyAre},
    {kReceivablesTranLines, AsTheyAre},
    {kJournals, AsTheyAre},
    {kRecurringGLLines, AsTheyAre},
    {kRecurringGLHeaders, AsTheyAre},
    {kGLTranLines, AsTheyAre},
    {kMessageCodes, AsTheyAre},
    {kStatementFormatLines, AsTheyAre},
    {kTerms, AsTheyAre},
    {kPayablesTranHeaders, ARAPHeaders<kPayablesOpenInvoices>},
    {kReceivablesTranHeaders, ARAPHeaders<kReceivablesOpenInvoices>},
    {kAssemblyComponents,
     Plain<TagAssemblyComponent, TagAssemblyComponent, ConvertAssemblyComponents>},
    {kFixedAssets, Plain<TagFixedAsset, TagFixedAssetV5, ConvertFixedAssets>},
    {kAssemblyTranLines,
     [](Version5Run& run, FileNo, RawFile& current, RawFile& old) -> Status {
       return run.AssemblyLines(current, old);
     }},
    {kAssemblyTranHeaders,
     [](Version5Run& run, FileNo, RawFile& current, RawFile& old) -> Status {
       return ConvWithTyped<TagAsmTranHdr, TagAsmTranHdrV5>(current, old, [&run](auto& c, auto& o) {
         return ConvertAssemblyHeaders(c, o, run.periods());
       });
     }},
    {kBillingCodes, Plain<TagBillCode, TagBillCodeV5, ConvertBillingCodes>},
    {kPurchasingCodes, Plain<TagBillCode, TagBillCodeV5, ConvertBillingCodes>},
    {kBackOrders, Plain<TagBackOrder, TagBackOrderV5, ConvertBackorders>},
    {kCheckRegister, Plain<TagCheckRegister, TagCheckRegisterV5, ConvertCheckRegister>},
    {kRecurringPaymentLines,
     Plain<TagCashTranLine, TagRecurringPaymentLineV5, ConvertRecurringPaymentLines>},
    {kRecurringPaymentHeaders,
     [](Version5Run& run, FileNo, RawFile& current, RawFile& old) -> Status {
       return ConvWithTyped<TagCashTranHdr, TagCashTranHdrV5>(
           current, old,
           [&run](auto& c, auto& o) { return ConvertCashHeaders(c, o, run.periods()); });
     }},
    {kCashTranHeaders,
     [](Version5Run& run, FileNo, RawFile& current, RawFile& old) -> Status {
       return run.CashTransactions(current, old);
     }},
    {kCustomerAddresses, Plain<TagAltAddress, TagAltAddressV5, ConvertAltAddresses>},
    {kCompanyAddresses, Plain<TagAltAddress, TagAltAddressV5, ConvertAltAddresses>},
    {kVendorAddresses, Plain<TagAltAddress, TagAltAddressV5, ConvertAltAddresses>},
    {kCustomers, OfRow<TagCustVend, TagCustVendV5, ConvertCustVend>},
    {kVendors, OfRow<TagCustVend, TagCustVendV5, ConvertCustVend>},
    {kGLTranHeaders, Plain<TagGLTranHdr, TagGLTranHdrV5, ConvertGLHeaders>},
    {kGeneral,
     [](Version5Run& run, FileNo, RawFile& current, RawFile& old) -> Status {
       return run.GeneralFile(current, old);
     }},
    {kGraphs, Plain<TagGraphReference, TagGraphReference, ConvertReportLineRefs>},
    {kBillingLines, DocLines<kBillingHeaders, ConvDocKind::kInvoices>},
    {kBillingHeaders, DocHeaders<kReceivablesOpenInvoices, ConvDocKind::kInvoices>},
    {kRecurringInvoiceLines, DocLines<kRecurringInvoiceHeaders, ConvDocKind::kRecurringInvoices>},
    {kRecurringInvoiceHeaders,
     [](Version5Run& run, FileNo, RawFile& current, RawFile& old) -> Status {
       return ConvWithTyped<TagDocHdr, TagDocHdrV5>(current, old, [&run](auto& c, auto& o) {
         return ConvertDocHeaders(c, o, run.periods(), ConvDocKind::kRecurringInvoices);
       });
     }},
    {kPhysicalCounts, Plain<TagPhysicalCount, TagPhysicalCount, ConvertPhysicalCounts>},
    {kPurchasingLines, DocLines<kPurchasingHeaders, ConvDocKind::kReceipts>},
    {kPurchasingHeaders, DocHeaders<kPayablesOpenInvoices, ConvDocKind::kReceipts>},
    {kPriceBreaks, Plain<TagPriceBreak, TagPriceBreakV5, ConvertPriceBreaks>},
    {kProducts, Plain<TagProduct, TagProductV5, ConvertProducts>},
    {kStatementFormatHeaders,
     [](Version5Run& run, FileNo, RawFile& current, RawFile& old) -> Status {
       return run.ReportFormats(current, old);
     }},
    {kServices, Plain<TagService, TagServiceV5, ConvertServices>},
    {kSalesAnalysis, Plain<TagSalesAnalysisLine, TagSalesAnalysisLineV5, ConvertSalesAnalysis>},
    {kSalespeople, Plain<TagSalesperson, TagSalespersonV5, ConvertSalespeople>},
    {kTaxCodes, Plain<TagTaxTable, TagTaxTableV5, ConvertTaxTables>},
};

}  // namespace

Status Version5RunConverter(Version5Run& run, FileNo row, RawFile& current, RawFile& old) {
  const auto found = std::ranges::find(kRowConversions, row, &RowConversion::row);
  if (found == std::end(kRowConversions)) return ConvertNothing(current, old);
  return found->convert(run, row, current, old);
}
