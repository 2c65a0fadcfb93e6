// Filling the header of the open document: its party, date, tax and terms. Nothing is written. A
// false answer has been explained to the user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/include/numbering.h"
#include "menus/transactions/documents/rules/entry_state.h"

// A new document, dated with the program date.
void DocStartNew(TagDocEntryState& state, std::string_view number);
// The next drawn number of the kind, zero-filled as stored. A counter set back passes over the
// documents of the kind on file; a receipt's number is its order's, and is drawn as it stands. A
// failure is shown.
std::optional<std::string> DocDrawNumber(DocBooks& books, Numbering numbering);

// The customer or vendor of that code, if the document can be made out to it.
std::optional<TagCustVend> DocHdrCustomerCheck(TagDocEntryState& state, std::string_view code);
// Takes the party's addresses, salesperson, tax and terms. A tax or terms code that is not on file
// stays in the header, for the user to replace.
bool DocHdrDefaults(TagDocEntryState& state, const TagCustVend& party);

// The date must lie in a period that takes entries. The due dates follow it.
bool DocHdrSetDate(TagDocEntryState& state, Date date);
float DocTaxRateOf(DocKind kind, const TagTaxTable& tax);
// Takes the code and its rate, and works out the tax again.
bool DocTaxCodeRead(TagDocEntryState& state, std::string_view code);
// Whether the document already has that code, with the rate and freight rule now on file, or, on a
// stored document, with the rate that it was stored at.
bool DocTaxCodeIsTaken(TagDocEntryState& state, std::string_view code);
// Takes the terms, and unless they are those already held, the dates that they give.
bool DocHdrTermsCheck(TagDocEntryState& state, std::string_view code);
void DocHdrDueDates(const TagTerms& terms, TagDocHdr& header);
void DocSetFreight(OpenDocument& document, double freight);

// The ship-to block holds an address or remarks, so another choice starts it afresh.
void DocSetShippingChoice(TagDocEntryState& state, ShippingChoice choice);
void DocShipToFromAlt(const TagAltAddress& address, TagDocHdr& header);
// Gives an invoice or sales return without footer text the default message.
void DocFooterTextDefault(TagDocEntryState& state);

// Gives an invoice that lacks them the company's bank and that bank's next deposit number.
bool DocDepositDefaults(TagDocEntryState& state);
// As it is stored: filled up with zeros, unless it holds a letter.
std::string DocDepositNumber(std::string_view typed);
std::string DocNextDepositNumber(const TagAccount& bank);
// The invoice that a sales return credits: a number as the invoice number field writes it.
std::string DocCreditedInvoiceNumber(TagDocEntryState& state, std::string_view typed);

// The customer's credit, as the preferences ask. A save checks again only what passed before, and
// the limit only when more is owed than when the document was opened.
enum class CreditMoment { kCustomerChosen, kSave };
bool DocCreditCheck(TagDocEntryState& state, std::string_view customer, CreditMoment moment);
