#include "menus/transactions/documents/rules/header_rules.h"

#include <algorithm>

#include "base/include/accounts.h"
#include "base/include/credit_check.h"
#include "base/include/document_totals.h"
#include "base/include/look_state.h"
#include "base/include/periods.h"
#include "base/include/system_preferences.h"
#include "keys/codes.h"
#include "keys/documents.h"
#include "menus/transactions/documents/rules/keyed_records.h"
#include "messages/codes.h"
#include "messages/documents.h"
#include "messages/parties.h"
#include "platform/values/calendar.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

struct PartyMessages {
  MessageId notFound;
  MessageId accountIsBlank;
  MessageId accountNotFound;
  MessageId accountIsGeneral;
  MessageId isCashOnly;
};

constexpr PartyMessages kCustomerMessages{
    Msg::kCustomerNotFound, Msg::kReceivablesAccountIsBlank, Msg::kReceivablesAccountNotFound,
    Msg::kReceivablesAccountIsGeneral, Msg::kCustomerIsCashOnly};
constexpr PartyMessages kVendorMessages{Msg::kVendorNotFound, Msg::kPayablesAccountIsBlank,
                                        Msg::kPayablesAccountNotFound,
                                        Msg::kPayablesAccountIsGeneral, Msg::kVendorIsCashOnly};

bool Refused(MessageId message) {
  MsgShow(message);
  return false;
}

bool DocHdrAccountCheck(DocBooks& books, const TagCustVend& party, const PartyMessages& says) {
  if (party.controlAccount.blank()) return Refused(says.accountIsBlank);
  const auto account = AcctRead(books.accounts, party.controlAccount);
  if (account.missing()) return Refused(says.accountNotFound);
  if (account && account->kind == AccountKind::kGeneral) return Refused(says.accountIsGeneral);
  return static_cast<bool>(account);
}

bool HasNoOtherRecurringInvoice(TagDocEntryState& state, std::string_view customer) {
  state.headers.UseKey(DocHdrKey::kParty);
  const auto other = state.headers.Find({DocClass::kInvoice, customer});
  state.headers.UseKey(DocHdrKey::kDocument);
  if (!other) return other.missing() || Succeeded(other);
  return other->key == state.document.header.key || Refused(Msg::kRecurringInvoiceExists);
}

// The others bring goods to the company.
bool ShipsToParty(DocKind kind) {
  return kind == DocKind::kInvoice || kind == DocKind::kRecurringInvoice ||
         kind == DocKind::kPurchaseReturn;
}

std::optional<TagAltAddress> DocHdrReadAltAddress(TagDocEntryState& state) {
  const auto address = ShipsToParty(state.kind)
                           ? state.partyAddresses.Find({state.document.header.party, 'Y'})
                           : state.companyAddresses.Last();
  return address && address->isDefault ? std::optional(*address) : std::nullopt;
}

// Whether there was a default address.
bool TakeDefaultShipTo(TagDocEntryState& state) {
  TagDocHdr& header = state.document.header;
  if (const auto address = DocHdrReadAltAddress(state)) {
    DocShipToFromAlt(*address, header);
    return true;
  }
  if (ShipsToParty(state.kind)) header.shipTo = state.document.party.address;
  return false;
}

void Retax(TagDocHdr& header) {
  DocTaxSlotCompute(header.taxes[0]);
  DocTotalsCompute(header);
}

constexpr size_t kNumberWidth = decltype(TagDocKey::number)::kLength;

// Whether a document of the kind has the number.
NumberOnFile DocumentHolds(DocBooks& books) {
  return [&books](std::string_view number) -> Result<bool> {
    const LookState state(books.headers, DocHdrKey::kDocument);
    const auto onFile =
        books.headers.Peek({books.info().docClass, ZqFxStrZeroFill(number, kNumberWidth), 0});
    if (onFile.missing()) return false;
    if (!onFile) return onFile.error();
    return true;
  };
}

}  // namespace

std::optional<std::string> DocDrawNumber(DocBooks& books, Numbering numbering) {
  const TransKind counter = TransKindOf(books.kind);
  const auto drawn =
      books.Is(DocKind::kMerchandiseReceived)
          ? DocNextNumberText(counter, numbering, books.general)
          : DocNextFreeNumberText(counter, numbering, books.general, DocumentHolds(books));
  if (!drawn) return std::nullopt;
  return ZqFxStrZeroFill(*drawn, kNumberWidth);
}

void DocStartNew(TagDocEntryState& state, std::string_view number) {
  state.document = {};
  TagDocHdr& header = state.document.header;
  header.key.docClass = state.info().docClass;
  header.key.number = number;
  header.date = ZqFxDateCurrent();
  header.shippingChoice = ShippingChoice::kNone;
  for (YesNo* flag : {&header.deleted, &header.printed, &header.printedOnJournal, &header.posted,
                      &header.spareFlag}) {
    *flag = false;
  }
  header.updatePayables =
      !state.MovesStockAtEntry() || SettingsSystemYes(&TagSystemPref::updatePayablesFromPurchasing);
  if (state.Is(DocKind::kMerchandiseReceived)) {
    header.key.sequence = 1;
    header.origin = ReceiptOrigin::kWithoutOrder;
  }
  DocFooterTextDefault(state);
}

std::optional<TagCustVend> DocHdrCustomerCheck(TagDocEntryState& state, std::string_view code) {
  const PartyMessages& says = IsBilling(state.kind) ? kCustomerMessages : kVendorMessages;
  const auto party = DocCodeFetch(state.parties, code, says.notFound);
  const bool accepted =
      party && DocHdrAccountCheck(state, *party, says) &&
      (!state.Is(DocKind::kRecurringInvoice) || HasNoOtherRecurringInvoice(state, party->code)) &&
      (party->accountType != CustVendAccountType::kCash || Refused(says.isCashOnly));
  return accepted ? party : std::nullopt;
}

bool DocHdrDefaults(TagDocEntryState& state, const TagCustVend& party) {
  state.document.party = party;
  TagDocHdr& header = state.document.header;
  header.party = party.code;
  header.salesperson = IsBilling(state.kind) ? party.salesperson : party.type;
  header.billTo = party.address;
  header.taxId = party.taxId;
  header.department = party.department;
  header.taxes[0].code = party.taxCode.view();
  header.termsCode = party.termsCode;

  const bool hasAddress = TakeDefaultShipTo(state);
  if (!hasAddress) header.shippingChoice = ShippingChoice::kNone;
  if (!state.Is(DocKind::kSalesReturn) && (!hasAddress || header.shipVia.blank())) {
    header.shipVia = party.shipVia;
  }
  if (state.Is(DocKind::kRecurringInvoice)) return true;
  const bool taxFound = party.taxCode.blank() || DocTaxCodeRead(state, party.taxCode);
  const bool termsFound = party.termsCode.blank() || DocHdrTermsCheck(state, party.termsCode);
  return taxFound && termsFound;
}

bool DocHdrSetDate(TagDocEntryState& state, Date date) {
  if (state.info().isPosted && !PeriodOfDate(kCheckForEntry, date)) return false;
  OpenDocument& document = state.document;
  if (date == document.header.date) return true;
  document.header.date = date;
  if (!document.terms.code.blank()) {
    const auto description = document.header.termsDescription;
    DocHdrDueDates(document.terms, document.header);
    document.header.termsDescription = description;
  }
  return true;
}

float DocTaxRateOf(DocKind kind, const TagTaxTable& tax) {
  return IsBilling(kind) ? tax.salesRate : tax.purchaseRate;
}

bool DocTaxCodeRead(TagDocEntryState& state, std::string_view code) {
  const auto tax = DocRecordFetch(state.taxCodes, code, Msg::kTaxCodeNotFound);
  if (!tax) return false;
  OpenDocument& document = state.document;
  TagDocTax& slot = document.header.taxes[0];
  slot.code = tax->code.view();
  slot.rate = DocTaxRateOf(state.kind, *tax);

  if (document.freightTaxed) slot.taxable -= document.header.freight;
  document.freightTaxed = static_cast<bool>(tax->taxFreight);
  if (document.freightTaxed) slot.taxable += document.header.freight;
  Retax(document.header);
  return true;
}

bool DocTaxCodeIsTaken(TagDocEntryState& state, std::string_view code) {
  const TagDocTax& slot = state.document.header.taxes[0];
  const auto tax = state.taxCodes.Peek(code);
  if (!tax || slot.code != code) return false;
  // A stored document keeps the rate that its lines were taxed at while its code stays.
  const TagDocTax& stored = state.document.opened.taxes[0];
  if (state.document.onFile && stored.code == code && *stored.rate == *slot.rate) return true;
  return *slot.rate == DocTaxRateOf(state.kind, *tax) &&
         state.document.freightTaxed == static_cast<bool>(tax->taxFreight);
}

bool DocHdrTermsCheck(TagDocEntryState& state, std::string_view code) {
  OpenDocument& document = state.document;
  if (document.terms.code != code) {
    const auto terms = DocRecordFetch(state.termsCodes, code, Msg::kTermsNotFound);
    if (!terms) return false;
    document.terms = *terms;
    DocHdrDueDates(*terms, document.header);
  }
  document.header.termsCode = document.terms.code;
  return true;
}

void DocHdrDueDates(const TagTerms& terms, TagDocHdr& header) {
  const DueDates dates = TermsDueDates(terms, header.date, header.discountableTotal);
  header.dueDate = dates.due;
  header.discountDate = dates.discountUntil;
  header.termsDescription = terms.description;
}

void DocSetFreight(OpenDocument& document, double freight) {
  TagDocHdr& header = document.header;
  if (document.freightTaxed) header.taxes[0].taxable += freight - header.freight;
  header.freight = freight;
  Retax(header);
}

void DocSetShippingChoice(TagDocEntryState& state, ShippingChoice choice) {
  TagDocHdr& header = state.document.header;
  if (choice == header.shippingChoice) return;
  if (choice == ShippingChoice::kRemarks || header.shippingChoice == ShippingChoice::kRemarks) {
    header.shipTo = {};
  }
  if (choice == ShippingChoice::kShipTo && header.shipTo.name.blank()) TakeDefaultShipTo(state);
  header.shippingChoice = choice;
}

void DocShipToFromAlt(const TagAltAddress& address, TagDocHdr& header) {
  header.shipTo = address.address;
  header.shippingChoice = ShippingChoice::kShipTo;
  header.shipVia = address.shipVia;
  header.fob = address.shipFob;
}

void DocFooterTextDefault(TagDocEntryState& state) {
  auto& lines = state.document.header.footerLines;
  const bool takesDefault = IsBilling(state.kind) && state.info().isPosted;
  if (!takesDefault || !std::ranges::all_of(lines, &Text<41>::blank)) return;

  state.messages.UseKey(MessageCodeKey::kDefault);
  const auto message = state.messages.Find('Y');
  state.messages.UseKey(MessageCodeKey::kCode);
  if (!message.missing() && Succeeded(message)) std::ranges::copy(message->lines, lines);
}

bool DocDepositDefaults(TagDocEntryState& state) {
  TagDocHdr& header = state.document.header;
  if (header.bankAccount.blank()) {
    header.bankAccount = state.interface.accounts[InterfaceAccount::kBanking];
  }
  if (!header.depositNumber.blank()) return true;
  const auto bank = state.accounts.Find(header.bankAccount);
  if (!Succeeded(bank)) return false;
  header.depositNumber = DocNextDepositNumber(*bank);
  return true;
}

std::string DocDepositNumber(std::string_view typed) {
  constexpr size_t kDigits = decltype(TagDocHdr::depositNumber)::kLength;
  const bool hasLetter = typed.find_first_not_of(" 0123456789") != typed.npos;
  return hasLetter ? std::string(typed) : ZqFxStrZeroFill(typed, kDigits);
}

std::string DocCreditedInvoiceNumber(TagDocEntryState& state, std::string_view typed) {
  const std::string_view number = TrimView(typed);
  const bool isNumber = !number.empty() && number.find_first_not_of("0123456789") == number.npos;
  if (!isNumber) return std::string(typed);
  const auto counters = SettingsRead<TagTransInfo>(state.general);
  const bool typedNumbers = !counters || counters->forms[TransKind::kInvoice].assignOwnNumber;
  return typedNumbers ? std::string(typed)
                      : ZqFxStrZeroFill(number, decltype(TagDocKey::number)::kLength);
}

std::string DocNextDepositNumber(const TagAccount& bank) {
  return DocDepositNumber(std::to_string(*bank.nextDepositNumber));
}

bool DocCreditCheck(TagDocEntryState& state, std::string_view customer, CreditMoment moment) {
  const TagDocHdr& header = state.document.header;
  if (!state.Is(DocKind::kInvoice) || header.creditCheck == CreditCheckMark::kSkip) return true;

  auto& recheck = state.document.credit;
  const bool chosen = moment == CreditMoment::kCustomerChosen;
  const bool grew = ZqFxNumIsPositive(header.netToPay - std::max(0.0, recheck.balanceWhenOpened));
  const TagSystemPref& preferences = SettingsSystemCache();
  auto limit = CreditModeOf(preferences.verifyAvailableCredit);
  auto pastDue = CreditModeOf(preferences.verifyOverdueBalances);
  if (!chosen && !(recheck.limit && grew)) limit.reset();
  if (!chosen && !recheck.pastDue) pastDue.reset();
  if (!limit && !pastDue) return true;

  CBaseCreditCheck check(state.parties, state.openInvoices);
  check.SetSysPref(preferences);
  if (!check.SetCustNo(customer)) return true;
  const auto goesOn = [&](bool ran, bool& checkAgain) {
    if (ran && chosen) checkAgain = check.GetProblem() == CreditProblem::kNone;
    return !ran || check.GetAction();
  };
  const std::string_view number = header.key.number;
  return goesOn(limit && check.CustAvailableCreditOk(header.netToPay, number, *limit),
                recheck.limit) &&
         goesOn(pastDue && check.CustPastDueInvoicesOk(number, *pastDue), recheck.pastDue);
}
