// The file and the two columns of each kind of code.
#include "base/include/auto_lookup.h"
#include "dictionary/codes.h"
#include "dictionary/cust_vend.h"
#include "dictionary/documents.h"
#include "dictionary/inventory.h"
#include "dictionary/ledger.h"
#include "keys/documents.h"
#include "keys/ledger.h"

AutoLookupAccount::AutoLookupAccount() : AutoLookupAccount(nullptr) {}
AutoLookupAccount::AutoLookupAccount(RawFile& file) : AutoLookupAccount(&file) {}
AutoLookupAccount::AutoLookupAccount(RawFile* file)
    : AutoLookup(file, FileNo::kAccounts, AccountField::kNumber, AccountField::kName) {}

AutoLookupCustomer::AutoLookupCustomer() : AutoLookupCustomer(nullptr) {}
AutoLookupCustomer::AutoLookupCustomer(RawFile& file) : AutoLookupCustomer(&file) {}
AutoLookupCustomer::AutoLookupCustomer(RawFile* file)
    : AutoLookup(file, FileNo::kCustomers, CustVendField::kCode, CustVendField::kName) {}

AutoLookupVendor::AutoLookupVendor() : AutoLookupVendor(nullptr) {}
AutoLookupVendor::AutoLookupVendor(RawFile& file) : AutoLookupVendor(&file) {}
AutoLookupVendor::AutoLookupVendor(RawFile* file)
    : AutoLookup(file, FileNo::kVendors, CustVendField::kCode, CustVendField::kName) {}

AutoLookupSalesperson::AutoLookupSalesperson() : AutoLookupSalesperson(nullptr) {}
AutoLookupSalesperson::AutoLookupSalesperson(RawFile& file) : AutoLookupSalesperson(&file) {}
AutoLookupSalesperson::AutoLookupSalesperson(RawFile* file)
    : AutoLookup(file, FileNo::kSalespeople, SalespersonField::kCode, SalespersonField::kName) {}

AutoLookupProduct::AutoLookupProduct() : AutoLookupProduct(nullptr) {}
AutoLookupProduct::AutoLookupProduct(RawFile& file) : AutoLookupProduct(&file) {}
AutoLookupProduct::AutoLookupProduct(RawFile* file)
    : AutoLookup(file, FileNo::kProducts, ProductField::kCode, ProductField::kDescription) {}

AutoLookupService::AutoLookupService() : AutoLookupService(nullptr) {}
AutoLookupService::AutoLookupService(RawFile& file) : AutoLookupService(&file) {}
AutoLookupService::AutoLookupService(RawFile* file)
    : AutoLookup(file, FileNo::kServices, ServiceField::kCode, ServiceField::kDescription) {}

AutoLookupPurchasingCode::AutoLookupPurchasingCode() : AutoLookupPurchasingCode(nullptr) {}
AutoLookupPurchasingCode::AutoLookupPurchasingCode(RawFile& file)
    : AutoLookupPurchasingCode(&file) {}
AutoLookupPurchasingCode::AutoLookupPurchasingCode(RawFile* file)
    : AutoLookup(file, FileNo::kPurchasingCodes, BillCodeField::kCode,
                 BillCodeField::kDescription) {}

AutoLookupBillingCode::AutoLookupBillingCode() : AutoLookupBillingCode(nullptr) {}
AutoLookupBillingCode::AutoLookupBillingCode(RawFile& file) : AutoLookupBillingCode(&file) {}
AutoLookupBillingCode::AutoLookupBillingCode(RawFile* file)
    : AutoLookup(file, FileNo::kBillingCodes, BillCodeField::kCode, BillCodeField::kDescription) {}

AutoLookupJournalCode::AutoLookupJournalCode() : AutoLookupJournalCode(nullptr) {}
AutoLookupJournalCode::AutoLookupJournalCode(RawFile& file) : AutoLookupJournalCode(&file) {}
AutoLookupJournalCode::AutoLookupJournalCode(RawFile* file)
    : AutoLookup(file, FileNo::kJournals, JournalCodeField::kCode, kNoField) {}

AutoLookupMessage::AutoLookupMessage() : AutoLookupMessage(nullptr) {}
AutoLookupMessage::AutoLookupMessage(RawFile& file) : AutoLookupMessage(&file) {}
AutoLookupMessage::AutoLookupMessage(RawFile* file)
    : AutoLookup(file, FileNo::kMessageCodes, MessageCodeField::kCode,
                 MessageCodeField::kFirstLine) {}

AutoLookupPriceBreak::AutoLookupPriceBreak() : AutoLookupPriceBreak(nullptr) {}
AutoLookupPriceBreak::AutoLookupPriceBreak(RawFile& file) : AutoLookupPriceBreak(&file) {}
AutoLookupPriceBreak::AutoLookupPriceBreak(RawFile* file)
    : AutoLookup(file, FileNo::kPriceBreaks, PriceBreakField::kCode,
                 PriceBreakField::kDescription) {}

AutoLookupShipping::AutoLookupShipping() : AutoLookupShipping(nullptr) {}
AutoLookupShipping::AutoLookupShipping(RawFile& file) : AutoLookupShipping(&file) {}
AutoLookupShipping::AutoLookupShipping(RawFile* file)
    : AutoLookup(file, FileNo::kShippingMethods, ShippingMethodField::kCode,
                 ShippingMethodField::kDescription) {}

AutoLookupTax::AutoLookupTax() : AutoLookupTax(nullptr) {}
AutoLookupTax::AutoLookupTax(RawFile& file) : AutoLookupTax(&file) {}
AutoLookupTax::AutoLookupTax(RawFile* file)
    : AutoLookup(file, FileNo::kTaxCodes, TaxTableField::kCode, TaxTableField::kDescription) {}

AutoLookupTerms::AutoLookupTerms() : AutoLookupTerms(nullptr) {}
AutoLookupTerms::AutoLookupTerms(RawFile& file) : AutoLookupTerms(&file) {}
AutoLookupTerms::AutoLookupTerms(RawFile* file)
    : AutoLookup(file, FileNo::kTerms, TermsField::kCode, TermsField::kDescription) {}

AutoLookupWeightUnit::AutoLookupWeightUnit() : AutoLookupWeightUnit(nullptr) {}
AutoLookupWeightUnit::AutoLookupWeightUnit(RawFile& file) : AutoLookupWeightUnit(&file) {}
AutoLookupWeightUnit::AutoLookupWeightUnit(RawFile* file)
    : AutoLookup(file, FileNo::kWeightUnits, WeightUnitField::kCode,
                 WeightUnitField::kDescription) {}

AutoLookupBankAcct::AutoLookupBankAcct() : AutoLookupBankAcct(nullptr) {}
AutoLookupBankAcct::AutoLookupBankAcct(RawFile& file) : AutoLookupBankAcct(&file) {}
AutoLookupBankAcct::AutoLookupBankAcct(RawFile* file)
    : AutoFilterLookup(file, FileNo::kAccounts, AccountField::kNumber, AccountField::kName,
                       AccountKey::kBank, 'Y') {}

AutoLookupPurchase::AutoLookupPurchase(char kind) : AutoLookupPurchase(kind, nullptr) {}
AutoLookupPurchase::AutoLookupPurchase(char kind, RawFile& file)
    : AutoLookupPurchase(kind, &file) {}
AutoLookupPurchase::AutoLookupPurchase(char kind, RawFile* file)
    : AutoFilterLookup(file, FileNo::kPurchaseOrderHeaders, DocHdrField::kNumber, kNoField,
                       DocHdrKey::kDocument, kind) {}

AutoLookupInvoice::AutoLookupInvoice(char kind) : AutoLookupInvoice(kind, nullptr) {}
AutoLookupInvoice::AutoLookupInvoice(char kind, RawFile& file) : AutoLookupInvoice(kind, &file) {}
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
