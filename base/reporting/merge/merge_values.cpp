#include "base/include/merge_values.h"

#include <fmt/core.h>

#include <cstring>

#include "base/include/address_lines.h"
#include "base/include/document_queries.h"
#include "base/include/records/assembly.h"
#include "base/include/records/company.h"
#include "base/include/records/cust_vend.h"
#include "base/include/records/document_line.h"
#include "base/include/records/open_invoice.h"
#include "base/include/records/statement_messages.h"
#include "base/include/records/terms.h"
#include "base/include/report.h"
#include "base/include/weight_units.h"
#include "platform/values/numbers.h"
#include "platform/values/strings.h"

namespace {

enum class PartyField : int16_t {
  kName = 2,
  kSalutation = 4,
  kZip = 11,
  kPhone = 12,
  kFax = 14,
  kCreditAvailable = 21,
  kFirstAgedAmount = 22,
  kLastInvoiceDate = 28,
  kLastPaymentDate = 29,
  kClosingDate = 30,
};
enum class HeaderField : int16_t { kNumber = 2 };
enum class FootingField : int16_t { kLessTermsDiscount = 46, kWeight = 53 };
enum class StatementField : int16_t {
  kTypeInWords = 3,
  kTypeLetter = 4,
  kDaysPastDue = 10,
  kBalanceDue = 11,
  kFirstAgedAmount = 15,
};
enum class ComponentField : int16_t { kCaption = 7 };

// In the order of their field ids, in both groups that have them.
constexpr double MergeBalances::*kAgedAmounts[] = {
    &MergeBalances::balance,  &MergeBalances::currentDue, &MergeBalances::pastDue,
    &MergeBalances::due1To30, &MergeBalances::due31To60,  &MergeBalances::dueOver60};

template <class FieldId>
std::optional<double> AgedAmount(const TagColumnVar& variable, const MergeBalances& balances) {
  const size_t index = variable.fieldId - static_cast<int>(FieldId::kFirstAgedAmount);
  if (index >= std::size(kAgedAmounts)) return std::nullopt;
  return balances.*kAgedAmounts[index];
}

// Offsets come from a file, so one outside the record gives no bytes.
ConstBytes BytesFrom(ConstBytes record, int offset) {
  return static_cast<size_t>(offset) < record.size() ? record.subspan(offset) : ConstBytes();
}

template <class Value>
Value ValueAt(ConstBytes record, int offset) {
  Value value{};
  const ConstBytes bytes = BytesFrom(record, offset);
  if (bytes.size() >= sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
  return value;
}

bool IsDate(const TagColumnVar& variable) {
  return variable.dataType == ValueType::kDate || variable.dataType == ValueType::kLongDate;
}

std::string Fitted(std::string value, size_t length, const TagColumnVar& variable) {
  return MergeSuppressZeros(MergeJustify(std::move(value), length, variable), variable);
}

std::string AmountValue(const TagColumnVar& variable, size_t length, double amount) {
  return Fitted(FormatAmount(ParsePicture(variable.format), amount), length, variable);
}

std::string CaptionIf(bool shown, const TagColumnVar& variable, size_t length) {
  constexpr size_t kShortestField = 3;
  if (!shown) return {};
  const std::string caption = variable.description.str();
  return Fitted(caption.size() < kShortestField ? ' ' + caption : caption, length, variable);
}

// Nothing where the value is only the punctuation of its mask.
std::string MaskedValue(const TagColumnVar& variable, size_t length, ConstBytes record,
                        std::string_view mask) {
  std::string value = MergeRecordVarValue(variable, length, record);
  return ZqFxMaskIsEmpty(value, mask) ? std::string() : value;
}

std::string Salutation(const TagColumnVar& variable, const TagCustVend& party,
                       const MergeBalances& balances, const MergeVarTable& table) {
  std::string text = variable.description.str();
  auto field = MergeFindNextField(table, text);
  if (!field) return text;
  if (field->variable.group == variable.group && field->variable.fieldId == variable.fieldId) {
    field->fault = MergeFault::kUnknownName;
  }
  if (field->fault != MergeFault::kNone) {
    MergeFieldError(*field, 1);
    return text;
  }
  // A letter to a business is addressed to its contact, where it has one.
  const bool greetsName = field->variable.group == variable.group &&
                          MergeFieldId<PartyField>(field->variable) == PartyField::kName;
  const std::string value =
      greetsName && !party.address.contact.blank()
          ? party.address.contact.str()
          : MergeCVVarValue(field->variable, sizeof party.address.name, party, balances, table);
  return text.replace(field->start, field->length, TrimView(value));
}

// What one measure came to, after the line's discount.
double NetPrice(const TagDocLine& line) {
  if (!line.IsAmountLine()) return 0;
  const double parts = line.key.docClass == DocClass::kInvoice ? line.shipped : line.ordered;
  return ZqFxNumDivide(line.extendedAmount, ZqFxNumDivide(parts, line.salesFraction));
}

std::string LineValue(const TagColumnVar& variable, size_t length, const MergeDocument& document) {
  const TagDocLine& line = document.line;
  switch (MergeFieldId<MergeLineField>(variable)) {
    case MergeLineField::kVendorProductCaption:
      return CaptionIf(!line.vendorProduct.blank(), variable, length);
    case MergeLineField::kCompleteCaption:
      return CaptionIf(ZqFxNumIsZero(line.backOrdered, kCostDecimals), variable, length);
    case MergeLineField::kDiscountCaption:
      return CaptionIf(line.discount.percent != 0, variable, length);
    case MergeLineField::kNetPrice: return AmountValue(variable, length, NetPrice(line));
    case MergeLineField::kPricePerMeasure:
      return Fitted(
          fmt::format("@ {}/{}", ZqFxNumToText(line.price, kCostDecimals), line.measure.view()),
          length, variable);
    default: return MergeRecordVarValue(variable, length, BytesOf(line), document.quantities);
  }
}

std::string AddressValue(const TagColumnVar& variable, size_t length, const TagDocHdr& header) {
  switch (MergeFieldId<MergeAddressField>(variable)) {
    case MergeAddressField::kZip:
    case MergeAddressField::kShipZip:
      return MaskedValue(variable, length, BytesOf(header), kZipMask);
    case MergeAddressField::kPhone:
    case MergeAddressField::kFax:
    case MergeAddressField::kShipPhone:
    case MergeAddressField::kShipFax:
      return MaskedValue(variable, length, BytesOf(header), kPhoneMask);
    default: return MergeRecordVarValue(variable, length, BytesOf(header));
  }
}

std::string FootingValue(const TagColumnVar& variable, size_t length,
                         const MergeDocument& document) {
  const TagDocHdr& header = document.header;
  switch (MergeFieldId<FootingField>(variable)) {
    case FootingField::kLessTermsDiscount: {
      // Terms deleted since the document was saved leave it the discount that its open item stored.
      const auto terms = document.terms.Find(header.termsCode);
      const bool termsGone = terms.missing() && !header.termsCode.blank();
      const double percent =
          termsGone ? document.storedDiscountPercent : WidenFloat(terms->discountPercent);
      return AmountValue(variable, length,
                         header.netToPay - percent / 100 * header.discountableTotal);
    }
    case FootingField::kWeight:
      return AmountValue(variable, length, WUnitConvert(header.weightUnit, header.totalWeight));
  }
  return MergeRecordVarValue(variable, length, BytesOf(header));
}

bool HasShipToAddress(const TagDocHdr& header) {
  const TagAddress& to = header.shipTo;
  return header.shippingChoice != ShippingChoice::kNone &&
         header.shippingChoice != ShippingChoice::kRemarks &&
         !(to.name.blank() && to.contact.blank() && to.address1.blank() && to.address2.blank());
}

std::string TypeInWords(OpenInvoiceType type) {
  constexpr std::pair<char, std::string_view> kWords[] = {{'C', "Credit    "}, {'D', "Debit     "},
                                                          {'F', "Fin. Chg. "}, {'I', "Invoice   "},
                                                          {'P', "Payment   "}, {'T', "Discount  "}};
  for (const auto& [letter, word] : kWords) {
    if (letter == static_cast<char>(type)) return std::string(word);
  }
  return {};
}

}  // namespace

std::string MergeRecordVarValue(const TagColumnVar& variable, size_t length, ConstBytes record,
                                QuantityForm quantities) {
  if (IsDate(variable)) {
    return FormatDate(Date(ValueAt<int32_t>(record, variable.offset)), variable.dateFormat);
  }
  std::string value =
      variable.dataType == ValueType::kQuantity
          ? ZqFxFormatNumber(variable.format, quantities,
                             ValueAt<int16_t>(record, variable.alternativeOffset),
                             ValueAt<double>(record, variable.offset))
          : ZqFxFormatValue(variable.format, variable.dataType, BytesFrom(record, variable.offset));
  return Fitted(std::move(value), length, variable);
}

std::optional<std::string> MergeSystemVarValue(const TagColumnVar& variable, TagRepInfo& report) {
  switch (MergeFieldId<MergeControl>(variable)) {
    case MergeControl::kDate: return FormatDate(ZqFxDateCurrent(), variable.dateFormat);
    case MergeControl::kTime: return TimeToText(CurrentTime());
    case MergeControl::kPageNumber: return std::to_string(report.pageNumber);
    case MergeControl::kNewPage: ReportNewPage(report); break;
    case MergeControl::kNormalFont: ReportSetFont(report, TagRepFont::kBody); break;
    case MergeControl::kCondensedFont: ReportSetFont(report, TagRepFont::kWideBody); break;
    default: break;
  }
  return std::nullopt;
}

std::string MergeCompanyVarValue(const TagColumnVar& variable, size_t length,
                                 const TagCompany& company) {
  return MergeRecordVarValue(variable, length, BytesOf(company));
}

bool MergeIsSalutation(const TagColumnVar& variable) {
  return variable.group == MergeGroup::kCustVend &&
         MergeFieldId<PartyField>(variable) == PartyField::kSalutation;
}

std::string MergeCVVarValue(const TagColumnVar& variable, size_t length, const TagCustVend& party,
                            const MergeBalances& balances, const MergeVarTable& table) {
  if (const auto amount = AgedAmount<PartyField>(variable, balances)) {
    return AmountValue(variable, length, *amount);
  }
  const DateStyle style = variable.dateFormat;
  switch (MergeFieldId<PartyField>(variable)) {
    case PartyField::kSalutation:
      return Fitted(Salutation(variable, party, balances, table), length, variable);
    case PartyField::kZip: return MaskedValue(variable, length, BytesOf(party), kZipMask);
    case PartyField::kPhone:
    case PartyField::kFax: return MaskedValue(variable, length, BytesOf(party), kPhoneMask);
    case PartyField::kCreditAvailable:
      return AmountValue(variable, length, balances.creditAvailable);
    case PartyField::kLastInvoiceDate: return FormatDate(balances.lastInvoiceDate, style);
    case PartyField::kLastPaymentDate: return FormatDate(balances.lastPaymentDate, style);
    case PartyField::kClosingDate: return FormatDate(balances.closingDate, style);
    default: return IsDate(variable) ? "" : MergeRecordVarValue(variable, length, BytesOf(party));
  }
}

std::string MergeDocumentVarValue(const TagColumnVar& variable, size_t length,
                                  const MergeDocument& document) {
  switch (*variable.group) {
    case MergeGroup::kDocumentLine: return LineValue(variable, length, document);
    case MergeGroup::kDocumentAddresses: return AddressValue(variable, length, document.header);
    case MergeGroup::kDocumentFooting: return FootingValue(variable, length, document);
    default: break;
  }
  if (MergeFieldId<HeaderField>(variable) == HeaderField::kNumber) {
    return Fitted(DocNumberNoZeros(document.header), length, variable);
  }
  return MergeRecordVarValue(variable, length, BytesOf(document.header));
}

std::string MergeShipToVarValue(const TagColumnVar& variable, size_t length,
                                const TagDocHdr& header) {
  TagDocHdr label = header;
  if (!HasShipToAddress(header)) label.shipTo = header.billTo;
  return MergeRecordVarValue(variable, length, BytesOf(label));
}

std::string MergeStatementVarValue(const TagColumnVar& variable, size_t length,
                                   const TagOpenInvoice& openItem, const MergeBalances& balances,
                                   const TagStatements& messages) {
  if (const auto amount = AgedAmount<StatementField>(variable, balances)) {
    return AmountValue(variable, length, *amount);
  }
  switch (MergeFieldId<StatementField>(variable)) {
    case StatementField::kTypeInWords: return Fitted(TypeInWords(openItem.type), length, variable);
    case StatementField::kTypeLetter:
      return Fitted({' ', static_cast<char>(openItem.type), ' '}, length, variable);
    case StatementField::kDaysPastDue:
      return Fitted(FormatInteger(ParsePicture(variable.format), balances.daysPastDue), length,
                    variable);
    case StatementField::kBalanceDue: return AmountValue(variable, length, balances.balanceDue);
    default: break;
  }
  const bool isMessage = variable.group == MergeGroup::kStatementFooting;
  return MergeRecordVarValue(variable, length, isMessage ? BytesOf(messages) : BytesOf(openItem));
}

std::string FormFieldToText(const TagColumnVar& variable, size_t length,
                            const TagAsmTranHdr& header, const TagAsmTranLine& line,
                            QuantityForm quantities) {
  if (variable.group == MergeGroup::kAssemblyHeader) {
    return MergeRecordVarValue(variable, length, BytesOf(header), quantities);
  }
  if (MergeFieldId<ComponentField>(variable) == ComponentField::kCaption) {
    return CaptionIf(!line.component.blank(), variable, length);
  }
  return MergeRecordVarValue(variable, length, BytesOf(line), quantities);
}
