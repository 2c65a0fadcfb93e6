#pragma once

#include "base/include/records/enum_array.h"
#include "platform/values/stored.h"
#include "platform/values/text.h"

// What is numbered from a counter of its own, printed on a form of its own, or both.
enum class TransKind {
  kPackingList,
  kPurchaseOrder,
  kMerchandiseReceived,
  kPurchaseReturn,
  kInvoice,
  kSalesReturn,
  kStatement,
  kRecurringInvoice,
  kReceivables,
  kPayables,
  kAssembly,
  kCash,
  kSpare,
  kCheckList,
  kBillOfMaterials,
  kInventoryAdjustment,
  kOrderLineId,
};

// The records have room for more kinds than there are.
template <class Item>
using PerTransKind = EnumArray<TransKind, Item, 20>;

enum class FractionFormat : char { kDecimal = 'D', kFraction = 'F' };
enum class FormPrintMode : char { kNormal = 'N', kCondensed = 'C' };

enum class LaserTemplate : char {
  kNone = 'N',
  kCustom = 'C',
  kProduct = 'P',
  kService = 'S',
  kStatement = 'T',
};

// How one kind of form is numbered and printed.
struct TagFormOptions {
  FractionFormat fractionFormat{};
  LaserTemplate laserTemplate{};
  FormPrintMode printMode{};
  YesNo spareFlag;
  YesNo suppressBlankAddressLines;
  YesNo printExtendedDescription;
  YesNo assignOwnNumber;
  Stored<int16_t> splitLine;  // how many lines the first pass prints, when printing in passes
  Stored<int16_t> detailLinesPerItem;
};
static_assert(sizeof(TagFormOptions) == 11);

// The document counters and the form options.
struct TagTransInfo {
  static constexpr std::string_view kKey = "0TransInfo";

  Text<16> key{kKey};
  PerTransKind<Stored<uint32_t>> lastNumber;
  PerTransKind<TagFormOptions> forms;
};
static_assert(sizeof(TagTransInfo) == 316);
static_assert(offsetof(TagTransInfo, forms) == 96);

// How many copies of each form are printed: the parts of a laser form.
struct TagTransInfoExt {
  static constexpr std::string_view kKey = "0TransInfoExt";

  Text<16> key{kKey};
  PerTransKind<Stored<int16_t>> copies;
};
static_assert(sizeof(TagTransInfoExt) == 56);
