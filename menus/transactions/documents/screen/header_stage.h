// The header's form. Its number decides which document is open; the code fields are checked and
// taken as they are left, and the free texts when the header is accepted.
#pragma once

#include "base/include/auto_lookup.h"
#include "layouts/DocCustomer.h"
#include "layouts/DocDateAndStatus.h"
#include "layouts/DocReferences.h"
#include "layouts/DocShipping.h"
#include "layouts/DocTerms.h"
#include "layouts/DocVendor.h"
#include "layouts/RSBIEntry.h"
#include "layouts/RSBIRecurring.h"
#include "layouts/RSMREntry.h"
#include "layouts/RSPOEntry.h"
#include "layouts/RSPREntry.h"
#include "layouts/RSSREntry.h"
#include "layouts/RSServBIEntry.h"
#include "menus/transactions/documents/screen/stages.h"
#include "platform/framework/form.h"

// The fields of the header, which every kind's layout has from the same parts. A kind leaves out
// those that it has no use for.
namespace header_fields {
using namespace layouts::DocCustomer;  // the party and its address; a vendor's are the same
using namespace layouts::DocDateAndStatus;
using namespace layouts::DocReferences;
using namespace layouts::DocShipping;
using namespace layouts::DocTerms;
inline constexpr int kNumber = layouts::RSBIEntry::kNumber;
inline constexpr int kSequence = layouts::RSMREntry::kSequence;
inline constexpr int kUpdatePayables = layouts::RSMREntry::kUpdatePayables;
inline constexpr int kSalesperson = layouts::RSBIEntry::kSalesperson;

static_assert(layouts::DocVendor::kParty == kParty && layouts::DocVendor::kName == kName);
static_assert(layouts::RSPREntry::kUpdatePayables == kUpdatePayables);
static_assert(layouts::RSSREntry::kSalesperson == kSalesperson &&
              layouts::RSServBIEntry::kSalesperson == kSalesperson);
static_assert(layouts::RSPOEntry::kNumber == kNumber && layouts::RSMREntry::kNumber == kNumber &&
              layouts::RSPREntry::kNumber == kNumber && layouts::RSSREntry::kNumber == kNumber &&
              layouts::RSServBIEntry::kNumber == kNumber &&
              layouts::RSBIRecurring::kNumber == kNumber);
}  // namespace header_fields

class HeaderStage {
 public:
  explicit HeaderStage(EntryWindow& entry);
  StageEnd Run();

 private:
  // The form (header_stage.cpp).
  void BindFields();
  void SetHooks();
  void SetKeys();
  Hook DocHeaderFormStart();
  void DocHdrShow();
  void ShowDocument();
  Hook DocHdrAccept();
  Hook CheckFields();
  Hook DocHdrEscape();
  Hook DocHdrDelete();
  int LastField() const;
  bool LeavesBackwards() const;

  // The number (header_number.cpp).
  Hook DocNumberExit();
  Hook TakeNumber(std::string_view number, int32_t sequence, bool mayBeNew);
  Hook TakeReceiptNumber(const TagDocKey& key, bool mayBeNew);
  Hook Open(const TagDocKey& key, bool mayBeNew);
  Hook StartNew(std::string_view number);
  Hook ShowOpened();
  Hook RefuseNumber();
  Hook LookUpDocument();

  // The other fields (header_fields.cpp).
  Hook DocHdrDateExit();
  Hook TakeDate();
  Hook CheckDate(int field);
  Hook DocHdrCodeExit();
  bool TakeParty(std::string_view code);
  Hook GoPastAddress();
  Hook DocHdrShipChoiceExit();
  ShippingChoice ShownChoice() const;
  Hook DocHdrTaxCodeExit();
  Hook DocHdrTermsExit();
  Hook DocHdrLastFieldExit();
  Hook RefuseBlank();
  Hook DocHdrLookup();
  Hook DocHdrEditMaster();
  Hook TakeCode(Hook filled);

  EntryWindow& entry_;
  TagDocEntryState& state_ = entry_.state;
  OpenDocument& document_ = state_.document;
  TagDocHdr& header_ = document_.header;
  Form form_{entry_.window};

  const bool billing_ = IsBilling(state_.kind);
  AutoLookupInvoice billingNumbers_{static_cast<char>(state_.info().docClass), state_.headers};
  AutoLookupPurchase purchasingNumbers_{static_cast<char>(state_.info().docClass), state_.headers};
  AutoLookupCustomer customers_{state_.parties};
  AutoLookupVendor vendors_{state_.parties};
  AutoLookupTax taxCodes_{state_.taxCodes};
  AutoLookupTerms termsCodes_{state_.termsCodes};
  AutoLookupShipping shippingMethods_;
  AutoLookupSalesperson salespeople_{state_.salespeople};
};
