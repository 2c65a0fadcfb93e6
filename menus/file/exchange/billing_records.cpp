#include "menus/file/exchange/billing_records.h"

#include <fmt/core.h>

#include "platform/values/picture.h"
#include "platform/values/strings.h"

namespace {

constexpr int kRate = 3, kMoney = 2, kQuantity = 4, kUnitCost = 12, kWeight = 4;
constexpr char kFileRecord = '@', kHeaderRecord = 'H', kLineRecord = 'D', kSerialRecord = 'S';
constexpr std::string_view kHostName = "QuilletHOST", kProgramName = "Quillet Accounting";

// Returns are written with the sign that the host books them by.
double SignOf(DocClass docClass) { return docClass == DocClass::kReturn ? -1 : 1; }

char KindLetter(DocLineKind kind) {
  switch (kind) {
    case DocLineKind::kProduct:
    case DocLineKind::kNonInventoryProduct:
    case DocLineKind::kNegativeProduct: return 'P';
    case DocLineKind::kService: return 'S';
    case DocLineKind::kCode: return 'C';
    default: return 'D';
  }
}

// The code of a billing code line follows the letter that tells its kind.
std::string_view ItemCode(const TagDocLine& line) {
  const std::string_view item = line.item;
  if (line.kind != DocLineKind::kCode) return item;
  return item.empty() ? item : TrimView(item.substr(1), Trim::kLeft);
}

double ListPrice(const TagDocLine& line, const ExportItems& items) {
  if (line.IsProduct()) return items.product.salesPrice;
  if (line.kind == DocLineKind::kService) return items.service.price;
  return 0;
}

// A product that is gone is reported as one that goes below zero.
int TrackingOf(const TagDocLine& line, const ExportItems& items) {
  if (!line.IsProduct()) return 0;
  if (items.product.code.blank()) return static_cast<int>(InventoryTracking::kNegative);
  return static_cast<int>(items.product.Tracking());
}

}  // namespace

ExportRecord::ExportRecord(const ExportFormat& format, char type) : format_(format) {
  line_ += type;
}

void ExportRecord::Next() { line_ += format_.delimiter; }

void ExportRecord::Character(char value) {
  Next();
  if (value != 0) line_ += value;
}

void ExportRecord::Text(std::string_view value) {
  Next();
  if (format_.marker != 0) line_ += format_.marker;
  line_ += TrimView(value, Trim::kRight);
  if (format_.marker != 0) line_ += format_.marker;
}

void ExportRecord::Whole(int64_t value) {
  Next();
  line_ += fmt::format("{}", value);
}

void ExportRecord::DateOf(Date date) { Whole(date.number()); }

void ExportRecord::Amount(double value, int decimals) {
  Next();
  line_ += ZqFxNumToText(value, decimals);
}

std::string ExportRecord::Finish() && { return std::move(line_) + "\r\n"; }

std::string ExportBuildFirst(const ExportFormat& format, int32_t reference, Date today) {
  ExportRecord record(format, kFileRecord);
  record.Text(kHostName);
  record.Text(kProgramName);
  record.Whole(reference);
  record.DateOf(today);
  return std::move(record).Finish();
}

// The host's name is the first field, with whatever delimiter and marker the export had.
bool ExportIsOwnFile(std::string_view head) {
  constexpr size_t kMostAround = 3;
  return head.starts_with(kFileRecord) &&
         head.substr(0, kMostAround + kHostName.size()).find(kHostName) != std::string_view::npos;
}

std::string ExportBuildHeader(const ExportFormat& format, const TagDocHdr& header,
                              const TagTerms& terms, int32_t reference) {
  const double sign = SignOf(header.key.docClass);
  const TagDocTax& tax = header.taxes[0];
  const TagAddress& billTo = header.billTo;
  ExportRecord record(format, kHeaderRecord);
  record.Text(header.key.number);
  record.Text(header.deleted ? "V" : "1");
  record.Whole(0);
  record.Text(header.department);
  record.Text(header.party);
  for (size_t line = 0; line < TagAddress::kLineCount; ++line) record.Text(billTo.line(line));
  record.Text(billTo.city);
  record.Text(billTo.state);
  record.Text(billTo.zip);
  record.DateOf(header.date);
  record.Text(billTo.phone1);
  record.Text(tax.code);
  record.Amount(tax.rate, kRate);
  record.Text(header.termsCode);
  record.Character(static_cast<char>(terms.type));
  record.Character(terms.nextMonth.letter);
  record.Amount(terms.discountPercent, 0);
  record.Whole(terms.discountDays);
  record.Whole(terms.dueDays);
  record.Whole(terms.closingDay);
  record.Text(header.salesperson);
  record.Text(header.yourReference);
  record.Text(header.bankAccount);
  record.Text({});
  record.Text(header.paymentReference);
  record.Text({});
  record.Amount(sign * header.subtotal, kMoney);
  record.Amount(sign * tax.amount, kMoney);
  record.Amount(sign * header.total, kMoney);
  record.Amount(sign * header.payment, kMoney);
  record.Amount(0, kMoney);
  record.Amount(sign * header.payment, kMoney);
  record.Amount(0, kMoney);
  record.Amount(0, kRate);
  record.Whole(0);
  record.Amount(0, kMoney);
  record.Amount(sign * header.discountableTotal, kMoney);
  record.Amount(sign * tax.taxable, kMoney);
  record.Amount(sign * header.commissionableTotal, kMoney);
  record.Amount(sign * header.costTotal, kMoney);
  record.Whole(reference);
  record.Amount(0, kMoney);
  record.Amount(0, kMoney);
  record.Text({});
  record.DateOf(header.dueDate);
  record.DateOf(header.discountDate);
  record.Amount(header.totalWeight, kWeight);
  record.Amount(header.freight, kMoney);
  record.Character(header.updatePayables.letter);
  record.Text(header.purchasesAccount);
  record.Text(header.weightUnit);
  return std::move(record).Finish();
}

std::string ExportBuildLine(const ExportFormat& format, TagDocLine line, const ExportItems& items) {
  const double sign = SignOf(line.key.docClass);
  const bool isCode = line.kind == DocLineKind::kCode;
  if (isCode) {
    line.salesFraction = 1;
    line.purchaseFraction = 1;
  }
  const TagLineTax& tax = line.taxes[0];
  ExportRecord record(format, kLineRecord);
  record.Text(line.key.number);
  record.Whole(0);
  record.Text(line.department);
  record.Character(KindLetter(line.kind));
  record.Text(ItemCode(line));
  record.Text(line.description);
  record.Text(tax.code);
  record.Amount(tax.rate, kRate);
  record.Amount(sign * (isCode ? 1 : *line.shipped), kQuantity);
  record.Amount(isCode ? *line.extendedAmount : *line.price, kQuantity);
  record.Amount(line.discount.percent, kQuantity);
  record.Amount(sign * line.discount.amount, kMoney);
  record.Amount(sign * tax.amount, kMoney);
  record.Amount(sign * line.extendedAmount, kMoney);
  record.Amount(sign * line.extendedAmount, kMoney);
  record.Amount(line.extendedCost, kQuantity);
  record.Amount(ListPrice(line, items), kMoney);
  record.Amount(sign * line.unitCost, kUnitCost);
  record.Whole(line.salesFraction);
  record.Whole(line.purchaseFraction);
  record.Character(tax.applies.letter);
  record.Character(line.serialLinkId != 0 ? 'Y' : 'N');
  record.Character(line.commissionable.letter);
  record.Whole(TrackingOf(line, items));
  return std::move(record).Finish();
}

std::string ExportBuildSerial(const ExportFormat& format, const TagSerialDetail& detail) {
  ExportRecord record(format, kSerialRecord);
  record.Text(detail.item);
  record.Text(detail.serial);
  record.Character(static_cast<char>(detail.source));
  record.Character(static_cast<char>(detail.sourceClass));
  record.Text(detail.number);
  record.Text(detail.party);
  record.Character(static_cast<char>(detail.action));
  record.DateOf(detail.date);
  return std::move(record).Finish();
}
