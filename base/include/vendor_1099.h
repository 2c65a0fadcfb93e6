// What each 1099 vendor was paid, by calendar year. A file that is not given is opened for the
// call. Failures are shown in the error box.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/records/vendor_1099.h"
#include "platform/recmgr/record_file.h"

struct TagCashTranHdr;
struct TagCustVend;

// Counts nothing but a payment to a 1099 vendor. Without `vendor` the payee is read; one that is
// not on file gives kKeyNotFound without the error box.
Status VendAdd1099Payment(const TagCashTranHdr& payment);
Status VendAdd1099Payment(const TagCashTranHdr& payment, const TagCustVend& vendor);
Status VendAdd1099Amount(std::string_view vendor, int year, double amount);
// Whether the payment counts for the vendor's 1099, by the vendor's box as it stands.
bool VendCounts1099(const TagCashTranHdr& payment, const TagCustVend& vendor);
// A blank vendor means all vendors, and no year all years. True when it ran to the end.
bool VendPurge1099(std::string_view vendor, std::optional<int> year);
