// The lookups of customers and vendors, and of the codes that they and their documents use.
#include "base/core/lookups/master_list.h"
#include "base/include/open_item_lookups.h"
#include "base/include/records/bill_code.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/message_code.h"
#include "base/include/records/salesperson.h"
#include "base/include/records/shipping_method.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/terms.h"
#include "dictionary/codes.h"
#include "dictionary/cust_vend.h"
#include "messages/lookups.h"

std::optional<TagCustVend> LookupCustomer(std::string_view start, DataFile<TagCustVend>& file,
                                          LookupOptions<TagCustVend> options) {
  using namespace CustVendField;
  FileRows rows(file);
  const auto offerInquiry = [&](TagLookUp& lookup) {
    lookup.keys.Bind(Key::kF3, [&] {
      if (!lookup.empty) CustomerInquiryView(rows.current().code, file);
      return Hook::kContinue;
    });
  };
  const MasterList list{.title = Res::kCustomerList,
                        .type = MasterLookupType::kCustomers,
                        .fields = {kAccountType, kDepartment, kCurrentBalance, kContact},
                        .extraKeys = Lines::kCustomerListKeys,
                        .adapt = offerInquiry};
  return RunMasterList(list, start, file, options, rows);
}

std::optional<TagCustVend> LookupVendor(std::string_view start, DataFile<TagCustVend>& file,
                                        LookupOptions<TagCustVend> options) {
  using namespace CustVendField;
  const MasterList list{.title = Res::kVendorList,
                        .type = MasterLookupType::kVendors,
                        .fields = {kAccountType, kCurrentBalance, kContact}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagCustVend> LookupCustVend(std::string_view start, DataFile<TagCustVend>& file,
                                          LookupOptions<TagCustVend> options) {
  const bool vendors = file.id().number == FileNo::kVendors;
  return (vendors ? LookupVendor : LookupCustomer)(start, file, options);
}

std::optional<TagBillCode> LookupBillPurchCode(std::string_view start, DataFile<TagBillCode>& file,
                                               LookupOptions<TagBillCode> options) {
  using namespace BillCodeField;
  const bool billing = file.id().number == FileNo::kBillingCodes;
  const MasterList list{
      .title = billing ? Res::kBillingCodeList : Res::kPurchasingCodeList,
      .type = billing ? MasterLookupType::kBillingCodes : MasterLookupType::kPurchasingCodes,
      .fields = {kAccount, kAmount, kTaxable, kDiscountable},
      .keys = kKeyDelete | kKeySwitchSort | kAddEditKeys};
  return RunMasterList(list, start, file, options);
}

std::optional<TagMessageCode> LookupMessage(std::string_view start, DataFile<TagMessageCode>& file,
                                            LookupOptions<TagMessageCode> options) {
  using namespace MessageCodeField;
  const MasterList list{.title = Res::kMessageCodeList,
                        .type = MasterLookupType::kMessageCodes,
                        .fields = {kIsDefault}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagSalesperson> LookupSalesperson(std::string_view start,
                                                DataFile<TagSalesperson>& file,
                                                LookupOptions<TagSalesperson> options) {
  using namespace SalespersonField;
  const MasterList list{.title = Res::kSalespersonList,
                        .type = MasterLookupType::kSalespeople,
                        .fields = {kEmployeeNumber}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagTaxTable> LookupTaxTable(std::string_view start, DataFile<TagTaxTable>& file,
                                          LookupOptions<TagTaxTable> options) {
  using namespace TaxTableField;
  const MasterList list{.title = Res::kTaxTableList,
                        .type = MasterLookupType::kTaxTables,
                        .fields = {kSalesRate, kPurchaseRate}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagTerms> LookupTerms(std::string_view start, DataFile<TagTerms>& file,
                                    LookupOptions<TagTerms> options) {
  using namespace TermsField;
  const MasterList list{
      .title = Res::kTermsList,
      .type = MasterLookupType::kTerms,
      .fields = {kType, kNextMonth, kDiscountPercent, kDiscountDays, kDueDays, kClosingDay}};
  return RunMasterList(list, start, file, options);
}

std::optional<TagShippingMethod> LookupShipVia(std::string_view start,
                                               DataFile<TagShippingMethod>& file,
                                               LookupOptions<TagShippingMethod> options) {
  using namespace ShippingMethodField;
  const MasterList list{
      .title = Res::kShippingMethodList,
      .type = MasterLookupType::kShippingMethods,
      .fields = {kSenderAccount, kPhone},
      .adapt = [](TagLookUp& lookup) { lookup.keys.Enable(Key::kShiftF9, false); }};
  return RunMasterList(list, start, file, options);
}
