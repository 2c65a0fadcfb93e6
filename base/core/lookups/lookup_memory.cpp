#include "base/include/lookup_memory.h"

#include <map>

#include "dictionary/cash.h"
#include "dictionary/codes.h"
#include "dictionary/cust_vend.h"
#include "dictionary/documents.h"
#include "dictionary/ledger.h"
#include "keys/open_invoices.h"
#include "platform/values/strings.h"

namespace {

// Nearly every table begins with these two.
constexpr int kCodeField = 1;
constexpr int kDescriptionField = 2;

template <class Type>
std::string& Remembered(Type type) {
  static std::map<Type, std::string> memory;
  return memory[type];
}

int SecondField(MasterLookupType type) {
  switch (type) {
    case MasterLookupType::kAccounts: return AccountField::kName;
    case MasterLookupType::kCustomers:
    case MasterLookupType::kVendors: return CustVendField::kName;
    case MasterLookupType::kMessageCodes: return MessageCodeField::kFirstLine;
    default: return kDescriptionField;
  }
}

LookupDefaults Opening(TranLookupType type) {
  switch (type) {
    case TranLookupType::kReceivables:
    case TranLookupType::kPayables:
    case TranLookupType::kAssemblyHistory: return {kCodeField, kDescriptionField};
    case TranLookupType::kCash: return {CashTranHdrField::kNumber, CashTranHdrField::kPayeeCode};
    case TranLookupType::kDocumentLines: return {DocLineField::kNumber, DocLineField::kParty};
    case TranLookupType::kOpenItems:
      return {kCodeField, kDescriptionField, OpenInvoiceHdrKey::kCodeNetBalance};
    default: return {DocHdrField::kNumber, DocHdrField::kParty};
  }
}

}  // namespace

std::string LookupDefaults::Start(std::string_view typed) const {
  return ZqFxStrIsBlank(typed) ? remembered : std::string(typed);
}

LookupDefaults LookupMasterDefaults(MasterLookupType type) {
  return {
      .firstField = kCodeField, .secondField = SecondField(type), .remembered = Remembered(type)};
}

LookupDefaults LookupTranDefaults(TranLookupType type) {
  LookupDefaults defaults = Opening(type);
  defaults.remembered = Remembered(type);
  return defaults;
}

void LookupRemember(MasterLookupType type, std::string_view code) { Remembered(type) = code; }
void LookupRemember(TranLookupType type, std::string_view number) { Remembered(type) = number; }
