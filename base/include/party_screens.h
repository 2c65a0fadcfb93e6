// The screens of customers and vendors, and of their further addresses.
#pragma once

#include <optional>
#include <string_view>

#include "base/include/data_file.h"
#include "base/include/edit_caller.h"
#include "base/include/parties.h"

struct TagAltAddress;
struct TagCustVend;

EditResult EditCustomer();
EditResult EditCustomer(EditCaller<TagCustVend>& caller);
EditResult EditVendor();
EditResult EditVendor(EditCaller<TagCustVend>& caller);
// Without arguments, the screen as the menu opens it; with cdno='ACME', on that one record.
void EditCustVendFromArgs(std::string_view arguments, PartyKind kind);
// What a new customer or vendor starts from.
void EditCVDefaults(PartyKind kind);
// Takes the invoices that are open from before the books began, and posts their total against the
// difference account. The record must be on file; it is locked meanwhile.
void EditCVBal(PartyKind kind, std::string_view code);

struct AltAddressOptions {
  bool ownerOnly = true;  // or else the addresses of all owners, from this one on
  bool mayDelete = true;
  bool mayEdit = true;  // and add
};

// The addresses of a customer, a vendor or the company, as the file is. Nothing for Esc.
std::optional<TagAltAddress> LookupAltAddress(std::string_view owner, DataFile<TagAltAddress>& file,
                                              AltAddressOptions options = {});
