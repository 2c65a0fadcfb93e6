#include "menus/file/convert/transaction_records.h"

#include <cmath>

#include "base/include/periods.h"
#include "base/include/status_window.h"
#include "menus/file/convert/master_records.h"
#include "menus/file/convert/record_walk.h"
#include "platform/values/numbers.h"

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
    to.deleted = ConvIsDeleted(from.reference);
    return to;
  });
}

Status ConvertGLHeaders43(RecordFile<TagGLTranHdr>& current, RecordFile<TagGLTranHdr43>& old) {
  return ConvWalk(current, old, EntryOf<TagGLTranHdr43>, [](const TagGLTranHdr43& from) {
    TagGLTranHdr to = ConvGLHeader(from);
    to.deleted = from.deleted;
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

Status ConvertBackorders139(RecordFile<TagBackOrder>& current, RecordFile<TagBackOrder139>& old) {
  return ConvWalk(current, old, InvoiceOf<TagBackOrder139>, [](const TagBackOrder139& from) {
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
  return ConvWalk(current, old, ConvNumberOf<TagAsmTranHdrV5>,
                  [&periods](const TagAsmTranHdrV5& from) {
                    TagAsmTranHdr to = ConvAssemblyHeader(from, periods);
                    to.deleted = ConvIsDeleted(from.reference);
                    return to;
                  });
}

Status ConvertAssemblyHeaders61(RecordFile<TagAsmTranHdr>& current,
                                RecordFile<TagAsmTranHdr61>& old, const TagPeriods& periods) {
  return ConvWalk(current, old, ConvNumberOf<TagAsmTranHdr61>,
                  [&periods](const TagAsmTranHdr61& from) {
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
      current, old, ConvNumberOf<TagAsmTranLineV5>, [&oldHeaders](const TagAsmTranLineV5& from) {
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

// What the two layouts of sales share, under the same names.
template <class Old>
TagSalesAnalysisLine ConvCommonSale(const Old& from) {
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
  to.fraction = from.fraction;
  to.discountable = from.discountable;
  to.date = from.date;
  to.ordered = from.ordered;
  to.shipped = from.shipped;
  to.backOrdered = from.backOrdered;
  to.price = from.price;
  to.extendedAmount = from.extendedAmount;
  to.extendedCost = from.extendedCost;
  return to;
}

// The flags that followed the old five-character tax codes; the current codes are longer.
void MarkOldTaxFlags(TagSalesAnalysisLine& to) {
  for (TagLineTax& tax : to.taxes) tax.code.bytes[decltype(tax.code)::kLength] = 'N';
}

}  // namespace

Status ConvertSalesAnalysis(RecordFile<TagSalesAnalysisLine>& current,
                            RecordFile<TagSalesAnalysisLineV5>& old) {
  return ConvWalk(current, old, ConvNumberOf<TagSalesAnalysisLineV5>,
                  [](const TagSalesAnalysisLineV5& from) {
                    TagSalesAnalysisLine to = ConvCommonSale(from);
                    to.taxes[0].applies = from.taxed;
                    to.discount.amount = from.discountAmount;
                    ConvTextUpper(to.salesperson, from.salesperson);
                    to.reserved2 = from.reserved3;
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

Status ConvertSalesAnalysis257(RecordFile<TagSalesAnalysisLine>& current,
                               RecordFile<TagSalesAnalysisLine257>& old) {
  return ConvWalk(current, old, ConvNumberOf<TagSalesAnalysisLine257>,
                  [](const TagSalesAnalysisLine257& from) {
                    TagSalesAnalysisLine to = ConvCommonSale(from);
                    ConvText(to.salesperson, from.salesperson);
                    to.reserved2 = from.reserved2;
                    to.commissionable = from.commissionable;
                    for (size_t i = 0; i < std::size(to.taxes); ++i) {
                      ConvText(to.taxes[i].code, from.taxes[i].code);
                      to.taxes[i].applies = from.taxes[i].applies;
                      to.taxes[i].rate = from.taxes[i].rate;
                      to.taxes[i].amount = from.taxes[i].amount;
                    }
                    MarkOldTaxFlags(to);
                    to.discount = from.discount;
                    to.unitCost = from.unitCost;
                    return to;
                  });
}
