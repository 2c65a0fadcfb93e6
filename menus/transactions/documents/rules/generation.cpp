#include "menus/transactions/documents/rules/generation.h"

#include "base/include/open_invoices.h"
#include "menus/transactions/documents/rules/saving.h"
#include "platform/values/picture.h"
#include "platform/values/strings.h"

void DocHdrFromCustomer(RecordFile<TagAltAddress>& addresses, const TagCustVend& customer,
                        const TagDocHdr* source, TagDocHdr& header) {
  const auto address = addresses.Find({customer.code, 'Y'});
  header.shipTo = address->address;
  header.shippingChoice = address ? ShippingChoice::kShipTo : ShippingChoice::kNone;
  header.billTo = source ? source->billTo : customer.address;
  header.party = customer.code;
  header.salesperson = customer.salesperson;
  header.taxes[0].code = customer.taxCode.view();
  header.termsCode = customer.termsCode;
  header.department = customer.department;
}

bool DocOpenInvoiceAdd(DocBooks& books, TagDocHdr& header, double discountPercent) {
  TagOpenInvoice line = DocFillOpenInvoice(books.kind, header, discountPercent);
  line.amount = header.netToPay;
  const FileNo ledger = DocSideOf(books.kind).openInvoices;
  if (OpenInvInsert(books.general, books.openInvoices, ledger, line) != Status::kOk) return false;
  header.openInvoiceId = line.lineId;
  return true;
}

std::string DocSuggestInvoiceNumber(RecordFile<TagDocHdr>& invoices, NumberPadding padding) {
  constexpr std::string_view kHighest = "9999999999";
  const auto last = invoices.AtOrBefore({DocClass::kInvoice, kHighest});
  const bool counts =
      last && last->key.docClass == DocClass::kInvoice && last->key.number != kHighest;
  const std::string next = ZqFxNumToText(counts ? LeadingNumber(last->key.number) + 1 : 1, 0);
  return padding == NumberPadding::kZeros ? ZqFxStrZeroFill(next, kHighest.size())
                                          : AlignLeft(next, kHighest.size());
}
