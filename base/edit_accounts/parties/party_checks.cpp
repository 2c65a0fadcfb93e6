// What the customer and vendor screen refuses or asks: on leaving a field, saving and deleting.
#include "base/edit_accounts/parties/party_screen.h"
#include "base/include/delete_matching.h"
#include "base/include/interface_accounts.h"
#include "base/include/notes.h"
#include "base/include/records/document.h"
#include "keys/documents.h"
#include "messages/codes.h"
#include "messages/ledger.h"
#include "messages/parties.h"
#include "platform/values/numbers.h"

namespace {

using namespace party_fields;
namespace customer = layouts::RSEditCustomer;
namespace vendor = layouts::RSEditVendor;

bool HasBalance(const TagCustVend& party) {
  return !ZqFxNumIsZero(party.beginningBalance) || !ZqFxNumIsZero(party.periodDebits) ||
         !ZqFxNumIsZero(party.periodCredits) || !ZqFxNumIsZero(party.currentBalance);
}

bool HasHistory(const TagCustVend& party) {
  using enum HistorySlot;
  for (const HistorySlot slot : {kYearBeforeLast, kLastYear, kThisYear}) {
    if (party.invoiceCount[slot] != 0 || party.returnCount[slot] != 0 ||
        !ZqFxNumIsZero(party.sales[slot]) || !ZqFxNumIsZero(party.costOfSales[slot]) ||
        !ZqFxNumIsZero(party.payments[slot])) {
      return true;
    }
  }
  return false;
}

// Whether the new type keeps less of the open invoices than the old one did.
bool TracksLess(CustVendAccountType before, CustVendAccountType after) {
  using enum CustVendAccountType;
  return (before == kOpenItem && after != kOpenItem) ||
         (before == kBalanceForward && after == kCash);
}

}  // namespace

// It guards changes and deletions, so it is also true after a failure.
bool PartyScreen::HasOpenInvoices() {
  const std::string code = form_.Text(kCode);
  const auto line = openInvoices_.AtOrAfter(code);
  if (line.failed()) MsgFileError(line.error());
  return line.failed() || (line && line->code == code);
}

// An order, a document not yet posted and a recurring invoice each need their party later. Like
// the open invoices, it is also true after a failure.
bool PartyScreen::HasOpenDocuments() {
  const std::string code = form_.Text(kCode);
  for (const FileNo file : traits_.documents) {
    DataFile<TagDocHdr> headers{file};
    if (!Succeeded(headers.Open())) return true;
    headers.UseKey(DocHdrKey::kParty);
    for (const DocClass docClass : {DocClass::kOrder, DocClass::kInvoice, DocClass::kReturn}) {
      auto walk = headers.Matching({docClass, code});
      for (const TagDocHdr& header : walk) {
        if (!header.deleted && !header.posted) return true;
      }
      if (walk.failed()) {
        MsgFileError(walk.error());
        return true;
      }
    }
  }
  return false;
}

bool PartyScreen::IsDetailAccount(int field) {
  const auto account = accountFields_.Require(form_.Text(field));
  if (account && account->kind == AccountKind::kGeneral) MsgShow(Msg::kAccountIsGeneral);
  return account && account->kind != AccountKind::kGeneral;
}

bool PartyScreen::DefaultAccountIsAcceptable() {
  const int field = traits_.fields.defaultAccount;
  return form_.IsBlank(field) ||
         (IsDetailAccount(field) && !AcctIsControlAccount(form_.Text(field), interface_));
}

Hook PartyScreen::CheckControlAccount() {
  const int field = traits_.fields.controlAccount;
  if (form_.IsBlank(kCode)) return Refuse(traits_.setup.codeIsBlank);
  if (form_.IsBlank(field)) return Refuse(Msg::kAccountIsBlank);
  if (!form_.FieldChanged()) return Hook::kContinue;

  const bool fixed = HasOpenInvoices();
  if (fixed) form_.SetText(field, form_.textOnEntry());
  accountFields_.ShowNames();
  if (fixed) return Refuse(traits_.controlAccountIsFixed);

  const std::string account = form_.Text(field);
  if (AcctIsDifference(account)) return Refuse(traits_.differenceAsControl);
  const bool acceptable = IsDetailAccount(field) &&
                          InterfaceRefuseKindAccount(
                              account, {ledger_.otherControlAccount, InterfaceAccount::kInventory});
  return acceptable ? Hook::kContinue : Hook::kRefuse;
}

Hook PartyScreen::CheckDefaultAccount() {
  accountFields_.ShowNames();
  if (form_.lastKey() == Key::kF10 || !form_.FieldChanged()) return Hook::kContinue;
  return DefaultAccountIsAcceptable() ? Hook::kContinue : Hook::kRefuse;
}

Hook PartyScreen::CheckPurchasingAccount() {
  accountFields_.ShowNames();
  const auto acceptable =
      AcctCheckEntry(form_.Text(vendor::kPurchasing),
                     {.accounts = &accounts_, .interface = &interface_, .blankAllowed = true});
  return *acceptable ? Hook::kContinue : form_.GoTo(vendor::kPurchasing);
}

Hook PartyScreen::CheckDepartment() {
  if (!isCustomer() || InterfaceDeptMethod() != Departmentalization::kByCustomer) {
    return Hook::kContinue;
  }
  if (form_.IsBlank(customer::kGLDepartment))
    return RefuseAt(form_, customer::kGLDepartment, Msg::kDepartmentIsBlank);
  return InterfaceCheckDepartment(accounts_, form_.Text(customer::kGLDepartment))
             ? Hook::kContinue
             : form_.GoTo(customer::kGLDepartment);
}

Hook PartyScreen::CheckAccounts() {
  const int control = traits_.fields.controlAccount;
  if (form_.IsBlank(control)) return RefuseAt(form_, control, Msg::kAccountIsBlank);
  if (record_.defaultAccount == record_.controlAccount) {
    return RefuseAt(form_, traits_.fields.defaultAccount, traits_.accountsAreEqual);
  }
  if (!IsDetailAccount(control)) return form_.GoTo(control);
  if (!DefaultAccountIsAcceptable()) return form_.GoTo(traits_.fields.defaultAccount);
  return isCustomer() ? Hook::kContinue : CheckPurchasingAccount();
}

Hook PartyScreen::CheckCodes() {
  if (record_.accountType != CustVendAccountType::kCash) {
    const std::pair<int, MessageId> required[] = {{traits_.fields.tax, Msg::kTaxCodeIsBlank},
                                                  {traits_.fields.terms, Msg::kTermsCodeIsBlank}};
    for (const auto& [field, ifBlank] : required) {
      if (form_.IsBlank(field)) return RefuseAt(form_, field, ifBlank);
      if (codeFields_.Check(field) != Hook::kContinue) return form_.GoTo(field);
    }
  }
  return codeFields_.Check(traits_.fields.message) == Hook::kContinue
             ? Hook::kContinue
             : form_.GoTo(traits_.fields.message);
}

Hook PartyScreen::ConfirmTypeChange() {
  const bool asks =
      !isNew() && TracksLess(stored().accountType, record_.accountType) && HasOpenInvoices();
  return !asks || MsgConfirm(traits_.askChangeType, kContinueCancelHelp) ? Hook::kContinue
                                                                         : form_.GoTo(kAccountType);
}

Hook PartyScreen::CheckRecord() {
  for (const auto check : {&PartyScreen::CheckDepartment, &PartyScreen::CheckAccounts,
                           &PartyScreen::CheckCodes, &PartyScreen::ConfirmTypeChange}) {
    if (const Hook checked = (this->*check)(); checked != Hook::kContinue) return checked;
  }
  return Hook::kContinue;
}

Hook PartyScreen::CheckDelete() {
  if (HasBalance(stored())) return Refuse(Msg::kPartyHasBalance);
  if (HasHistory(stored()) && !MsgConfirm(Msg::kAskDeletePartyHistory, kContinueCancel)) {
    return Hook::kRefuse;
  }
  if (HasOpenInvoices()) return Refuse(traits_.hasOpenInvoices);
  return HasOpenDocuments() ? Refuse(traits_.hasDocuments) : Hook::kContinue;
}

Hook PartyScreen::OnDeleteAgreed() {
  deletes1099Payments_ = false;
  if (isCustomer() || !stored().contractLabor) return Hook::kContinue;
  if (!payments1099_.isOpen() && FileOpenList(payments1099_) != Status::kOk) return Hook::kRefuse;

  auto walk = payments1099_.Matching(stored().code);
  for (const TagVendor1099& payment : walk) {
    if (!ZqFxNumIsZero(payment.amount)) deletes1099Payments_ = true;
  }
  if (walk.failed()) return Refuse(walk.error());
  return !deletes1099Payments_ || MsgConfirm(Msg::kAskDeleteVendor1099, kContinueCancel)
             ? Hook::kContinue
             : Hook::kRefuse;
}

Outcome PartyScreen::DeleteCompanions() {
  if (deletes1099Payments_) {
    if (Outcome deleted = DeleteMatching(payments1099_, stored().code); !deleted) return deleted;
  }
  return userFields_.Delete(stored().code);
}

void PartyScreen::OnDeleted() {
  NoteDeleteAsk(NoteFileName(record_.noteFile, record_.code, ledger_.parties));
}
