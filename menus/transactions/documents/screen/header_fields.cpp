// The header's dates and codes, with their lists and their master screens.
#include "base/include/code_screens.h"
#include "base/include/entry_messages.h"
#include "base/include/lookups.h"
#include "base/include/messages.h"
#include "base/include/open_item_lookups.h"
#include "base/include/party_screens.h"
#include "base/include/records/shipping_method.h"
#include "base/include/salesperson_totals.h"
#include "menus/transactions/documents/rules/header_rules.h"
#include "menus/transactions/documents/screen/header_stage.h"
#include "menus/transactions/documents/screen/pop_ups.h"
#include "messages/common.h"
#include "platform/framework/clicks.h"
#include "platform/values/calendar.h"

using namespace header_fields;

namespace {

EditScreen<TagCustVend> PartyScreenOf(DocKind kind) {
  if (IsBilling(kind)) return EditCustomer;
  return EditVendor;
}

template <class Record>
Hook AddIntoField(Form& form, EditScreen<Record> screen, const Record& start = {}) {
  EditCaller<Record> caller{EditAction::kAdd, start};
  if (screen(caller) != EditResult::kSaved) return Hook::kRefuse;
  return SetCursorField(form, caller.record.code);
}

Hook LookUpShipVia(Form& form) {
  DataFile<TagShippingMethod> methods{FileNo::kShippingMethods};
  if (!Succeeded(methods.Open())) return Hook::kRefuse;
  return LookupIntoField(form, LookupShipVia, methods, {.addEdit = EditShipVia});
}

}  // namespace

Hook HeaderStage::DocHdrDateExit() {
  if (LeavesBackwards()) return Hook::kContinue;
  if (form_.field() != kDate) return CheckDate(form_.field());

  const Hook taken = TakeDate();
  const bool partyIsGiven = form_.IsProtected(kParty) && form_.lastKey() == Key::kEnter;
  return taken == Hook::kContinue && partyIsGiven ? GoPastAddress() : taken;
}

Hook HeaderStage::TakeDate() {
  if (CheckDate(kDate) == Hook::kRefuse) return Hook::kRefuse;
  const Date date = form_.DateOf(kDate);
  const bool changed = date != header_.date;
  if (!DocHdrSetDate(state_, date)) return Hook::kRefuse;
  if (changed) {
    form_.SetDate(kDiscountDate, header_.discountDate);
    form_.SetDate(kDueDate, header_.dueDate);
  }
  return Hook::kContinue;
}

Hook HeaderStage::CheckDate(int field) {
  return ZqFxDateIsValid(form_.DateOf(field)) ? Hook::kContinue : Refuse(Msg::kDateIsInvalid);
}

Hook HeaderStage::DocHdrCodeExit() {
  const std::string code = form_.Text(kParty);
  if (code.empty()) {
    if (!state_.Is(DocKind::kRecurringInvoice)) return RefuseBlank();
    // The pattern for a whole billing group.
    header_.party = "";
    document_.party = {};
  } else if (header_.party == code) {
    return Hook::kContinue;
  } else if (!TakeParty(code)) {
    return Hook::kRefuse;
  }
  const bool typesOn =
      IsForwardKey(form_.lastKey()) && CurrentClickStep(entry_.window) == ClickStep::kNone;
  return typesOn ? GoPastAddress() : Hook::kContinue;
}

bool HeaderStage::TakeParty(std::string_view code) {
  const auto party = DocHdrCustomerCheck(state_, code);
  if (party) CustShowMessage(*party, state_.messages);
  if (!party || !DocCreditCheck(state_, party->code, CreditMoment::kCustomerChosen)) {
    form_.SetText(kParty, "");
    return false;
  }
  form_.Collect();
  const bool complete = DocHdrDefaults(state_, *party);
  DocHdrShow();
  return complete;
}

// A default ship-to address needs no second look either.
Hook HeaderStage::GoPastAddress() {
  return form_.GoTo(ShownChoice() == ShippingChoice::kShipTo ? kUpdatePayables : kShipping);
}

Hook HeaderStage::DocHdrShipChoiceExit() {
  const bool changed = ShownChoice() != header_.shippingChoice;
  const bool passing =
      form_.lastKey() == Key::kF10 || CurrentClickStep(entry_.window) == ClickStep::kPassing;
  if (!changed && passing) return Hook::kContinue;

  form_.Collect();
  DocSetShippingChoice(state_, ShownChoice());
  if (header_.shippingChoice != ShippingChoice::kNone && !passing) DocEditShipTo(state_);
  form_.SetText(kShipVia, header_.shipVia);
  form_.SetText(kFob, header_.fob);
  if (header_.shippingChoice == ShippingChoice::kShipTo) form_.SetText(kShipping, "Ship To");
  return Hook::kContinue;
}

ShippingChoice HeaderStage::ShownChoice() const {
  const std::string choice = form_.Text(kShipping);
  if (choice == "Ship To") return ShippingChoice::kShipTo;
  return choice == "Remarks" ? ShippingChoice::kRemarks : ShippingChoice::kNone;
}

Hook HeaderStage::DocHdrTaxCodeExit() {
  const std::string code = form_.Text(kTaxCode);
  if (code.empty()) return RefuseBlank();
  // Taking the same code again would undo a tax amount that was typed.
  if (DocTaxCodeIsTaken(state_, code)) return Hook::kContinue;
  if (!DocTaxCodeRead(state_, code)) return Hook::kRefuse;
  form_.SetNumber(kTaxRate, header_.taxes[0].rate);
  entry_.ShowTotals();
  return Hook::kContinue;
}

Hook HeaderStage::DocHdrTermsExit() {
  if (form_.IsBlank(kTerms)) return RefuseBlank();
  form_.Collect();
  if (!DocHdrTermsCheck(state_, form_.Text(kTerms))) return Hook::kRefuse;
  form_.Show();
  return Hook::kContinue;
}

Hook HeaderStage::DocHdrLastFieldExit() {
  if (SalespTracked(state_.kind) && !SalespRead(state_.salespeople, form_.Text(kSalesperson))) {
    return Hook::kRefuse;
  }
  const Key key = form_.lastKey();
  const bool goesOn = key == Key::kEnter || key == Key::kTab || key == Key::kDown;
  return goesOn ? DocHdrAccept() : Hook::kContinue;
}

Hook HeaderStage::RefuseBlank() {
  return LeavesBackwards() ? Hook::kContinue : Refuse(Msg::kFieldIsBlank);
}

Hook HeaderStage::DocHdrLookup() {
  switch (form_.field()) {
    case kNumber: return LookUpDocument();
    case kParty:
      return TakeCode(LookupIntoField(form_, LookupCustVend, state_.parties,
                                      {.addEdit = PartyScreenOf(state_.kind)}));
    case kTaxCode:
      return TakeCode(
          LookupIntoField(form_, LookupTaxTable, state_.taxCodes, {.addEdit = EditTaxCode}));
    case kTerms:
      return TakeCode(
          LookupIntoField(form_, LookupTerms, state_.termsCodes, {.addEdit = EditTermsCode}));
    case kShipVia: return LookUpShipVia(form_);
    case kOurReference: {
      const auto open = LookupOpenInvoice(header_.party, form_.Text(kOurReference),
                                          OpenInvoiceRows::kInvoices, state_.openInvoices);
      return open ? SetCursorField(form_, open->invoice) : Hook::kRefuse;
    }
    case kSalesperson:
      return LookupIntoField(form_, LookupSalesperson, state_.salespeople,
                             {.addEdit = EditSalesPerson});
    default: return Hook::kRefuse;
  }
}

Hook HeaderStage::DocHdrEditMaster() {
  switch (form_.field()) {
    case kParty:
      return TakeCode(AddIntoField(form_, PartyScreenOf(state_.kind),
                                   TagCustVend{.accountType = CustVendAccountType::kOpenItem}));
    case kTaxCode: return TakeCode(AddIntoField(form_, EditTaxCode));
    case kTerms: return TakeCode(AddIntoField(form_, EditTermsCode));
    case kSalesperson: return AddIntoField(form_, EditSalesPerson);
    default: return Hook::kRefuse;
  }
}

// A code that a key has put into the field takes effect at once.
Hook HeaderStage::TakeCode(Hook filled) {
  if (filled != Hook::kValueSet) return filled;
  if (form_.field() == kParty) return Hook::kSetAndMoveOn;
  const Hook taken = form_.field() == kTaxCode ? DocHdrTaxCodeExit() : DocHdrTermsExit();
  return taken == Hook::kContinue ? Hook::kValueSet : taken;
}
