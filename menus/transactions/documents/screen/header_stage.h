// The header's form. Its number decides which document is open; the code fields are checked and
// taken as they are left, and the free texts when the header is accepted.
#pragma once

#include "base/include/auto_lookup.h"
#include "menus/transactions/documents/screen/stages.h"
#include "platform/framework/form.h"

class HeaderStage {
 public:
  explicit HeaderStage(EntryWindow& entry);
  StageEnd Run();

 private:
  // A kind's layout leaves out those that it has no use for.
  enum Field : int {
    kNumber = 1,
    kSequence,
    kDate,
    kStatus,
    kParty,
    kName,
    kContact,
    kAddress1,
    kAddress2,
    kCity,
    kState,
    kZip,
    kCountry,
    kShipping,
    kUpdatePayables,
    kTaxCode,
    kTaxRate,
    kTerms,
    kTermsDescription,
    kDiscountDate,
    kDueDate,
    kYourReference,
    kShipVia,
    kOurReference,
    kFob,
    kSalesperson,
  };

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
  AutoLookupInvoice billingNumbers_{static_cast<char>(state_.info().docClass), &state_.headers};
  AutoLookupPurchase purchasingNumbers_{static_cast<char>(state_.info().docClass), &state_.headers};
  AutoLookupCustomer customers_{&state_.parties};
  AutoLookupVendor vendors_{&state_.parties};
  AutoLookupTax taxCodes_{&state_.taxCodes};
  AutoLookupTerms termsCodes_{&state_.termsCodes};
  AutoLookupShipping shippingMethods_;
  AutoLookupSalesperson salespeople_{&state_.salespeople};
};
