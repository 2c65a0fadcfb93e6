#include "menus/file/convert/document_records.h"

#include <algorithm>
#include <cstring>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/periods.h"
#include "base/include/status_window.h"
#include "menus/file/convert/document_walks.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/record_walk.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

using namespace conv_documents;

// The export marks of invoices, which one intermediate version kept beside the company's files.
constexpr std::string_view kExportMarksFile = "ZQAINXT.DB";

// Rebuilds the open-invoice line at `position`, when there is one, and gives its new id.
Status RebuildLine(const ConvOpenInvoices& lines, uint32_t position, Stored<int32_t>& id) {
  if (position == 0) return Status::kOk;
  const auto old = lines.old.At(Position(position));
  if (!old) return old.status();
  TagOpenInvoice line = ConvOpenInvoiceLine(lines.file, *old);
  if (const Status status = ConvOpenInvoiceAppend(lines.current, lines.file, line);
      status != Status::kOk) {
    return status;
  }
  id = line.lineId;
  return Status::kOk;
}

// The flag that followed a tax code of five characters, in the last byte of the current code.
void MarkOldTaxFlag(Text<7>& code) { code.bytes[Text<7>::kLength] = 'N'; }

void CopyFlags(TagDocHdr& to, const DocFlagsV5& from) {
  to.deleted = from.deleted;
  to.printed = from.printed;
  to.printedOnJournal = from.printedOnJournal;
  to.posted = from.posted;
  to.spareFlag = from.spareFlag;
}

template <class Old>
void CopyCommonHeader(TagDocHdr& to, const Old& from) {
  to.key.docClass = from.docClass;
  ConvText(to.key.number, from.number);
  ConvText(to.party, from.party);
  ConvText(to.termsCode, from.termsCode);
  ConvText(to.termsDescription, from.termsDescription);
  ConvText(to.shipVia, from.shipVia);
  ConvText(to.fob, from.fob);
  ConvText(to.yourReference, from.yourReference);
  ConvText(to.ourReference, from.ourReference);
  ConvTextPadded(to.department, from.department);
  ConvText(to.bankAccount, from.bankAccount);
  ConvText(to.depositNumber, from.depositNumber);
  ConvText(to.paymentReference, from.paymentReference);
  std::ranges::copy(from.footerLines, to.footerLines);
  CopyFlags(to, from.flags);
  to.date = from.date;
  to.discountDate = from.discountDate;
  to.dueDate = from.dueDate;
  to.subtotal = from.subtotal;
  to.commissionableTotal = from.commissionableTotal;
  to.discountableTotal = from.discountableTotal;
  to.costTotal = from.costTotal;
  to.total = from.total;
  to.payment = from.payment;
  to.netToPay = from.netToPay;
  to.billTo = ConvAddressBlock(from.billTo);
  to.shipTo = ConvAddressBlock(from.shipTo);
}

TagDocHdr ConvDocHeader(const TagDocHdrV5& from, const TagPeriods& periods) {
  TagDocHdr to{};
  CopyCommonHeader(to, from);
  ConvText(to.taxes[0].code, from.taxCode);
  ConvTextUpper(to.salesperson, from.salesperson);
  ConvText(to.taxId, from.taxId.blank() ? from.otherTaxId : from.taxId);
  to.reserved1 = from.reserved1;
  to.taxes[0].taxable = from.taxable;
  to.taxes[0].amount = from.tax;
  to.shippingChoice = static_cast<ShippingChoice>(
      from.shipTo.block.country.bytes[decltype(TagAddressV5Short::country)::kLength]);
  to.periodStamp = PeriodStampOfDate(from.date, periods);
  return to;
}

// Unposted documents other than orders rebuild their lines, and the tax tables give the rate of
// the tax code; a code that they lack takes the rate that the amounts give.
Status LinkDocHeader(const TagDocHdrV5& from, TagDocHdr& to, const ConvDocLinks& links) {
  if (ConvIsNo(from.flags.deleted.letter) && ConvIsNo(from.flags.posted.letter) &&
      from.docClass != DocClass::kOrder) {
    if (const Status status = RebuildLine(links.lines, from.openInvoicePosition, to.openInvoiceId);
        status != Status::kOk) {
      return status;
    }
    if (const Status status =
            RebuildLine(links.lines, from.paymentOpenInvoicePosition, to.paymentOpenInvoiceId);
        status != Status::kOk) {
      return status;
    }
  }
  const auto table = links.oldTaxTables.Find(from.taxCode.view());
  to.taxes[0].rate =
      table ? *table->salesRate : static_cast<float>(ZqFxNumDivide(from.tax, from.taxable) * 100);
  return Status::kOk;
}

// What the line layouts share, under the same names.
template <class Old>
TagDocLine ConvCommonLine(const Old& from) {
  TagDocLine to{};
  to.key.docClass = from.docClass;
  ConvText(to.key.number, from.number);
  to.line = from.line;
  to.kind = DocLineKindOfStored(from.kind);
  ConvText(to.measure, from.measure);
  ConvText(to.item, from.item);
  ConvText(to.description, from.description);
  ConvTextPadded(to.department, from.department);
  ConvText(to.party, from.party);
  ConvText(to.vendorProduct, from.vendorProduct);
  to.salesFraction = from.salesFraction;
  to.purchaseFraction = from.purchaseFraction;
  to.ordered = from.ordered;
  to.shipped = from.shipped;
  to.backOrdered = from.backOrdered;
  to.price = from.price;
  to.extendedAmount = from.extendedAmount;
  to.unitCost = from.unitCost;
  return to;
}

TagDocLine ConvDocLine(const TagDocLineV5& from) {
  TagDocLine to = ConvCommonLine(from);
  ConvText(to.taxes[0].code, from.taxCode);
  to.discountable = static_cast<bool>(from.discountable);
  to.commissionable = false;
  to.taxes[0].applies = static_cast<bool>(from.taxed);
  to.taxes[0].rate = from.taxRate;
  to.taxes[0].amount = from.taxAmount;
  MarkOldTaxFlag(to.taxes[0].code);
  MarkOldTaxFlag(to.taxes[1].code);
  to.taxes[1].applies = false;
  to.discount.applies = true;
  to.discount.percent = static_cast<float>(*from.discountPercent);
  to.discount.amount = from.discountAmount;
  to.extendedCost = from.unitCost * from.shipped;
  return to;
}

}  // namespace

Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const ConvDocLinks& links, const TagPeriods& periods, ConvDocKind kind) {
  return ConvertHeadersWith(current, old, kind,
                            [&links, &periods](const TagDocHdrV5& from, TagDocHdr& to) {
                              to = ConvDocHeader(from, periods);
                              return LinkDocHeader(from, to, links);
                            });
}

Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const TagPeriods& periods, ConvDocKind kind) {
  return ConvertHeadersWith(current, old, kind, [&periods](const TagDocHdrV5& from, TagDocHdr& to) {
    to = ConvDocHeader(from, periods);
    return Status::kOk;
  });
}

Status ConvertDocHeaders1140(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdr1140>& old,
                             const TagPeriods& periods, ConvDocKind kind) {
  return ConvertHeadersWith(current, old, kind,
                            [&periods](const TagDocHdr1140& from, TagDocHdr& to) {
                              CopyCommonHeader(to, from);
                              ConvText(to.salesperson, from.salesperson);
                              ConvText(to.taxId, from.taxId);
                              to.reserved1 = from.reserved2;
                              to.shippingChoice = from.shippingChoice;
                              to.openInvoiceId = from.openInvoiceId;
                              to.paymentOpenInvoiceId = from.paymentOpenInvoiceId;
                              ConvText(to.taxes[0].code, from.tax.code);
                              to.taxes[0].rate = from.tax.rate;
                              to.taxes[0].taxable = from.tax.taxable;
                              to.taxes[0].amount = from.tax.amount;
                              ConvText(to.taxes[1].code, from.otherTaxCode);
                              MarkOldTaxFlag(to.taxes[0].code);
                              MarkOldTaxFlag(to.taxes[1].code);
                              to.discountTotal = from.discountTotal;
                              to.periodStamp = PeriodStampOfDate(from.date, periods);
                              return Status::kOk;
                            });
}

TagDocHdr ConvDocHeaderCopy(const TagDocHdr1245& from) {
  TagDocHdr to{};
  to.key.docClass = from.docClass;
  to.key.number = from.number;
  std::memcpy(BytesOf(to).subspan(offsetof(TagDocHdr, party)).data(), from.fromParty.bytes,
              sizeof from.fromParty);
  to.exportMark = 0;
  to.receiptCount = 0;
  return to;
}

Status ConvertDocHeaders1245(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdr1245>& old,
                             ConvDocKind kind) {
  RecordFile<TagDocExportMarkV5> marks;
  const std::string marksPath = JoinPath(FilesGetDataFolder(), kExportMarksFile);
  if (kind == ConvDocKind::kInvoices && ZqFxFileAccess(marksPath)) {
    if (const Outcome opened = marks.Open(marksPath); !opened) return opened.status();
  }
  return ConvertHeadersWith(current, old, kind, [&marks](const TagDocHdr1245& from, TagDocHdr& to) {
    to = ConvDocHeaderCopy(from);
    const bool marked = from.docClass == DocClass::kInvoice || from.docClass == DocClass::kReturn;
    if (!marks.isOpen() || !marked) return Status::kOk;
    const auto mark = marks.Find({from.docClass, from.number.view()});
    if (mark) to.exportMark = mark->exportMark;
    return mark || mark.missing() ? Status::kOk : mark.status();
  });
}

Status ConvertDocLines(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5>& old,
                       RecordFile<TagDocHdrV5>& oldHeaders, const TagPeriods& periods,
                       ConvDocKind kind) {
  return ConvertLinesWith(current, old, oldHeaders, kind,
                          [&periods](const TagDocLineV5& from, const TagDocHdrV5& header) {
                            TagDocLine line = ConvDocLine(from);
                            line.periodStamp = PeriodStampOfDate(header.date, periods);
                            return line;
                          });
}

Status ConvertDocLines230(RecordFile<TagDocLine>& current, RecordFile<TagDocLine230>& old,
                          RecordFile<TagDocHdr1140>& oldHeaders, const TagPeriods& periods,
                          ConvDocKind kind) {
  return ConvertLinesWith(current, old, oldHeaders, kind,
                          [&periods](const TagDocLine230& from, const TagDocHdr1140& header) {
                            TagDocLine to = ConvCommonLine(from);
                            to.discountable = from.discountable;
                            to.commissionable = from.commissionable;
                            to.serialLinkId = from.serialLinkId;
                            for (size_t i = 0; i < std::size(to.taxes); ++i) {
                              ConvText(to.taxes[i].code, from.taxes[i].code);
                              MarkOldTaxFlag(to.taxes[i].code);
                              to.taxes[i].applies = from.taxes[i].applies;
                              to.taxes[i].rate = from.taxes[i].rate;
                              to.taxes[i].amount = from.taxes[i].amount;
                            }
                            to.discount = from.discount;
                            to.extendedCost = from.extendedCost;
                            to.periodStamp = PeriodStampOfDate(header.date, periods);
                            return to;
                          });
}

TagDocLine ConvDocLineCopy(const TagDocLine236& from) {
  TagDocLine to{};
  to.key.docClass = from.docClass;
  to.key.number = from.number;
  const Bytes bytes = BytesOf(to);
  std::memcpy(bytes.subspan(offsetof(TagDocLine, line)).data(), from.toPeriodStamp.bytes,
              sizeof from.toPeriodStamp);
  std::memcpy(bytes.subspan(offsetof(TagDocLine, taxes)).data(), from.fromTaxes.bytes,
              sizeof from.fromTaxes);
  to.orderLineId = 0;
  return to;
}

Status ConvertDocLines236(RecordFile<TagDocLine>& current, RecordFile<TagDocLine236>& old,
                          RecordFile<TagDocHdr1245>& oldHeaders, ConvDocKind kind) {
  return ConvertLinesWith(
      current, old, oldHeaders, kind,
      [](const TagDocLine236& from, const TagDocHdr1245&) { return ConvDocLineCopy(from); });
}

void ConvDocLineReadHeader(RecordFile<TagDocHdrV5>& headers, char status, std::string_view number,
                           TagDocHdrV5& held) {
  ReadHeld(headers, status, number, held);
}

void ConvDocLineReadHeader1140(RecordFile<TagDocHdr1140>& headers, char status,
                               std::string_view number, TagDocHdr1140& held) {
  ReadHeld(headers, status, number, held);
}
