// The values of merge variables, as texts for a field of `length` characters.
#pragma once

#include <optional>
#include <string>

#include "base/include/merge_variables.h"

struct TagAsmTranHdr;
struct TagAsmTranLine;
struct TagCompany;
struct TagCustVend;
struct TagDocHdr;
struct TagDocLine;
struct TagOpenInvoice;
struct TagRepInfo;
struct TagStatements;
struct TagTerms;

// The field ids that are not simply a member of their record, by group.
enum class MergeLineField : int16_t {
  kItem = 1,
  kVendorProductCaption = 2,
  kDescription = 3,
  kCompleteCaption = 9,
  kNetPrice = 11,
  kPricePerMeasure = 12,
  kDiscountCaption = 14,
  kExtendedAmount = 16,
};
enum class MergeAddressField : int16_t {
  kName = 1,
  kContact = 2,
  kAddress1 = 3,
  kAddress2 = 4,
  kCityLine = 6,
  kZip = 9,
  kCountry = 10,
  kPhone = 11,
  kFax = 13,
  kShipName = 20,
  kShipContact = 21,
  kShipAddress1 = 22,
  kShipAddress2 = 23,
  kShipCityLine = 25,
  kShipZip = 28,
  kShipCountry = 29,
  kShipPhone = 30,
  kShipFax = 32,
};

// What a statement, letter or label run has worked out for a customer or vendor.
struct MergeBalances {
  Date closingDate;
  Date lastInvoiceDate;
  Date lastPaymentDate;
  double balance = 0;
  double currentDue = 0;
  double pastDue = 0;
  double creditAvailable = 0;
  double due1To30 = 0;
  double due31To60 = 0;
  double dueOver60 = 0;
  // Of the statement line in hand.
  int32_t daysPastDue = 0;
  double balanceDue = 0;
};

// The date, time and page number are texts. The others give nothing, and a new page or a font
// acts on the report.
std::optional<std::string> MergeSystemVarValue(const TagColumnVar& variable, TagRepInfo& report);
std::string MergeCompanyVarValue(const TagColumnVar& variable, size_t length,
                                 const TagCompany& company);
// The greeting of a letter ("Dear {NAME}:"), which names the contact of a business that has one.
bool MergeIsSalutation(const TagColumnVar& variable);
// `table` serves the field within the salutation.
std::string MergeCVVarValue(const TagColumnVar& variable, size_t length, const TagCustVend& party,
                            const MergeBalances& balances, const MergeVarTable& table);

struct MergeDocument {
  const TagDocHdr& header;
  const TagDocLine& line;
  RecordFile<TagTerms>& terms;
  QuantityForm quantities = QuantityForm::kFraction;
  // What the document's open item stored, which stands once its terms are deleted.
  double storedDiscountPercent = 0;
};
std::string MergeDocumentVarValue(const TagColumnVar& variable, size_t length,
                                  const MergeDocument& document);
// For shipping labels: a document without a ship-to address goes to its main one.
std::string MergeShipToVarValue(const TagColumnVar& variable, size_t length,
                                const TagDocHdr& header);

// A member of a single record, such as a product.
std::string MergeRecordVarValue(const TagColumnVar& variable, size_t length, ConstBytes record,
                                QuantityForm quantities = QuantityForm::kFraction);
std::string MergeStatementVarValue(const TagColumnVar& variable, size_t length,
                                   const TagOpenInvoice& openItem, const MergeBalances& balances,
                                   const TagStatements& messages);
// The header and component variables of a bill of materials.
std::string FormFieldToText(const TagColumnVar& variable, size_t length,
                            const TagAsmTranHdr& header, const TagAsmTranLine& line,
                            QuantityForm quantities);
