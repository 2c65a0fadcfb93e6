// The screens of customers and vendors, and of their further addresses.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/edit_caller.h"

struct TagAltAddress;
struct TagCustVend;

EditResult EditCustomer(EditCaller<TagCustVend>* caller);
EditResult EditVendor(EditCaller<TagCustVend>* caller);

struct AltAddressOptions {
  bool ownerOnly = true;  // or else the addresses of all owners, from this one on
  bool mayDelete = true;
  bool mayEdit = true;  // and add
};

// The addresses of a customer, a vendor or the company, as the file is. Nothing for Esc.
std::optional<TagAltAddress> LookupAltAddress(std::string_view owner, DataFile<TagAltAddress>& file,
                                              AltAddressOptions options = {});
