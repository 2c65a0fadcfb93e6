#include "menus/file/convert/transaction_records.h"

#include <cmath>
#include <cstdint>

#include "base/include/messages.h"
#include "base/include/open_invoice_header.h"
#include "base/include/open_invoices.h"
#include "base/include/periods.h"
#include "base/include/status_window.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/record_walk.h"
#include "platform/values/numbers.h"

namespace {

bool IsDeleted(std::string_view reference) { return reference == kDeletedReference; }

bool IsCopiedStatus(OpenInvoiceStatus status) {
  return status == OpenInvoiceStatus::kPosted || status == OpenInvoiceStatus::kBalanceForward ||
         status == OpenInvoiceStatus::kOrder;
}

// The old line at `position`, rebuilt in the current file under a new id.
Result<TagOpenInvoice> RebuildLine(const ConvOpenInvoices& lines, uint32_t position) {
  const auto old = lines.old.At(Position(position));
  if (!old) return old.error();
  TagOpenInvoice line = ConvOpenInvoiceLine(lines.file, *old);
  if (const Status status = ConvOpenInvoiceAppend(lines.current, lines.file, line);
      status != Status::kOk) {
    return FileError{.status = status};
  }
  return line;
}

}  // namespace

TagOpenInvoice ConvOpenInvoiceLine(FileNo file, const TagOpenInvoiceV5& from) {
  TagOpenInvoice to{};
  ConvText(to.code, from.code);
  ConvText(to.invoice, from.invoice);
  ConvTextUpper(to.salesperson, from.salesperson);
  to.orderNumber = from.orderNumber;
  ConvText(to.reference, from.reference);
  to.type = from.type;
  to.status = from.status;
  to.precedenceClass = OpenInvClassOf(from.type);
  // It is part of the key that orders an invoice's lines, so that its main line comes first.
  to.precedence = ZqOIHeader::GetPrecedence(file, to.precedenceClass);
  to.dueDate = from.dueDate;
  to.discountDate = from.discountDate;
  to.date = from.date;
  to.discountPercent = from.discountPercent;
  to.commissionable = from.commissionable;
  to.cost = from.cost;
  to.amount = from.amount;
  to.discountAvailable = from.discountAvailable;
  to.discountTaken = from.discountTaken;
  return to;
}

Status ConvOpenInvoiceAppend(RecordFile<TagOpenInvoice>& lines, FileNo file, TagOpenInvoice& line) {
  auto show = [file](FileError error) {
    error.fileNumber = static_cast<int16_t>(file);
    MsgFileError(error);
    return error.status;
  };
  int32_t lastId = 0;
  if (const auto last = lines.Last(); last) {
    lastId = last->lineId;
  } else if (last.status() != Status::kEndOfFile) {
    return show(last.error());
  }
  const int64_t next = int64_t{lastId} + 1;
  line.lineId = next > 0 && next <= INT32_MAX ? static_cast<int32_t>(next) : 1;
  const Outcome inserted = lines.Insert(line);
  return inserted ? Status::kOk : show(inserted.error());
}

Status ConvertOpenInvoices(FileNo file, RecordFile<TagOpenInvoice>& current,
                           RecordFile<TagOpenInvoiceV5>& old) {
  int32_t counter = 1;
  auto walk = old.All();
  for (const TagOpenInvoiceV5& record : walk) {
    StatusSetLine(1, record.invoice.view());
    if (!IsCopiedStatus(record.status)) continue;
    TagOpenInvoice line = ConvOpenInvoiceLine(file, record);
    line.lineId = counter++;
    if (const Outcome inserted = current.Insert(line); !inserted) return inserted.status();
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}

Status ConvertARAPHeaders(RecordFile<TagARAPTranHdr>& current, RecordFile<TagARAPTranHdrV5>& old,
                          const ConvOpenInvoices& lines, const TagPeriods& periods) {
  return ConvWalk(
      current, old, [](const TagARAPTranHdrV5& from) { return from.number.view(); },
      [&lines, &periods](const TagARAPTranHdrV5& from, TagARAPTranHdr& to) {
        ConvText(to.number, from.number);
        to.date = from.date;
        to.invoiceDate = from.date;
        to.type = from.type;
        ConvText(to.code, from.code);
        ConvText(to.invoice, from.invoice);
        ConvText(to.reference, from.reference);
        to.dueDate = from.dueDate;
        to.discountDate = from.discountDate;
        to.discountPercent = from.discountPercent;
        to.posted.letter = from.posted.letter;
        to.journalDate = from.journalDate;
        to.total = from.total;
        to.deleted = IsDeleted(from.reference);
        to.periodStamp = PeriodStampOfDate(from.date, periods);
        if (to.deleted) return Status::kOk;
        const bool unposted = ConvIsNo(from.posted.letter);
        const auto oldLine = lines.old.At(Position(*from.openInvoicePosition));
        if (!oldLine) return unposted ? oldLine.status() : Status::kOk;
        TagOpenInvoice line = ConvOpenInvoiceLine(lines.file, *oldLine);
        ConvText(to.salesperson, line.salesperson);
        to.amount = line.amount;
        to.invoiceDate = line.date;
        if (unposted) {
          const Status appended = ConvOpenInvoiceAppend(lines.current, lines.file, line);
          if (appended != Status::kOk) return appended;
          to.openInvoiceId = line.lineId;
        }
        to.discountAvailable = to.discountPercent * to.amount / 100;
        return Status::kOk;
      });
}

Status ConvertARAPHeadersAlt(RecordFile<TagARAPTranHdr>& current,
                             RecordFile<TagARAPTranHdrV5Alt>& old, const TagPeriods& periods) {
  return ConvWalk(
      current, old, [](const TagARAPTranHdrV5Alt& from) { return from.number.view(); },
      [&periods](const TagARAPTranHdrV5Alt& from) {
        TagARAPTranHdr to{};
        ConvText(to.number, from.number);
        ConvText(to.code, from.code);
        ConvText(to.invoice, from.invoice);
        ConvText(to.salesperson, from.salesperson);
        ConvText(to.reference, from.reference);
        to.type = from.type;
        to.posted = from.posted;
        to.deleted = from.deleted;
        to.date = from.date;
        to.journalDate = from.journalDate;
        to.invoiceDate = from.invoiceDate;
        to.dueDate = from.dueDate;
        to.discountDate = from.discountDate;
        to.periodStamp = PeriodStampOfDate(from.date, periods);
        to.openInvoiceId = from.openInvoiceId;
        to.discountPercent = from.discountPercent;
        to.amount = from.amount;
        to.discountAvailable = from.discountAvailable;
        to.total = from.total;
        return to;
      });
}

namespace {

template <class Old>
TagGLTranHdr ConvGLHeader(const Old& from) {
  TagGLTranHdr to{};
  ConvText(to.journal, from.journal);
  ConvText(to.entry, from.entry);
  to.date = from.date;
  ConvText(to.reference, from.reference);
  to.posted = from.posted;
  to.reverse = from.reverse;
  to.journalDate = from.journalDate;
  to.total = from.total;
  return to;
}

template <class Old>
std::string_view EntryOf(const Old& from) {
  return from.entry.view();
}

}  // namespace

Status ConvertGLHeaders(RecordFile<TagGLTranHdr>& current, RecordFile<TagGLTranHdrV5>& old) {
  return ConvWalk(current, old, EntryOf<TagGLTranHdrV5>, [](const TagGLTranHdrV5& from) {
    TagGLTranHdr to = ConvGLHeader(from);
    to.deleted = IsDeleted(from.reference);
    return to;
  });
}

Status ConvertGLHeadersAlt(RecordFile<TagGLTranHdr>& current, RecordFile<TagGLTranHdrV5Alt>& old) {
  return ConvWalk(current, old, EntryOf<TagGLTranHdrV5Alt>, [](const TagGLTranHdrV5Alt& from) {
    TagGLTranHdr to = ConvGLHeader(from);
    to.deleted = from.deleted;
    return to;
  });
}

namespace {

template <class Old>
TagCashTranHdr ConvCashHeader(const Old& from, const TagPeriods& periods) {
  TagCashTranHdr to{};
  ConvText(to.journal, from.journal);
  ConvText(to.number, from.number);
  ConvText(to.bankAccount, from.bankAccount);
  ConvText(to.checkNumber, from.checkNumber);
  ConvText(to.reference, from.reference);
  ConvText(to.payeeCode, from.payeeCode);
  to.type = from.flags.type;
  to.method = from.flags.method;
  to.payeeKind = from.flags.payeeKind;
  to.application = from.flags.application;
  to.spareLetter = from.flags.spareLetter;
  to.posted = from.flags.posted;
  to.date = from.date;
  to.journalDate = from.journalDate;
  to.checkDate = from.checkDate;
  to.periodStamp = PeriodStampOfDate(from.date, periods);
  to.amount = from.amount;
  to.discount = from.discount;
  to.payee = ConvAddressBlock(from.payee);
  return to;
}

template <class Old>
std::string_view NumberOf(const Old& from) {
  return from.number.view();
}

}  // namespace

Status ConvertCashHeaders(RecordFile<TagCashTranHdr>& current, RecordFile<TagCashTranHdrV5>& old,
                          const TagPeriods& periods) {
  return ConvWalk(current, old, NumberOf<TagCashTranHdrV5>,
                  [&periods](const TagCashTranHdrV5& from) {
                    TagCashTranHdr to = ConvCashHeader(from, periods);
                    to.deleted = IsDeleted(from.reference);
                    return to;
                  });
}

Status ConvertCashHeadersAlt(RecordFile<TagCashTranHdr>& current,
                             RecordFile<TagCashTranHdrV5Alt>& old, const TagPeriods& periods) {
  return ConvWalk(current, old, NumberOf<TagCashTranHdrV5Alt>,
                  [&periods](const TagCashTranHdrV5Alt& from) {
                    TagCashTranHdr to = ConvCashHeader(from, periods);
                    ConvText(to.memo, from.memo);
                    to.deleted = from.deleted;
                    return to;
                  });
}

namespace {

TagCashTranLine ConvCashLine(const TagRecurringPaymentLineV5& from) {
  TagCashTranLine to{};
  ConvText(to.journal, from.journal);
  ConvText(to.number, from.number);
  to.line = from.line;
  ConvText(to.description, from.description);
  ConvText(to.account, from.account);
  ConvText(to.invoice, from.invoice);
  to.amount = from.amount;
  to.discount = from.discount;
  to.invoiceAmount = from.invoiceAmount;
  return to;
}

}  // namespace

Status ConvCashLinesOfHeader(RecordFile<TagCashTranLine>& current,
                             RecordFile<TagCashTranLineV5>& old, const ConvOpenInvoices& lines,
                             const TagCashTranHdr& header) {
  const bool rebuilds =
      header.application != CashApplication::kGeneralLedger && ConvIsNo(header.posted.letter);
  auto read = old.AtOrAfter({header.journal.view(), header.number.view()});
  while (read && read->line.journal == header.journal && read->line.number == header.number) {
    StatusSetLine(1, read->line.number.view());
    TagCashTranLine line = ConvCashLine(read->line);
    ConvText(line.payeeCode, header.payeeCode);
    line.type = header.type;
    line.application = header.application;
    if (rebuilds) {
      const auto rebuilt = RebuildLine(lines, read->openInvoicePosition);
      if (!rebuilt) return rebuilt.status();
      line.openInvoiceId = rebuilt->lineId;
    }
    if (const Outcome inserted = current.Insert(line); !inserted) return inserted.status();
    read = old.Next();
  }
  return read.failed() ? read.status() : Status::kOk;
}

Status ConvertCashLines(RecordFile<TagCashTranHdr>& headers, RecordFile<TagCashTranLine>& current,
                        RecordFile<TagCashTranLineV5>& old, const ConvOpenInvoices& receivables,
                        const ConvOpenInvoices& payables) {
  auto walk = headers.All();
  for (const TagCashTranHdr& header : walk) {
    if (header.reference == kDeletedReference) continue;
    const ConvOpenInvoices& lines =
        header.application == CashApplication::kReceivables ? receivables : payables;
    if (const Status status = ConvCashLinesOfHeader(current, old, lines, header);
        status != Status::kOk) {
      return status;
    }
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}

Status ConvertRecurringPaymentLines(RecordFile<TagCashTranLine>& current,
                                    RecordFile<TagRecurringPaymentLineV5>& old) {
  return ConvWalk(current, old, NumberOf<TagRecurringPaymentLineV5>,
                  [](const TagRecurringPaymentLineV5& from) {
                    TagCashTranLine to = ConvCashLine(from);
                    to.type = CashType::kRecurringPayment;
                    to.application = CashApplication::kGeneralLedger;
                    return to;
                  });
}

namespace {

// How the intermediate layout's method letter orders the entries of a bank account.
CheckKindCode KindCodeOf(char method) {
  switch (method) {
    case 'D': return CheckKindCode::kDeposit;
    case 'b': return CheckKindCode::kOtherDeposit;
    case 'C':
    case 'M': return CheckKindCode::kCheck;
    case 'c': return CheckKindCode::kOtherWithdrawal;
    default: return CheckKindCode::kVoid;
  }
}

template <class Old>
std::string_view CheckNumberOf(const Old& from) {
  return from.checkNumber.view();
}

}  // namespace

Status ConvertCheckRegister(RecordFile<TagCheckRegister>& current,
                            RecordFile<TagCheckRegisterV5>& old) {
  return ConvWalk(current, old, CheckNumberOf<TagCheckRegisterV5>,
                  [](const TagCheckRegisterV5& from) {
                    TagCheckRegister to{};
                    ConvText(to.bankAccount, from.bankAccount);
                    ConvText(to.checkNumber, from.checkNumber);
                    ConvText(to.payeeCode, from.payeeCode);
                    ConvText(to.payeeName, from.payeeName);
                    ConvText(to.reference, from.reference);
                    to.status = from.status;
                    to.method = from.method;
                    to.date = from.date;
                    to.amount = from.amount;
                    return to;
                  });
}

Status ConvertCheckRegisterAlt(RecordFile<TagCheckRegister>& current,
                               RecordFile<TagCheckRegisterV5Alt>& old) {
  return ConvWalk(current, old, CheckNumberOf<TagCheckRegisterV5Alt>,
                  [](const TagCheckRegisterV5Alt& from) {
                    TagCheckRegister to{};
                    ConvText(to.bankAccount, from.bankAccount);
                    ConvText(to.checkNumber, from.checkNumber);
                    ConvText(to.transactionNumber, from.transactionNumber);
                    ConvText(to.payeeCode, from.payeeCode);
                    ConvText(to.payeeName, from.payeeName);
                    ConvText(to.reference, from.reference);
                    to.status = from.status;
                    to.method = static_cast<CashMethod>(from.method);
                    to.kindCode = KindCodeOf(from.method);
                    to.date = from.date;
                    to.amount = from.amount;
                    return to;
                  });
}

namespace {

template <class Old>
std::string_view InvoiceOf(const Old& from) {
  return from.invoice.view();
}

template <class Old>
TagBackOrder ConvBackOrder(const Old& from) {
  TagBackOrder to{};
  ConvText(to.invoice, from.invoice);
  ConvText(to.customer, from.customer);
  ConvText(to.product, from.product);
  ConvText(to.description, from.description);
  to.salesFraction = from.salesFraction;
  to.purchaseFraction = from.purchaseFraction;
  to.date = from.date;
  to.ordered = from.ordered;
  to.shipped = from.shipped;
  to.backOrdered = from.backOrdered;
  to.price = from.price;
  return to;
}

}  // namespace

Status ConvertBackorders(RecordFile<TagBackOrder>& current, RecordFile<TagBackOrderV5>& old) {
  return ConvWalk(current, old, InvoiceOf<TagBackOrderV5>, [](const TagBackOrderV5& from) {
    TagBackOrder to = ConvBackOrder(from);
    to.discount.percent = static_cast<float>(*from.discountPercent);
    return to;
  });
}

Status ConvertBackordersAlt(RecordFile<TagBackOrder>& current, RecordFile<TagBackOrderV5Alt>& old) {
  return ConvWalk(current, old, InvoiceOf<TagBackOrderV5Alt>, [](const TagBackOrderV5Alt& from) {
    TagBackOrder to = ConvBackOrder(from);
    to.discount = from.discount;
    return to;
  });
}

namespace {

template <class Old>
TagAsmTranHdr ConvAssemblyHeader(const Old& from, const TagPeriods& periods) {
  TagAsmTranHdr to{};
  ConvText(to.number, from.number);
  ConvText(to.product, from.product);
  ConvText(to.reference, from.reference);
  to.date = from.date;
  to.journalDate = from.journalDate;
  to.periodStamp = PeriodStampOfDate(from.date, periods);
  to.posted = from.posted;
  to.quantity = from.quantity;
  to.totalCost = from.totalCost;
  to.purchaseFraction = from.purchaseFraction;
  to.kind = from.kind;
  return to;
}

}  // namespace

Status ConvertAssemblyHeaders(RecordFile<TagAsmTranHdr>& current, RecordFile<TagAsmTranHdrV5>& old,
                              const TagPeriods& periods) {
  return ConvWalk(current, old, NumberOf<TagAsmTranHdrV5>, [&periods](const TagAsmTranHdrV5& from) {
    TagAsmTranHdr to = ConvAssemblyHeader(from, periods);
    to.deleted = IsDeleted(from.reference);
    return to;
  });
}

Status ConvertAssemblyHeadersAlt(RecordFile<TagAsmTranHdr>& current,
                                 RecordFile<TagAsmTranHdrV5Alt>& old, const TagPeriods& periods) {
  return ConvWalk(current, old, NumberOf<TagAsmTranHdrV5Alt>,
                  [&periods](const TagAsmTranHdrV5Alt& from) {
                    TagAsmTranHdr to = ConvAssemblyHeader(from, periods);
                    to.deleted = from.deleted;
                    return to;
                  });
}

char AssemblyLineHeaderStatus(RecordFile<TagAsmTranHdrV5>& oldHeaders,
                              std::string_view transaction) {
  const auto header = oldHeaders.Find(transaction);
  return header ? static_cast<char>(header->kind) : static_cast<char>(AssemblyKind::kAssemble);
}

Status ConvertAssemblyLines(RecordFile<TagAsmTranHdrV5>& oldHeaders,
                            RecordFile<TagAsmTranLine>& current,
                            RecordFile<TagAsmTranLineV5>& old) {
  return ConvWalk(
      current, old, NumberOf<TagAsmTranLineV5>, [&oldHeaders](const TagAsmTranLineV5& from) {
        TagAsmTranLine to{};
        ConvText(to.number, from.number);
        to.line = from.line;
        ConvText(to.component, from.component);
        to.overridden = from.overridden;
        to.kind =
            static_cast<AssemblyKind>(AssemblyLineHeaderStatus(oldHeaders, from.number.view()));
        to.available = from.available;
        to.needed = from.needed;
        to.shortage = from.shortage;
        to.newOnHand = from.newOnHand;
        to.cost = from.cost;
        to.fraction = from.fraction;
        return to;
      });
}

namespace {

// The flags that followed the old five-character tax codes; the current codes are longer.
void MarkOldTaxFlags(TagSalesAnalysisLine& to) {
  for (TagLineTax& tax : to.taxes) tax.code.bytes[decltype(tax.code)::kLength] = 'N';
}

}  // namespace

Status ConvertSalesAnalysis(RecordFile<TagSalesAnalysisLine>& current,
                            RecordFile<TagSalesAnalysisLineV5>& old) {
  return ConvWalk(current, old, NumberOf<TagSalesAnalysisLineV5>,
                  [](const TagSalesAnalysisLineV5& from) {
                    TagSalesAnalysisLine to{};
                    to.docClass = from.docClass;
                    ConvText(to.number, from.number);
                    to.line = from.line;
                    to.kind = from.kind;
                    ConvText(to.item, from.item);
                    ConvTextPadded(to.department, from.department);
                    to.fraction = from.fraction;
                    to.reserved1 = from.reserved1;
                    ConvText(to.customer, from.customer);
                    to.discountable = from.discountable;
                    ConvText(to.description, from.description);
                    to.taxes[0].applies = from.taxed;
                    to.ordered = from.ordered;
                    to.shipped = from.shipped;
                    to.backOrdered = from.backOrdered;
                    to.price = from.price;
                    to.discount.amount = from.discountAmount;
                    to.extendedAmount = from.extendedAmount;
                    to.date = from.date;
                    ConvTextUpper(to.salesperson, from.salesperson);
                    to.reserved2 = from.reserved3;
                    to.extendedCost = from.extendedCost;
                    to.commissionable = false;
                    MarkOldTaxFlags(to);
                    to.discount.applies = !ZqFxNumIsZero(to.discount.amount);
                    to.unitCost = ZqFxNumDivide(from.extendedCost, from.shipped);
                    if (to.docClass == DocClass::kReturn) {
                      to.ordered = std::fabs(to.ordered);
                      to.shipped = std::fabs(to.shipped);
                      to.discount.amount = std::fabs(to.discount.amount);
                      to.extendedAmount = std::fabs(to.extendedAmount);
                    }
                    return to;
                  });
}

Status ConvertSalesAnalysisAlt(RecordFile<TagSalesAnalysisLine>& current,
                               RecordFile<TagSalesAnalysisLineV5Alt>& old) {
  return ConvWalk(current, old, NumberOf<TagSalesAnalysisLineV5Alt>,
                  [](const TagSalesAnalysisLineV5Alt& from) {
                    TagSalesAnalysisLine to{};
                    to.docClass = from.docClass;
                    ConvText(to.number, from.number);
                    to.line = from.line;
                    to.kind = from.kind;
                    ConvText(to.item, from.item);
                    ConvText(to.description, from.description);
                    ConvTextPadded(to.department, from.department);
                    ConvText(to.customer, from.customer);
                    to.reserved1 = from.reserved1;
                    ConvText(to.salesperson, from.salesperson);
                    to.reserved2 = from.reserved2;
                    to.fraction = from.fraction;
                    to.discountable = from.discountable;
                    to.commissionable = from.commissionable;
                    to.date = from.date;
                    for (size_t i = 0; i < std::size(to.taxes); ++i) {
                      ConvText(to.taxes[i].code, from.taxes[i].code);
                      to.taxes[i].applies = from.taxes[i].applies;
                      to.taxes[i].rate = from.taxes[i].rate;
                      to.taxes[i].amount = from.taxes[i].amount;
                    }
                    MarkOldTaxFlags(to);
                    to.discount = from.discount;
                    to.extendedCost = from.extendedCost;
                    to.extendedAmount = from.extendedAmount;
                    to.ordered = from.ordered;
                    to.shipped = from.shipped;
                    to.backOrdered = from.backOrdered;
                    to.price = from.price;
                    to.unitCost = from.unitCost;
                    return to;
                  });
}
