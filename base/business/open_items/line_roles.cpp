#include "base/include/open_invoices.h"
#include "base/include/records/cash_transaction.h"
#include "base/include/records/document.h"
#include "platform/values/code_page.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

bool IsPayables(FileNo file) {
  return ZqOIHeader::GetDtlFileId(file) == FileNo::kPayablesOpenInvoices;
}

}  // namespace

OpenInvoiceType OpenInvReducingMemo(FileNo file) {
  return IsPayables(file) ? OpenInvoiceType::kDebitMemo : OpenInvoiceType::kCreditMemo;
}

OpenInvoiceType OpenInvRaisingMemo(FileNo file) {
  return IsPayables(file) ? OpenInvoiceType::kCreditMemo : OpenInvoiceType::kDebitMemo;
}

bool OpenInvIsReducing(FileNo file, const TagOpenInvoice& line) {
  return line.type == OpenInvoiceType::kPayment || line.type == OpenInvReducingMemo(file);
}

bool OpenInvIsDefining(FileNo file, const TagOpenInvoice& line) {
  return line.type == OpenInvoiceType::kInvoice || line.type == OpenInvRaisingMemo(file);
}

bool OpenInvIsPosted(const TagOpenInvoice& line) {
  return line.status == OpenInvoiceStatus::kPosted ||
         line.status == OpenInvoiceStatus::kBalanceForward;
}

PrecedenceClass OpenInvClassOf(OpenInvoiceType type) {
  switch (type) {
    case OpenInvoiceType::kDebitMemo: return PrecedenceClass::kDebitMemo;
    case OpenInvoiceType::kCreditMemo: return PrecedenceClass::kCreditMemo;
    case OpenInvoiceType::kPayment: return PrecedenceClass::kPayment;
    case OpenInvoiceType::kFinanceCharge: return PrecedenceClass::kFinanceCharge;
    default: return PrecedenceClass::kInvoice;
  }
}

bool OpenInvIsAdvance(const TagOpenInvoice& line) {
  return StartsWithNoCase(TrimView(line.invoice), kAdvanceInvoice);
}

bool OpenInvCheckSign(FileNo file, OpenInvoiceType type, double amount) {
  const bool negative = ZqFxNumIsNegative(amount);
  if (type == OpenInvoiceType::kInvoice) return !negative;
  const bool raises = (type == OpenInvoiceType::kDebitMemo) != IsPayables(file);
  return raises != negative;
}

std::string OpenInvPickNumber(std::string_view first, std::string_view second,
                              std::string_view third) {
  if (!ZqFxStrIsBlank(first)) return std::string(first);
  return std::string(ZqFxStrIsBlank(second) ? third : second);
}

std::string OpenInvNumberOfDoc(TransKind kind, const TagDocHdr& document) {
  switch (kind) {
    case TransKind::kPurchaseOrder:
    case TransKind::kMerchandiseReceived:
    case TransKind::kPurchaseReturn:
      return OpenInvPickNumber(document.yourReference, document.ourReference, document.key.number);
    case TransKind::kSalesReturn:
      return OpenInvPickNumber(document.ourReference, document.yourReference, document.key.number);
    default: return document.key.number.str();
  }
}

TagOpenInvoice OpenInvFillCash(const TagCashTranHdr& header, const TagCashTranLine& cash) {
  const bool adjustment = header.type == CashType::kAdjustment;
  const bool deposit = header.method == CashMethod::kDeposit;
  const bool refund = !adjustment && (deposit ? header.payeeKind == PayeeKind::kVendor
                                              : header.payeeKind == PayeeKind::kCustomer);
  const double sign = refund ? -1 : 1;
  TagOpenInvoice line{.type = OpenInvoiceType::kPayment, .status = OpenInvoiceStatus::kFromCash};
  line.precedenceClass = PrecedenceClass::kPayment;
  line.amount = ZqFxNumRound(sign * cash.amount);
  line.discountTaken = adjustment ? 0 : ZqFxNumRound(sign * cash.discount);
  line.code = header.payeeCode;
  line.invoice = cash.invoice;
  line.reference = std::string_view(cash.description).substr(0, line.reference.kLength);
  line.date = line.dueDate = line.discountDate = header.date;
  line.source = OpenInvoiceSource::kCash;
  line.sourceNumber = header.number;
  return line;
}
