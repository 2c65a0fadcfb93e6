// The file and the two columns of each kind of code.
#include "base/include/auto_lookup.h"
#include "dictionary/codes.h"
#include "dictionary/cust_vend.h"
#include "dictionary/documents.h"
#include "dictionary/inventory.h"
#include "dictionary/ledger.h"
#include "keys/documents.h"
#include "keys/ledger.h"

AutoLookupAccount::AutoLookupAccount(RawFile* file)
    : AutoLookup(file, FileNo::kAccounts, AccountField::kNumber, AccountField::kName) {}

AutoLookupCustomer::AutoLookupCustomer(RawFile* file)
    : AutoLookup(file, FileNo::kCustomers, CustVendField::kCode, CustVendField::kName) {}

AutoLookupVendor::AutoLookupVendor(RawFile* file)
    : AutoLookup(file, FileNo::kVendors, CustVendField::kCode, CustVendField::kName) {}

AutoLookupSalesperson::AutoLookupSalesperson(RawFile* file)
    : AutoLookup(file, FileNo::kSalespeople, SalespersonField::kCode, SalespersonField::kName) {}

AutoLookupProduct::AutoLookupProduct(RawFile* file)
    : AutoLookup(file, FileNo::kProducts, ProductField::kCode, ProductField::kDescription) {}

AutoLookupService::AutoLookupService(RawFile* file)
    : AutoLookup(file, FileNo::kServices, ServiceField::kCode, ServiceField::kDescription) {}

AutoLookupPurchasingCode::AutoLookupPurchasingCode(RawFile* file)
    : AutoLookup(file, FileNo::kPurchasingCodes, BillCodeField::kCode,
                 BillCodeField::kDescription) {}

AutoLookupBillingCode::AutoLookupBillingCode(RawFile* file)
    : AutoLookup(file, FileNo::kBillingCodes, BillCodeField::kCode, BillCodeField::kDescription) {}

AutoLookupJournalCode::AutoLookupJournalCode(RawFile* file)
    : AutoLookup(file, FileNo::kJournals, JournalCodeField::kCode, kNoField) {}

AutoLookupMessage::AutoLookupMessage(RawFile* file)
    : AutoLookup(file, FileNo::kMessageCodes, MessageCodeField::kCode,
                 MessageCodeField::kFirstLine) {}

AutoLookupPriceBreak::AutoLookupPriceBreak(RawFile* file)
    : AutoLookup(file, FileNo::kPriceBreaks, PriceBreakField::kCode,
                 PriceBreakField::kDescription) {}

AutoLookupShipping::AutoLookupShipping(RawFile* file)
    : AutoLookup(file, FileNo::kShippingMethods, ShippingMethodField::kCode,
                 ShippingMethodField::kDescription) {}

AutoLookupTax::AutoLookupTax(RawFile* file)
    : AutoLookup(file, FileNo::kTaxCodes, TaxTableField::kCode, TaxTableField::kDescription) {}

AutoLookupTerms::AutoLookupTerms(RawFile* file)
    : AutoLookup(file, FileNo::kTerms, TermsField::kCode, TermsField::kDescription) {}

AutoLookupWeightUnit::AutoLookupWeightUnit(RawFile* file)
    : AutoLookup(file, FileNo::kWeightUnits, WeightUnitField::kCode,
                 WeightUnitField::kDescription) {}

AutoLookupBankAcct::AutoLookupBankAcct(RawFile* file)
    : AutoFilterLookup(file, FileNo::kAccounts, AccountField::kNumber, AccountField::kName,
                       AccountKey::kBank, 'Y') {}

AutoLookupPurchase::AutoLookupPurchase(char kind, RawFile* file)
    : AutoFilterLookup(file, FileNo::kPurchaseOrderHeaders, DocHdrField::kNumber, kNoField,
                       DocHdrKey::kDocument, kind) {}

AutoLookupInvoice::AutoLookupInvoice(char kind, RawFile* file)
    : AutoFilterLookup(file, FileNo::kBillingHeaders, DocHdrField::kNumber, kNoField,
                       DocHdrKey::kDocument, kind) {}

AutoLookupPurchaseItem::AutoLookupPurchaseItem()
    : AutoLookupItem(std::make_unique<AutoLookupProduct>(),
                     std::make_unique<AutoLookupPurchasingCode>()) {}

AutoLookupBillingItem::AutoLookupBillingItem(bool services)
    : AutoLookupItem(services ? std::unique_ptr<AutoLookup>(std::make_unique<AutoLookupService>())
                              : std::make_unique<AutoLookupProduct>(),
                     std::make_unique<AutoLookupBillingCode>()) {}
