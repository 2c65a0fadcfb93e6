#include "base/include/open_invoices.h"
#include "base/include/records/document.h"
#include "platform/values/numbers.h"

namespace {

TagOpenInvoice OpenInvoiceOf(DocKind kind, const TagDocHdr& header, OpenInvoiceType type) {
  TagOpenInvoice line{.type = type,
                      .status = OpenInvoiceStatus::kFromDocument,
                      .precedenceClass = OpenInvClassOf(type)};
  line.code = header.party;
  line.invoice = OpenInvNumberOfDoc(TransKindOf(kind), header);
  if (IsBilling(kind)) line.salesperson = header.salesperson;
  line.date = header.date;
  line.dueDate = header.dueDate;
  line.discountDate = header.discountDate;
  line.source = OpenInvoiceSource::kDocument;
  line.sourceNumber = header.key.number;
  line.sourceSequence = header.key.sequence;
  return line;
}

}  // namespace

TagOpenInvoice DocFillOpenInvoice(DocKind kind, const TagDocHdr& header, double discountPercent) {
  const bool isReturn = DocKindOf(kind).docClass == DocClass::kReturn;
  const OpenInvoiceType type =
      isReturn ? OpenInvReducingMemo(DocSideOf(kind).openInvoices) : OpenInvoiceType::kInvoice;
  TagOpenInvoice line = OpenInvoiceOf(kind, header, type);
  line.reference = IsBilling(kind) ? header.yourReference : header.ourReference;
  line.amount = header.total;
  line.discountPercent = static_cast<float>(discountPercent);
  line.discountAvailable = ZqFxNumRound(discountPercent / 100 * header.discountableTotal);
  if (IsBilling(kind)) {
    line.commissionable = header.commissionableTotal;
    line.cost = header.costTotal;
  }
  return line;
}

TagOpenInvoice DocFillPayment(DocKind kind, const TagDocHdr& header) {
  TagOpenInvoice line = OpenInvoiceOf(kind, header, OpenInvoiceType::kPayment);
  line.sourceSequence = 0;  // a payment names its document by the number alone
  line.reference = header.paymentReference;
  line.amount = header.payment;
  return line;
}
