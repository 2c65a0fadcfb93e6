// The screens that only the customer and vendor screen opens.
#pragma once

#include <string_view>

#include "base/include/parties.h"

class Fields;

// The yearly figures of a record that is on file.
void EditCVHist(PartyKind kind, std::string_view code);
// A vendor's 1099 payments by year. False when it was left by Esc.
bool EditVendor1099(std::string_view vendor);
void EditDialer(const TagCustVend& party);

// Fields that several of the screens have.
void BindAccountType(Fields& fields, int field, TagCustVend& record);
void BindPriceGroup(Fields& fields, int field, TagCustVend& record);
