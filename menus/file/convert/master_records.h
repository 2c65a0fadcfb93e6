// Converters of the master and code files: each reads every record of an old file, builds the
// current record from it and inserts that into the current file. The handles are opened and
// closed by the caller. A converter returns kOk when it reached the end of the old file, else the
// status of the read or insert that failed; the records inserted before stay. It shows no error
// box: the caller shows the status against the file.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

#include "base/include/catalogue.h"
#include "base/include/records/account.h"
#include "base/include/records/address.h"
#include "base/include/records/alt_address.h"
#include "base/include/records/assembly.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/earlier_masters.h"
#include "base/include/records/fixed_asset.h"
#include "base/include/records/physical_count.h"
#include "base/include/records/price_break.h"
#include "base/include/records/product.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/serial_number.h"
#include "base/include/records/service.h"
#include "base/include/records/tax_table.h"
#include "menus/file/convert/record_walk.h"
#include "platform/recmgr/record_file.h"
#include "platform/values/text.h"

// Copies the characters up to the zero byte, upper-casing a to z, and adds no padding: the
// target is expected to be zero already.
void ConvTextUpper(std::span<char> to, std::string_view from);
template <size_t M, size_t N>
void ConvTextUpper(Text<M>& to, const Text<N>& from) {
  ConvTextUpper(std::span<char>(to.bytes, M - 1), std::string_view(from.bytes, N));
}
// The characters up to the zero byte, cut to what the target holds, unpadded.
void ConvText(std::span<char> to, std::string_view from);
template <size_t M, size_t N>
void ConvText(Text<M>& to, const Text<N>& from) {
  ConvText(std::span<char>(to.bytes, M - 1), std::string_view(from.bytes, N));
}

// The same, blank-padded over the whole field: a code that fills all but the last byte ends with
// a blank there, as the earlier versions stored their padded codes.
void ConvTextPadded(std::span<char> to, std::string_view from);
template <size_t M, size_t N>
void ConvTextPadded(Text<M>& to, const Text<N>& from) {
  ConvTextPadded(std::span<char>(to.bytes, M), std::string_view(from.bytes, N));
}

// The old blocks carry no e-mail; the short one no zone either.
TagAddress ConvAddressBlock(const TagAddressV5& from);
TagAddress ConvAddressBlock(const TagAddressV5Short& from);

Status ConvertAccounts(RecordFile<TagAccount>& current, RecordFile<TagAccountV5>& old);
Status ConvertAltAddresses(RecordFile<TagAltAddress>& current, RecordFile<TagAltAddressV5>& old);
Status ConvertAltAddressesShort(RecordFile<TagAltAddress>& current,
                                RecordFile<TagAltAddressV5Short>& old);

// For files whose layout did not change, of fixed or variable length: each record is inserted as
// it was read, with its own length, after `hook` has seen it. The status line shows the text at
// `shownOffset`.
using ConvRecordHook = std::function<void(std::span<std::byte> record)>;
Status ConvertCopyRecords(RawFile& current, RawFile& old, size_t bufferSize, size_t shownOffset);
Status ConvertCopyRecords(RawFile& current, RawFile& old, size_t bufferSize, size_t shownOffset,
                          const ConvRecordHook& hook);
// Reads nothing and succeeds.
Status ConvertNothing(RawFile& current, RawFile& old);

Status ConvertBillingCodes(RecordFile<TagBillCode>& current, RecordFile<TagBillCodeV5>& old);
Status ConvertAssemblyComponents(RecordFile<TagAssemblyComponent>& current,
                                 RecordFile<TagAssemblyComponent>& old);
Status ConvertPhysicalCounts(RecordFile<TagPhysicalCount>& current,
                             RecordFile<TagPhysicalCount>& old);
Status ConvertPriceBreaks(RecordFile<TagPriceBreak>& current, RecordFile<TagPriceBreakV5>& old);
Status ConvertFixedAssets(RecordFile<TagFixedAsset>& current, RecordFile<TagFixedAssetV5>& old);
Status ConvertSalespeople(RecordFile<TagSalesperson>& current, RecordFile<TagSalespersonV5>& old);
Status ConvertSalespeople513(RecordFile<TagSalesperson>& current,
                             RecordFile<TagSalesperson513>& old);
Status ConvertTaxTables(RecordFile<TagTaxTable>& current, RecordFile<TagTaxTableV5>& old);
Status ConvertSerialNumbers(RecordFile<TagSerialNumber>& current,
                            RecordFile<TagSerialNumberV5>& old);

// Customers (kCustomers) and vendors (kVendors). Those of the earliest files take their
// receivables or payables account from the general file's interface accounts.
Status ConvertCustVend(FileNo file, RecordFile<TagCustVend>& current,
                       RecordFile<TagCustVendV5>& old);
Status ConvertCustVend666(FileNo file, RecordFile<TagCustVend>& current,
                          RecordFile<TagCustVend666>& old);
TagCustVend ConvCustVendRecord(const TagCustVendV5& from);
TagCustVend ConvCustVendRecord666(const TagCustVend666& from);
// The interface account of the file's kind, read from the general file.
Status ConvCustVendDefaultAccount(FileNo file, TagCustVend& record);
ConvOutcome ConvertCustVendV10(FileNo file, RecordFile<TagCustVend>& current,
                               RecordFile<TagCustVendV10>& old);
ConvOutcome ConvertCustVendV12(RecordFile<TagCustVend>& current, RecordFile<TagCustVendV12>& old);
ConvOutcome ConvertCustVendV13(RecordFile<TagCustVend>& current, RecordFile<TagCustVendV13>& old);

Status ConvertProducts(RecordFile<TagProduct>& current, RecordFile<TagProductV5>& old);
TagProduct ConvProductRecord(const TagProductV5& from);
Status ConvertProducts667(RecordFile<TagProduct>& current, RecordFile<TagProduct>& old);
Status ConvertProducts610(RecordFile<TagProduct>& current, RecordFile<TagProduct610>& old);
ConvOutcome ConvertProductsV10(RecordFile<TagProduct>& current, RecordFile<TagProductV10>& old);
ConvOutcome ConvertProductsV12(RecordFile<TagProduct>& current, RecordFile<TagProductV12>& old);

Status ConvertServices(RecordFile<TagService>& current, RecordFile<TagServiceV5>& old);
Status ConvertServices195(RecordFile<TagService>& current, RecordFile<TagService>& old);

// Moves the names of the notes files of the earliest files into the master records of
// kFixedAssets, kCustomers, kVendors, kProducts or kServices. A note whose master record cannot
// be read is dropped; any other number of file does nothing.
Status ConvertNoteLinks(RawFile& master, RecordFile<TagNoteLinkV5>& notes, FileNo file);
Status ConvNoteLinkAsset(RawFile& master, const TagNoteLinkV5& note);
Status ConvNoteLinkCustVend(RawFile& master, const TagNoteLinkV5& note, FileNo file);
Status ConvNoteLinkProduct(RawFile& master, const TagNoteLinkV5& note);
Status ConvNoteLinkService(RawFile& master, const TagNoteLinkV5& note);
