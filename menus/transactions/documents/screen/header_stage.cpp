#include "menus/transactions/documents/screen/header_stage.h"

#include <fmt/core.h>

#include "base/include/address_block.h"
#include "base/include/interface_accounts.h"
#include "base/include/messages.h"
#include "base/include/screen.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/rules/header_write.h"
#include "menus/transactions/documents/rules/opening.h"
#include "messages/codes.h"
#include "messages/common.h"
#include "messages/documents.h"
#include "messages/parties.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"

using namespace header_fields;

StageEnd DocHeaderStage(EntryWindow& entry) { return HeaderStage(entry).Run(); }

HeaderStage::HeaderStage(EntryWindow& entry) : entry_(entry) {
  BindFields();
  SetHooks();
  SetKeys();
}

StageEnd HeaderStage::Run() {
  switch (ZqFxFormRun(form_)) {
    case Key::kEsc: return StageEnd::kLeft;
    case Key::kF6: return StageEnd::kDropped;
    default: return StageEnd::kOnward;
  }
}

void HeaderStage::BindFields() {
  BindAddress(form_,
              {.name = kName,
               .contact = kContact,
               .address1 = kAddress,
               .address2 = kAddress2,
               .city = kCity,
               .state = kState,
               .zip = kZip,
               .country = kCountry},
              header_.billTo);
  form_.Bind(kUpdatePayables, header_.updatePayables);
  form_.Bind(kTermsDescription, header_.termsDescription);
  form_.Bind(kDiscountDate, header_.discountDate);
  form_.Bind(kDueDate, header_.dueDate);
  form_.Bind(kYourReference, header_.yourReference);
  form_.Bind(kShipVia, header_.shipVia);
  form_.Bind(kOurReference, header_.ourReference);
  form_.Bind(kFob, header_.fob);
  form_.Bind(kSalesperson, header_.salesperson);

  if (state_.typedNumbers && !state_.Is(DocKind::kMerchandiseReceived)) {
    form_.SetAutoFill(kNumber,
                      billing_ ? static_cast<AutoFill*>(&billingNumbers_) : &purchasingNumbers_);
  }
  form_.SetAutoFill(kParty, billing_ ? static_cast<AutoFill*>(&customers_) : &vendors_);
  form_.SetAutoFill(kTaxCode, &taxCodes_);
  form_.SetAutoFill(kTerms, &termsCodes_);
  form_.SetAutoFill(kShipVia, &shippingMethods_);
  form_.SetAutoFill(kSalesperson, &salespeople_);
  if (!state_.typedNumbers) form_.SetPlaceholder(kNumber, "New");
}

void HeaderStage::SetHooks() {
  form_.onStart = [this] { return DocHeaderFormStart(); };
  form_.onEscape = [this] { return DocHdrEscape(); };
  form_.onResize = [this] { entry_.lines.Show(); };
  form_.OnEnter(kDate, [this] {
    if (form_.IsBlank(kDate)) form_.SetDate(kDate, ZqFxDateCurrent());
    return Hook::kContinue;
  });
  form_.OnExit(kNumber, [this] { return DocNumberExit(); });
  for (const int field : {kDate, kDiscountDate, kDueDate}) {
    form_.OnExit(field, [this] { return DocHdrDateExit(); });
  }
  form_.OnExit(kParty, [this] { return DocHdrCodeExit(); });
  form_.OnExit(kShipping, [this] { return DocHdrShipChoiceExit(); });
  form_.OnExit(kTaxCode, [this] { return DocHdrTaxCodeExit(); });
  form_.OnExit(kTerms, [this] { return DocHdrTermsExit(); });
  form_.OnExit(LastField(), [this] { return DocHdrLastFieldExit(); });
  if (state_.Is(DocKind::kSalesReturn)) {
    form_.OnExit(kOurReference, [this] {
      form_.SetText(kOurReference, DocCreditedInvoiceNumber(state_, form_.Text(kOurReference)));
      return Hook::kContinue;
    });
  }
}

void HeaderStage::SetKeys() {
  KeyBar& keys = form_.keys();
  KeyBarSetup(keys, kKeyLookUp | kKeyDelete | kKeyAdd | kCaptionContinue);
  keys.Bind(Key::kF5, [this] { return DocHdrLookup(); });
  keys.Bind(Key::kF6, [this] { return DocHdrDelete(); });
  keys.SetChecksField(Key::kF6, false);
  keys.Bind(Key::kF8, [this] { return DocHdrEditMaster(); });
  keys.Bind(Key::kF10, [this] { return DocHdrAccept(); });
}

Hook HeaderStage::DocHeaderFormStart() {
  ShowDocument();
  if (document_.inProgress) {
    document_.credit = {.limit = true, .pastDue = true};
    form_.Protect(kNumber);
    return form_.GoTo(LastField());
  }
  const bool drawsAtOnce = !entry_.link.custVend.blank() && !state_.typedNumbers;
  if (entry_.link.transaction.blank() && !drawsAtOnce) return Hook::kContinue;

  const Hook taken = DocNumberExit();
  if (taken != Hook::kContinue) return taken;
  return form_.GoTo(kDate);
}

void HeaderStage::DocHdrShow() {
  const bool started = !header_.key.number.blank();
  form_.Show();
  form_.SetText(kNumber, header_.key.number);
  form_.SetText(kSequence, started ? fmt::format("{:03}", *header_.key.sequence) : "");
  form_.SetDate(kDate, header_.date);
  form_.SetText(kStatus, !started ? "" : document_.posted() ? "Posted" : "Not Posted");
  form_.SetText(kParty, header_.party);
  form_.SetText(kShipping, header_.shippingChoice == ShippingChoice::kShipTo    ? "Ship To"
                           : header_.shippingChoice == ShippingChoice::kRemarks ? "Remarks"
                                                                                : "None");
  form_.SetText(kTaxCode, header_.taxes[0].code);
  form_.SetNumber(kTaxRate, WidenFloat(header_.taxes[0].rate));
  if (header_.taxes[0].code.blank()) form_.SetText(kTaxRate, "");
  form_.SetText(kTerms, header_.termsCode);
  entry_.ShowTotals();
}

void HeaderStage::ShowDocument() {
  DocHdrShow();
  entry_.lines.Load();
  entry_.lines.MoveTo(0);
  entry_.lines.Show();
  form_.keys().Enable(Key::kF6, document_.onFile);
}

Hook HeaderStage::DocHdrAccept() {
  if (!state_.Is(DocKind::kRecurringInvoice)) {
    if (const Hook checked = CheckFields(); checked != Hook::kContinue) return checked;
  }
  form_.Collect();
  switch (DocHdrWrite(state_)) {
    case HeaderWrite::kRefused: return Hook::kRefuse;
    case HeaderWrite::kNumberTaken: DocClose(state_); return Hook::kStartOver;
    default: DocHdrShow(); return form_.EndWith(Key::kF10);
  }
}

// F10 may have come from any field, and skipped those after it.
Hook HeaderStage::CheckFields() {
  if (form_.IsBlank(kDate)) form_.SetDate(kDate, ZqFxDateCurrent());
  if (TakeDate() == Hook::kRefuse) return form_.GoTo(kDate);
  if (form_.IsBlank(kParty)) {
    return RefuseAt(form_, kParty, billing_ ? Msg::kCustomerIsBlank : Msg::kVendorIsBlank);
  }
  if (state_.MovesStockAtEntry() && !form_.IsYes(kUpdatePayables) &&
      !*AcctCheckEntryPair(document_.party.purchasingAccount,
                           state_.interface.accounts[InterfaceAccount::kPurchasingSuspense],
                           {&state_.accounts, &state_.interface, false, false, false})) {
    return RefuseAt(form_, kParty, Msg::kNoPurchasesAccount);
  }
  if (form_.IsBlank(kTaxCode)) return RefuseAt(form_, kTaxCode, Msg::kTaxCodeIsBlank);
  if (DocHdrTaxCodeExit() == Hook::kRefuse) return form_.GoTo(kTaxCode);
  if (form_.IsBlank(kTerms)) return RefuseAt(form_, kTerms, Msg::kTermsCodeIsBlank);
  if (DocHdrTermsExit() == Hook::kRefuse) return form_.GoTo(kTerms);
  for (const int field : {kDiscountDate, kDueDate}) {
    if (CheckDate(field) == Hook::kRefuse) return form_.GoTo(field);
  }
  return Hook::kContinue;
}

Hook HeaderStage::DocHdrEscape() {
  if (document_.inProgress) return Refuse(Msg::kFinishEntryFirst);
  return document_.receiving ? Refuse(Msg::kFinishReceiptFirst) : Hook::kEndForm;
}

Hook HeaderStage::DocHdrDelete() {
  return entry_.ConfirmDelete() ? form_.EndWith(Key::kF6) : Hook::kRefuse;
}

int HeaderStage::LastField() const {
  return billing_ && state_.info().isPosted ? kSalesperson : kFob;
}

bool HeaderStage::LeavesBackwards() const { return IsBackwardKey(form_.lastKey()); }
