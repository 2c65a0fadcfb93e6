// Table names and field descriptions. The data tool is built with this file too.
#include <filesystem>

#include "base/include/dictionary.h"
#include "platform/values/code_page.h"
#include "platform/values/strings.h"

namespace {

constexpr std::string_view kWorkPrefix = "TEMP";
constexpr std::string_view kCompanyPrefix = "ZQA";
constexpr std::string_view kProgramPrefix = "WZQA";

constexpr std::pair<DictType, ValueType> kKinds[] = {
    {DictType::kCharacter, ValueType::kCharacter}, {DictType::kOptionLetter, ValueType::kCharacter},
    {DictType::kYesNo, ValueType::kCharacter},     {DictType::kByte, ValueType::kByte},
    {DictType::kOptionNumber, ValueType::kByte},   {DictType::kTime, ValueType::kTime},
    {DictType::kInt16, ValueType::kInt16},         {DictType::kUnsigned16, ValueType::kUint16},
    {DictType::kInt32, ValueType::kInt32},         {DictType::kUnsigned32, ValueType::kUint32},
    {DictType::kDate, ValueType::kDate},           {DictType::kFloat, ValueType::kFloat},
    {DictType::kDouble, ValueType::kDouble},       {DictType::kAmount, ValueType::kDouble},
    {DictType::kPrice, ValueType::kDouble},        {DictType::kQuantity, ValueType::kQuantity},
};

constexpr std::pair<FileNo, FileNo> kTwins[] = {
    {FileNo::kReceivablesOpenInvoices, FileNo::kPayablesOpenInvoices},
    {FileNo::kReceivablesTranLines, FileNo::kPayablesTranLines},
    {FileNo::kReceivablesTranHeaders, FileNo::kPayablesTranHeaders},
    {FileNo::kPurchasingCodes, FileNo::kBillingCodes},
    {FileNo::kPurchasingLines, FileNo::kBillingLines},
    {FileNo::kPurchasingHeaders, FileNo::kBillingHeaders},
    {FileNo::kVendorHistoryDetail, FileNo::kCustomerHistoryDetail},
    {FileNo::kVendorHistorySummary, FileNo::kCustomerHistorySummary},
    {FileNo::kVendorAddresses, FileNo::kCustomerAddresses},
    {FileNo::kVendors, FileNo::kCustomers},
};

ValueType KindOf(DictType type) {
  for (const auto& [stored, kind] : kKinds) {
    if (stored == type) return kind;
  }
  return ValueType::kText;
}

}  // namespace

std::string FileGetTableName(std::string_view path) {
  std::string base = std::filesystem::path(TrimRight(path)).stem();
  if (StartsWithNoCase(base, kWorkPrefix)) return base;
  for (const std::string_view prefix : {kProgramPrefix, kCompanyPrefix}) {
    if (StartsWithNoCase(base, prefix)) return base.substr(prefix.size());
  }
  return {};
}

std::string FileGetTableFileName(std::string_view table) {
  std::string_view prefix = kCompanyPrefix;
  if (StartsWithNoCase(table, kWorkPrefix)) prefix = {};
  if (StartsWithNoCase(table, "VAR") || StartsWithNoCase(table, "COL")) prefix = kProgramPrefix;
  return std::string(prefix).append(TrimRight(table)).append(".DB");
}

FileNo DictTwinTable(FileNo file) {
  for (const auto& [served, twin] : kTwins) {
    if (served == file) return twin;
  }
  return file;
}

TagDictField DictFieldUnpack(const TagDictRecord& record) {
  return {
      .fileName = FileGetTableFileName(record.table),
      .fieldNumber = record.fieldNumber,
      .offset = record.offset,
      .length = record.length,
      .secondOffset = record.secondOffset,
      .kind = KindOf(record.type),
      .upperCase = (record.attributes & TagDictRecord::kUpperCase) != 0,
      .descending = (record.attributes & TagDictRecord::kSortDescending) != 0,
      .isCode = record.type == DictType::kCode,
      .title = record.alternativeTitle.blank() ? record.title.str() : record.alternativeTitle.str(),
      .format = record.format.str(),
  };
}

std::string DictFieldFormat(const TagDictField& field) { return ZqFxStrTrim(field.format); }

std::string DictFieldMask(const TagDictRecord& record) {
  switch (*record.type) {
    case DictType::kCharacter:
    case DictType::kYesNo: return "%-1sC";
    case DictType::kPhone: return "(nnn) nnn-nnnn";
    case DictType::kZip: return "ccccc-cccc";
    case DictType::kDate: return "nn/nn/nn";
    default: return ZqFxStrTrim(record.format);
  }
}

KeySegment DictKeySegment(const TagDictField& field) {
  KeySegment segment{.offset = field.offset, .length = field.length};
  switch (field.kind) {
    case ValueType::kCharacter:
    case ValueType::kByte: return segment;
    case ValueType::kText: segment.foldCase = true; return segment;
    case ValueType::kFloat:
    case ValueType::kDouble:
    case ValueType::kQuantity: segment.type = SegmentType::kFloat; break;
    default: segment.type = SegmentType::kInteger;
  }
  segment.descending = field.descending;
  return segment;
}
