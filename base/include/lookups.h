// The "Search:" lists of master records, which F5 opens on a code field.
//
//   const auto terms = LookupTerms(form_.Text(kTerms), terms_, {.addEdit = EditTermsCode});
//   keys.Bind(Key::kF5, [this] { return LookupIntoField(form_, LookupTerms, terms_); });
//
// Each gives the record chosen, or nothing for Esc. It opens at `start`, or when that is blank at
// the code chosen last time. The file must be open; it keeps its key, and its current record is
// then the one chosen, or after Esc the one it was on.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/include/data_file.h"
#include "base/include/edit_caller.h"
#include "platform/framework/hook.h"

class Form;
struct TagAccount;
struct TagBillCode;
struct TagCustVend;
struct TagFinFormatHeader;
struct TagFixedAsset;
struct TagJournalCode;
struct TagMasterItem;
struct TagMessageCode;
struct TagPriceBreak;
struct TagProduct;
struct TagSalesperson;
struct TagSerialNumber;
struct TagService;
struct TagShippingMethod;
struct TagTaxTable;
struct TagTerms;
struct TagUserRecord;
struct TagWarehouse;
struct TagWeightUnit;

template <class Record>
struct LookupOptions {
  EditScreen<Record> addEdit = nullptr;  // for F8 and F9
  // The file of products, master items or users stays on its record even after a choice.
  bool keepPosition = false;
};

template <class Record>
using MasterLookup = std::optional<Record>(std::string_view start, DataFile<Record>& file,
                                           LookupOptions<Record> options);

std::optional<TagAccount> LookupAccount(std::string_view start, DataFile<TagAccount>& file,
                                        LookupOptions<TagAccount> options = {});
std::optional<TagAccount> LookupBankAccount(std::string_view start, DataFile<TagAccount>& file,
                                            LookupOptions<TagAccount> options = {});
std::optional<TagCustVend> LookupCustomer(std::string_view start, DataFile<TagCustVend>& file,
                                          LookupOptions<TagCustVend> options = {});
std::optional<TagCustVend> LookupVendor(std::string_view start, DataFile<TagCustVend>& file,
                                        LookupOptions<TagCustVend> options = {});
// Customers or vendors, as the file is.
std::optional<TagCustVend> LookupCustVend(std::string_view start, DataFile<TagCustVend>& file,
                                          LookupOptions<TagCustVend> options = {});
// Billing or purchasing codes, as the file is.
std::optional<TagBillCode> LookupBillPurchCode(std::string_view start, DataFile<TagBillCode>& file,
                                               LookupOptions<TagBillCode> options = {});
std::optional<TagFixedAsset> LookupFixedAsset(std::string_view start, DataFile<TagFixedAsset>& file,
                                              LookupOptions<TagFixedAsset> options = {});
std::optional<TagMessageCode> LookupMessage(std::string_view start, DataFile<TagMessageCode>& file,
                                            LookupOptions<TagMessageCode> options = {});
std::optional<TagPriceBreak> LookupPriceBreak(std::string_view start, DataFile<TagPriceBreak>& file,
                                              LookupOptions<TagPriceBreak> options = {});
std::optional<TagProduct> LookupProduct(std::string_view start, DataFile<TagProduct>& file,
                                        LookupOptions<TagProduct> options = {});
std::optional<TagMasterItem> LookupMasterItem(std::string_view start, DataFile<TagMasterItem>& file,
                                              LookupOptions<TagMasterItem> options = {});
std::optional<TagSalesperson> LookupSalesperson(std::string_view start,
                                                DataFile<TagSalesperson>& file,
                                                LookupOptions<TagSalesperson> options = {});
std::optional<TagService> LookupService(std::string_view start, DataFile<TagService>& file,
                                        LookupOptions<TagService> options = {});
std::optional<TagTaxTable> LookupTaxTable(std::string_view start, DataFile<TagTaxTable>& file,
                                          LookupOptions<TagTaxTable> options = {});
std::optional<TagTerms> LookupTerms(std::string_view start, DataFile<TagTerms>& file,
                                    LookupOptions<TagTerms> options = {});
std::optional<TagShippingMethod> LookupShipVia(std::string_view start,
                                               DataFile<TagShippingMethod>& file,
                                               LookupOptions<TagShippingMethod> options = {});
std::optional<TagWarehouse> LookupWarehouse(std::string_view start, DataFile<TagWarehouse>& file,
                                            LookupOptions<TagWarehouse> options = {});
std::optional<TagWeightUnit> FlyWUCodes(std::string_view start, DataFile<TagWeightUnit>& file,
                                        LookupOptions<TagWeightUnit> options = {});
std::optional<TagJournalCode> LookupJournalCode(std::string_view start,
                                                DataFile<TagJournalCode>& file,
                                                LookupOptions<TagJournalCode> options = {});
std::optional<TagFinFormatHeader> LookupReportFormat(
    std::string_view start, DataFile<TagFinFormatHeader>& file,
    LookupOptions<TagFinFormatHeader> options = {});
std::optional<TagUserRecord> LookupUser(std::string_view start, DataFile<TagUserRecord>& file,
                                        LookupOptions<TagUserRecord> options = {});

enum class SerialFilter : char { kAll = 'L', kAvailable = 'Y', kUnavailable = 'N' };
// `start` is an item's code.
std::optional<TagSerialNumber> LookupSerialNumber(std::string_view start,
                                                  DataFile<TagSerialNumber>& file,
                                                  SerialFilter filter,
                                                  LookupOptions<TagSerialNumber> options = {});

// The master items, and for the one picked the products that were generated from it.
std::optional<TagProduct> LookupMasterItemProduct(std::string_view start,
                                                  DataFile<TagMasterItem>& items,
                                                  DataFile<TagProduct>& products,
                                                  LookupOptions<TagMasterItem> options = {});

// The department of the sales account that the user picks. Nothing for Esc, and for an account
// that is refused, which has been said.
std::optional<std::string> LookupDeptAccount(std::string_view department,
                                             DataFile<TagAccount>& accounts,
                                             EditScreen<TagAccount> addEdit = nullptr);

// The code that a master record begins with.
std::string LookupCodeOf(ConstBytes record);
// Of the field under the cursor, in the form or in its lines.
std::string CursorFieldText(Form& form);
Hook SetCursorField(Form& form, std::string_view text);  // gives Hook::kValueSet

// The usual F5: looks up from the field under the cursor, and puts the chosen code there.
template <class Record>
Hook LookupIntoField(Form& form, std::type_identity_t<MasterLookup<Record>>* lookup,
                     DataFile<Record>& file, LookupOptions<Record> options = {}) {
  const auto chosen = lookup(CursorFieldText(form), file, options);
  return chosen ? SetCursorField(form, LookupCodeOf(BytesOf(*chosen))) : Hook::kRefuse;
}
Hook LookupDeptIntoField(Form& form, DataFile<TagAccount>& accounts,
                         EditScreen<TagAccount> addEdit = nullptr);
