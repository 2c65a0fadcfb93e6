#include "menus/file/convert/document_records.h"

#include <algorithm>
#include <cstring>

#include "base/include/data_file.h"
#include "base/include/messages.h"
#include "base/include/numbering.h"
#include "base/include/periods.h"
#include "base/include/status_window.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/record_walk.h"
#include "platform/framework/files.h"
#include "platform/framework/paths.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

// The export marks of invoices, which one intermediate version kept beside the company's files.
constexpr std::string_view kExportMarksFile = "ZQAINXT.DB";

bool IsOrderOrReceipt(DocClass docClass) {
  return docClass == DocClass::kOrder || docClass == DocClass::kInvoice;
}

// The purchase-order files, which the receipts' orders move into.
struct PurchaseOrderFiles {
  DataFile<TagDocHdr> headers{FileNo::kPurchaseOrderHeaders, OpenMode::kNormal};
  DataFile<TagDocLine> receiptLines{FileNo::kPurchasingLines, OpenMode::kNormal};
  DataFile<TagDocLine> lines{FileNo::kPurchaseOrderLines, OpenMode::kNormal};
};

template <class File>
Status OpenShown(File& file) {
  const Outcome opened = file.Open();
  if (!opened) MsgFileError(opened.error());
  return opened.status();
}

Status InsertShown(RecordFile<TagDocLine>& file, const TagDocLine& line) {
  const Outcome inserted = file.Insert(line);
  if (!inserted) MsgFileError(inserted.error());
  return inserted.status();
}

// An order goes to the purchase-order headers only. A receipt stays a receipt and, when it has a
// line with an ordered quantity, is also written as the order it received.
Status SplitReceipt(TagDocHdr header, RecordFile<TagDocHdr>& receipts, PurchaseOrderFiles& orders) {
  header.key.sequence = 0;
  bool writeOrder = true;
  const bool isReceipt = header.key.docClass == DocClass::kInvoice;
  if (isReceipt) {
    writeOrder = ConvReceiptHasOpenQty(orders.receiptLines, header);
    header.key.docClass = DocClass::kOrder;
    header.receiptCount = 1;
  } else {
    header.receiptCount = 0;
  }
  if (writeOrder) {
    TagDocHdr order = header;
    order.printed = true;
    order.printedOnJournal = true;
    order.openInvoiceId = 0;
    order.paymentOpenInvoiceId = 0;
    const Outcome inserted = orders.headers.Insert(order);
    if (!inserted) {
      MsgFileError(inserted.error());
      return inserted.status();
    }
  }
  if (!isReceipt) return Status::kOk;
  header.key.docClass = DocClass::kInvoice;
  header.key.sequence = 1;
  header.receiptCount = 0;
  return receipts.Insert(header).status();
}

// Walks the old headers; `build` makes each current header, or gives the status that ends the
// walk. The receipts of purchasing are split.
template <class OldHeader, class Build>
Status ConvertHeadersWith(RecordFile<TagDocHdr>& current, RecordFile<OldHeader>& old,
                          FileNo document, Build build) {
  PurchaseOrderFiles orders;
  const bool splits = document == FileNo::kPurchasingHeaders;
  if (splits) {
    if (const Status status = OpenShown(orders.headers); status != Status::kOk) return status;
    if (const Status status = OpenShown(orders.receiptLines); status != Status::kOk) {
      return status;
    }
  }
  auto walk = old.All();
  for (const OldHeader& from : walk) {
    StatusSetLine(1, from.number.view());
    TagDocHdr header{};
    if (const Status status = build(from, header); status != Status::kOk) return status;
    header.key.sequence = 0;
    header.receiptCount = 0;
    if (splits && IsOrderOrReceipt(header.key.docClass)) {
      if (const Status status = SplitReceipt(header, current, orders); status != Status::kOk) {
        return status;
      }
    } else if (const Outcome inserted = current.Insert(header); !inserted) {
      return inserted.status();
    }
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}

// Reads the old header of a line unless it is the one held: under the line's own status, else
// as an order. When neither is found, the header held is all zeros.
template <class OldHeader>
void ReadHeld(RecordFile<OldHeader>& headers, char status, std::string_view number,
              OldHeader& held) {
  if (static_cast<char>(held.docClass) == status && held.number == number) return;
  for (const char docClass : {status, static_cast<char>(DocClass::kOrder)}) {
    if (const auto header = headers.Find({docClass, number})) {
      held = *header;
      return;
    }
  }
  held = OldHeader{};
}

// Receipts of purchasing: each line goes to the purchase-order lines with its open quantity, and
// stays among the receipt lines when its header is a receipt.
Status SplitReceiptLine(TagDocLine line, DocClass headerClass, RecordFile<TagDocLine>& receipts,
                        RecordFile<TagDocLine>& orderLines) {
  const auto id = DocNextNumber(TransKind::kOrderLineId, Numbering::kTake);
  if (!id) return Status::kIoError;
  line.orderLineId = *id;
  line.key.docClass = DocClass::kOrder;
  line.key.sequence = 0;
  const bool isOrder = headerClass == DocClass::kOrder;
  if (isOrder || !ZqFxNumIsZero(line.ordered)) {
    if (isOrder) line.shipped = 0.0;
    line.backOrdered = std::max(0.0, line.ordered - line.shipped);
    if (const Status status = InsertShown(orderLines, line); status != Status::kOk) return status;
  }
  if (isOrder) return Status::kOk;
  line.key.docClass = DocClass::kInvoice;
  line.key.sequence = 1;
  return receipts.Insert(line).status();
}

// Walks the old lines; `build` makes each current line from it and the old header held.
template <class OldLine, class OldHeader, class Build>
Status ConvertLinesWith(RecordFile<TagDocLine>& current, RecordFile<OldLine>& old,
                        RecordFile<OldHeader>& oldHeaders, FileNo headerFile, Build build) {
  DataFile<TagDocLine> orderLines{FileNo::kPurchaseOrderLines, OpenMode::kNormal};
  if (const Status status = OpenShown(orderLines); status != Status::kOk) return status;
  const bool splits = headerFile == FileNo::kPurchasingHeaders;
  OldHeader held{};
  auto walk = old.All();
  for (const OldLine& from : walk) {
    StatusSetLine(1, from.number.view());
    ReadHeld(oldHeaders, static_cast<char>(from.docClass), from.number.view(), held);
    const TagDocLine line = build(from, held);
    if (splits && IsOrderOrReceipt(held.docClass)) {
      if (const Status status = SplitReceiptLine(line, held.docClass, current, orderLines);
          status != Status::kOk) {
        return status;
      }
    } else if (const Outcome inserted = current.Insert(line); !inserted) {
      return inserted.status();
    }
  }
  return walk.failed() ? walk.error().status : Status::kOk;
}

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
  to.department = from.department.view();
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

TagDocLine ConvDocLine(const TagDocLineV5& from) {
  TagDocLine to{};
  to.key.docClass = from.docClass;
  ConvText(to.key.number, from.number);
  to.line = from.line;
  to.kind = from.kind;
  ConvText(to.measure, from.measure);
  ConvText(to.item, from.item);
  ConvText(to.description, from.description);
  to.department = from.department.view();
  ConvText(to.party, from.party);
  ConvText(to.taxes[0].code, from.taxCode);
  ConvText(to.vendorProduct, from.vendorProduct);
  to.salesFraction = from.salesFraction;
  to.purchaseFraction = from.purchaseFraction;
  to.discountable = static_cast<bool>(from.discountable);
  to.commissionable = false;
  to.taxes[0].applies = static_cast<bool>(from.taxed);
  to.taxes[0].rate = from.taxRate;
  to.taxes[0].amount = from.taxAmount;
  MarkOldTaxFlag(to.taxes[0].code);
  MarkOldTaxFlag(to.taxes[1].code);
  to.taxes[1].applies = false;
  to.ordered = from.ordered;
  to.shipped = from.shipped;
  to.backOrdered = from.backOrdered;
  to.price = from.price;
  to.discount.applies = true;
  to.discount.percent = static_cast<float>(*from.discountPercent);
  to.discount.amount = from.discountAmount;
  to.extendedAmount = from.extendedAmount;
  to.unitCost = from.unitCost;
  to.extendedCost = from.unitCost * from.shipped;
  return to;
}

}  // namespace

Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const ConvDocLinks& links, const TagPeriods& periods, FileNo document) {
  return ConvertHeadersWith(current, old, document,
                            [&links, &periods](const TagDocHdrV5& from, TagDocHdr& to) {
                              to = ConvDocHeader(from, periods);
                              return LinkDocHeader(from, to, links);
                            });
}

Status ConvertDocHeaders(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5>& old,
                         const TagPeriods& periods, FileNo document) {
  return ConvertHeadersWith(current, old, document,
                            [&periods](const TagDocHdrV5& from, TagDocHdr& to) {
                              to = ConvDocHeader(from, periods);
                              return Status::kOk;
                            });
}

Status ConvertDocHeadersAlt(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5Alt>& old,
                            const TagPeriods& periods, FileNo document) {
  return ConvertHeadersWith(current, old, document,
                            [&periods](const TagDocHdrV5Alt& from, TagDocHdr& to) {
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

TagDocHdr ConvDocHeaderCopy(const TagDocHdrV5Ext& from) {
  TagDocHdr to{};
  to.key.docClass = from.docClass;
  to.key.number = from.number;
  std::memcpy(BytesOf(to).subspan(offsetof(TagDocHdr, party)).data(), from.fromParty.bytes,
              sizeof from.fromParty);
  to.exportMark = 0;
  to.receiptCount = 0;
  return to;
}

Status ConvertDocHeadersExt(RecordFile<TagDocHdr>& current, RecordFile<TagDocHdrV5Ext>& old,
                            FileNo document) {
  RecordFile<TagDocExportMarkV5> marks;
  const std::string marksPath = JoinPath(FilesGetDataFolder(), kExportMarksFile);
  if (document == FileNo::kBillingHeaders && ZqFxFileAccess(marksPath)) {
    if (const Outcome opened = marks.Open(marksPath); !opened) return opened.status();
  }
  return ConvertHeadersWith(
      current, old, document, [&marks](const TagDocHdrV5Ext& from, TagDocHdr& to) {
        to = ConvDocHeaderCopy(from);
        const bool marked =
            from.docClass == DocClass::kInvoice || from.docClass == DocClass::kReturn;
        if (!marks.isOpen() || !marked) return Status::kOk;
        const auto mark = marks.Find({from.docClass, from.number.view()});
        if (mark) to.exportMark = mark->exportMark;
        return mark || mark.missing() ? Status::kOk : mark.status();
      });
}

Status ConvertDocLines(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5>& old,
                       RecordFile<TagDocHdrV5>& oldHeaders, const TagPeriods& periods,
                       FileNo headerFile) {
  return ConvertLinesWith(current, old, oldHeaders, headerFile,
                          [&periods](const TagDocLineV5& from, const TagDocHdrV5& header) {
                            TagDocLine line = ConvDocLine(from);
                            line.periodStamp = PeriodStampOfDate(header.date, periods);
                            return line;
                          });
}

Status ConvertDocLinesAlt(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5Alt>& old,
                          RecordFile<TagDocHdrV5Alt>& oldHeaders, const TagPeriods& periods,
                          FileNo headerFile) {
  return ConvertLinesWith(current, old, oldHeaders, headerFile,
                          [&periods](const TagDocLineV5Alt& from, const TagDocHdrV5Alt& header) {
                            TagDocLine to{};
                            to.key.docClass = from.docClass;
                            ConvText(to.key.number, from.number);
                            to.line = from.line;
                            to.kind = from.kind;
                            ConvText(to.measure, from.measure);
                            ConvText(to.item, from.item);
                            ConvText(to.description, from.description);
                            to.department = from.department.view();
                            ConvText(to.party, from.party);
                            ConvText(to.vendorProduct, from.vendorProduct);
                            to.salesFraction = from.salesFraction;
                            to.purchaseFraction = from.purchaseFraction;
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
                            to.extendedAmount = from.extendedAmount;
                            to.ordered = from.ordered;
                            to.shipped = from.shipped;
                            to.backOrdered = from.backOrdered;
                            to.price = from.price;
                            to.unitCost = from.unitCost;
                            to.periodStamp = PeriodStampOfDate(header.date, periods);
                            return to;
                          });
}

TagDocLine ConvDocLineCopy(const TagDocLineV5Ext& from) {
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

Status ConvertDocLinesAlt2(RecordFile<TagDocLine>& current, RecordFile<TagDocLineV5Ext>& old,
                           RecordFile<TagDocHdrV5Ext>& oldHeaders, FileNo headerFile) {
  return ConvertLinesWith(
      current, old, oldHeaders, headerFile,
      [](const TagDocLineV5Ext& from, const TagDocHdrV5Ext&) { return ConvDocLineCopy(from); });
}

void ConvDocLineReadHeader(RecordFile<TagDocHdrV5>& headers, char status, std::string_view number,
                           TagDocHdrV5& held) {
  ReadHeld(headers, status, number, held);
}

void ConvDocLineReadHeaderAlt(RecordFile<TagDocHdrV5Alt>& headers, char status,
                              std::string_view number, TagDocHdrV5Alt& held) {
  ReadHeld(headers, status, number, held);
}

bool ConvReceiptHasOpenQty(RecordFile<TagDocLine>& receiptLines, const TagDocHdr& header) {
  auto read = receiptLines.AtOrAfter({DocClass::kInvoice, header.key.number.view(), 1});
  while (read && read->key.number == header.key.number &&
         read->key.docClass == header.key.docClass && read->key.sequence == 1) {
    if (!ZqFxNumIsZero(read->ordered)) return true;
    read = receiptLines.Next();
  }
  if (read.failed()) MsgFileError(read.error());
  return false;
}
