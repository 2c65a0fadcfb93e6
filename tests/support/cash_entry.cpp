#include "tests/support/cash_entry.h"

#include <fmt/core.h>

#include "base/include/open_invoices.h"
#include "base/include/periods.h"
#include "base/include/records/open_invoice.h"
#include "tests/support/books.h"
#include "tests/support/parties.h"

namespace {

// As the program writes it: a refund adds to what is owed.
TagOpenInvoice PaymentLine(const TestCash& cash, const TagCashTranHdr& header,
                           const TagCashTranLine& line) {
  const TagOpenInvoice paid = OpenInvFillCash(header, line);
  const TestOpenItem item{.code = cash.code,
                          .invoice = line.invoice.view(),
                          .amount = paid.amount,
                          .type = OpenInvoiceType::kPayment,
                          .date = cash.date,
                          .discountTaken = paid.discountTaken,
                          .status = OpenInvoiceStatus::kFromCash};
  return cash.application == CashApplication::kReceivables ? AddReceivable(item) : AddPayable(item);
}

}  // namespace

TagCashTranHdr EnterCash(const TestCash& cash) {
  Books books;
  const std::string number = fmt::format("{:05}", books.Count(FileNo::kCashTranHeaders) + 1);
  TagCashTranHdr header;
  header.number = number;
  header.bankAccount = cash.bank;
  header.checkNumber = cash.check.empty() ? std::string_view(number) : cash.check;
  header.reference = cash.name;
  header.payeeCode = cash.code;
  header.type = cash.type;
  header.method = cash.method;
  header.payeeKind = cash.payeeKind;
  header.application = cash.application;
  header.posted = false;
  header.deleted = false;
  header.date = cash.date;
  header.periodStamp = PeriodStampOfDate(cash.date);
  if (cash.printed) header.journalDate = header.checkDate = cash.date;
  std::string_view payee = cash.payee;
  if (payee.empty()) payee = cash.code.empty() ? std::string_view("Walk-in") : cash.code;
  header.payee.name = payee;

  int16_t lineNumber = 10;
  for (const TestCashLine& line : cash.lines) {
    TagCashTranLine cashLine;
    cashLine.number = number;
    cashLine.line = lineNumber;
    lineNumber += 5;
    cashLine.account = line.account;
    cashLine.invoice = line.invoice;
    cashLine.payeeCode = cash.code;
    cashLine.type = cash.type;
    cashLine.application = cash.application;
    cashLine.amount = line.amount;
    cashLine.discount = line.discount;
    if (cash.application != CashApplication::kGeneralLedger) {
      cashLine.openInvoiceId = PaymentLine(cash, header, cashLine).lineId;
    }
    header.amount = header.amount + line.amount;
    header.discount = header.discount + line.discount;
    books.Add(FileNo::kCashTranLines, cashLine);
  }
  books.Add(FileNo::kCashTranHeaders, header);
  return header;
}
