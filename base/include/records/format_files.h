#pragma once

#include "base/include/records/enum_array.h"
#include "platform/values/text.h"

enum class FormatSlot {
  kPackingList,
  kPurchaseOrder,
  kMerchandiseReceived,
  kPurchaseReturn,
  kInvoice,
  kSalesReturn,
  kStatement,
  kStatementBalance,
  kDocumentProductLabel,
  kShippingLabel,
  kProductLabel,
  kCustomerLetter,
  kVendorLetter,
  kCustVendLabel,
  kCheckList,
  kBillOfMaterials,
};

// The layout file of each form, letter and label, named without its extension.
struct TagFormatFiles {
  static constexpr std::string_view kKey = "0Format";

  Text<16> key{kKey};
  EnumArray<FormatSlot, Text<16>, 16> names;
};
static_assert(sizeof(TagFormatFiles) == 272);
