#include "menus/file/convert/transaction_records.h"

#include <cstdint>

#include "base/include/messages.h"
#include "base/include/open_invoice_header.h"
#include "base/include/open_invoices.h"
#include "base/include/periods.h"
#include "base/include/status_window.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/record_walk.h"

namespace {

bool IsCopiedStatus(OpenInvoiceStatus status) {
  return status == OpenInvoiceStatus::kPosted || status == OpenInvoiceStatus::kBalanceForward ||
         status == OpenInvoiceStatus::kOrder;
}
// What the two layouts of receivables and payables headers share, under the same names.
template <class Old>
TagARAPTranHdr ConvCommonARAPHeader(const Old& from, const TagPeriods& periods) {
  TagARAPTranHdr to{};
  ConvText(to.number, from.number);
  ConvText(to.code, from.code);
  ConvText(to.invoice, from.invoice);
  ConvText(to.reference, from.reference);
  to.type = from.type;
  to.date = from.date;
  to.journalDate = from.journalDate;
  to.dueDate = from.dueDate;
  to.discountDate = from.discountDate;
  to.discountPercent = from.discountPercent;
  to.total = from.total;
  to.periodStamp = PeriodStampOfDate(from.date, periods);
  return to;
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
        to = ConvCommonARAPHeader(from, periods);
        to.invoiceDate = from.date;
        to.posted.letter = from.posted.letter;
        to.deleted = ConvIsDeleted(from.reference);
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

Status ConvertARAPHeaders100(RecordFile<TagARAPTranHdr>& current,
                             RecordFile<TagARAPTranHdr100>& old, const TagPeriods& periods) {
  return ConvWalk(
      current, old, [](const TagARAPTranHdr100& from) { return from.number.view(); },
      [&periods](const TagARAPTranHdr100& from) {
        TagARAPTranHdr to = ConvCommonARAPHeader(from, periods);
        ConvText(to.salesperson, from.salesperson);
        to.posted = from.posted;
        to.deleted = from.deleted;
        to.invoiceDate = from.invoiceDate;
        to.openInvoiceId = from.openInvoiceId;
        to.amount = from.amount;
        to.discountAvailable = from.discountAvailable;
        return to;
      });
}
