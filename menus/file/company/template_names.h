// The kinds of company that can be created, and the files in the base folder that they start from.
#pragma once

#include <string>
#include <string_view>

#include "base/include/catalogue.h"

// The numbers are those of the creation screen's lists, and of outside callers.
enum class ChartType {
  kAccounting = 1,
  kConstruction,
  kDistribution,
  kManufacturing,
  kMedical,
  kNonProfit,
  kProfessional,
  kRestaurant,
  kRetail,
  kSalesAndServices,
  kBlank,  // no templates, and no accounts
};

enum class EquityType {
  kNone = 0,
  kProprietorship,
  kCorporation,
  kPartnership,
  kLimitedLiability,  // for outside callers only
};

constexpr bool TakesEquity(ChartType type) {
  return type != ChartType::kNonProfit && type != ChartType::kBlank;
}

inline std::string TemplateOfType(std::string_view stem, ChartType type) {
  return std::string(stem) + std::to_string(static_cast<int>(type) - 1) + ".ZIP";
}
inline std::string ChartTemplate(ChartType type) { return TemplateOfType("ZQACOA", type); }
inline std::string FormatLinesTemplate(ChartType type) { return TemplateOfType("ZQARPD", type); }
inline std::string FormatHeadersTemplate(ChartType type) { return TemplateOfType("ZQARPH", type); }
inline std::string EquityTemplate(EquityType type) {
  return "ZQAEQU" + std::to_string(static_cast<int>(type)) + ".ZIP";
}

constexpr bool IsCompressedTemplate(std::string_view name) { return name.ends_with(".ZIP"); }

struct CompanyTemplate {
  std::string_view name;
  FileNo file;
};

// What all types share, in the order of copying.
inline constexpr CompanyTemplate kCommonTemplates[] = {
    {"ZQABICD.ZIP", FileNo::kBillingCodes},       {"ZQAGNRL.DB", FileNo::kGeneral},
    {"ZQAMSGS.ZIP", FileNo::kMessageCodes},       {"ZQAPOCD.ZIP", FileNo::kPurchasingCodes},
    {"ZQATXTB.ZIP", FileNo::kTaxCodes},           {"ZQATERM.ZIP", FileNo::kTerms},
    {"ZQAQCOL.DB", FileNo::kQueryColumns},        {"ZQAQEXP.DB", FileNo::kQueryExpressions},
    {"ZQAQHED.DB", FileNo::kQueryHeaders},        {"ZQARFLD.DB", FileNo::kReportWriterFields},
    {"ZQARHED.DB", FileNo::kReportWriterHeaders}, {"ZQARTXT.DB", FileNo::kReportWriterTexts},
    {"ZQAWUNI.DB", FileNo::kWeightUnits},
};
