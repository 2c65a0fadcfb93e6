#include "menus/file/convert/master_records.h"

// Not converted yet: every converter here refuses.
#pragma GCC diagnostic ignored "-Wunused-parameter"

TagAddress ConvAddressBlock(const TagAddressV5& from) { return {}; }

TagAddress ConvAddressBlock(const TagAddressV5Short& from) { return {}; }

Status ConvertAccounts(RecordFile<TagAccount>& current, RecordFile<TagAccountV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertAltAddresses(RecordFile<TagAltAddress>& current, RecordFile<TagAltAddressV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertAltAddressesShort(RecordFile<TagAltAddress>& current,
                                RecordFile<TagAltAddressV5Short>& old) {
  return Status::kInvalidOperation;
}

Status ConvertCopyRecords(RawFile& current, RawFile& old, size_t bufferSize, size_t shownOffset) {
  return Status::kInvalidOperation;
}

Status ConvertCopyRecords(RawFile& current, RawFile& old, size_t bufferSize, size_t shownOffset,
                          const ConvRecordHook& hook) {
  return Status::kInvalidOperation;
}

Status ConvertNothing(RawFile& current, RawFile& old) { return Status::kOk; }

Status ConvertBillingCodes(RecordFile<TagBillCode>& current, RecordFile<TagBillCodeV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertAssemblyComponents(RecordFile<TagAssemblyComponent>& current,
                                 RecordFile<TagAssemblyComponent>& old) {
  return Status::kInvalidOperation;
}

Status ConvertPhysicalCounts(RecordFile<TagPhysicalCount>& current,
                             RecordFile<TagPhysicalCount>& old) {
  return Status::kInvalidOperation;
}

Status ConvertPriceBreaks(RecordFile<TagPriceBreak>& current, RecordFile<TagPriceBreakV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertFixedAssets(RecordFile<TagFixedAsset>& current, RecordFile<TagFixedAssetV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertSalespeople(RecordFile<TagSalesperson>& current, RecordFile<TagSalespersonV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertSalespeopleAlt(RecordFile<TagSalesperson>& current,
                             RecordFile<TagSalespersonV5Alt>& old) {
  return Status::kInvalidOperation;
}

Status ConvertTaxTables(RecordFile<TagTaxTable>& current, RecordFile<TagTaxTableV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertSerialNumbers(RecordFile<TagSerialNumber>& current,
                            RecordFile<TagSerialNumberV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertCustVend(FileNo file, RecordFile<TagCustVend>& current,
                       RecordFile<TagCustVendV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertCustVendAlt(FileNo file, RecordFile<TagCustVend>& current,
                          RecordFile<TagCustVendV5Alt>& old) {
  return Status::kInvalidOperation;
}

TagCustVend ConvCustVendRecord(const TagCustVendV5& from) { return {}; }

TagCustVend ConvCustVendRecordAlt(const TagCustVendV5Alt& from) { return {}; }

Status ConvCustVendDefaultAccount(FileNo file, TagCustVend& record) {
  return Status::kInvalidOperation;
}

Status ConvertProducts(RecordFile<TagProduct>& current, RecordFile<TagProductV5>& old) {
  return Status::kInvalidOperation;
}

TagProduct ConvProductRecord(const TagProductV5& from) { return {}; }

Status ConvertProductsAlt(RecordFile<TagProduct>& current, RecordFile<TagProduct>& old) {
  return Status::kInvalidOperation;
}

Status ConvertServices(RecordFile<TagService>& current, RecordFile<TagServiceV5>& old) {
  return Status::kInvalidOperation;
}

Status ConvertServicesAlt(RecordFile<TagService>& current, RecordFile<TagService>& old) {
  return Status::kInvalidOperation;
}

Status ConvertNoteLinks(RawFile& master, RecordFile<TagNoteLinkV5>& notes, FileNo file) {
  return Status::kInvalidOperation;
}

Status ConvNoteLinkAsset(RawFile& master, const TagNoteLinkV5& note) {
  return Status::kInvalidOperation;
}

Status ConvNoteLinkCustVend(RawFile& master, const TagNoteLinkV5& note, FileNo file) {
  return Status::kInvalidOperation;
}

Status ConvNoteLinkProduct(RawFile& master, const TagNoteLinkV5& note) {
  return Status::kInvalidOperation;
}

Status ConvNoteLinkService(RawFile& master, const TagNoteLinkV5& note) {
  return Status::kInvalidOperation;
}

void ConvTextUpper(std::span<char> to, std::string_view from) {
  for (size_t i = 0; i < to.size() && i < from.size() && from[i] != '\0'; ++i) {
    const char c = from[i];
    to[i] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
}

void ConvText(std::span<char> to, std::string_view from) {
  for (size_t i = 0; i < to.size() && i < from.size() && from[i] != '\0'; ++i) to[i] = from[i];
}
