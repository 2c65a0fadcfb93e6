#include "menus/file/convert/transaction_records.h"

#include <cstdint>

#include "base/include/periods.h"
#include "base/include/status_window.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/record_walk.h"

namespace {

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

}  // namespace

Status ConvertCashHeaders(RecordFile<TagCashTranHdr>& current, RecordFile<TagCashTranHdrV5>& old,
                          const TagPeriods& periods) {
  return ConvWalk(current, old, ConvNumberOf<TagCashTranHdrV5>,
                  [&periods](const TagCashTranHdrV5& from) {
                    TagCashTranHdr to = ConvCashHeader(from, periods);
                    to.deleted = ConvIsDeleted(from.reference);
                    return to;
                  });
}

Status ConvertCashHeaders414(RecordFile<TagCashTranHdr>& current,
                             RecordFile<TagCashTranHdr414>& old, const TagPeriods& periods) {
  return ConvWalk(current, old, ConvNumberOf<TagCashTranHdr414>,
                  [&periods](const TagCashTranHdr414& from) {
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
  return ConvWalk(current, old, ConvNumberOf<TagRecurringPaymentLineV5>,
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

// What the two layouts of the register share, under the same names.
template <class Old>
TagCheckRegister ConvCommonCheck(const Old& from) {
  TagCheckRegister to{};
  ConvText(to.bankAccount, from.bankAccount);
  ConvText(to.checkNumber, from.checkNumber);
  ConvText(to.payeeCode, from.payeeCode);
  ConvText(to.payeeName, from.payeeName);
  ConvText(to.reference, from.reference);
  to.status = from.status;
  to.date = from.date;
  to.amount = from.amount;
  return to;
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
                    TagCheckRegister to = ConvCommonCheck(from);
                    to.method = from.method;
                    return to;
                  });
}

Status ConvertCheckRegister112(RecordFile<TagCheckRegister>& current,
                               RecordFile<TagCheckRegister112>& old) {
  return ConvWalk(current, old, CheckNumberOf<TagCheckRegister112>,
                  [](const TagCheckRegister112& from) {
                    TagCheckRegister to = ConvCommonCheck(from);
                    ConvText(to.transactionNumber, from.transactionNumber);
                    to.method = static_cast<CashMethod>(from.method);
                    to.kindCode = KindCodeOf(from.method);
                    return to;
                  });
}
