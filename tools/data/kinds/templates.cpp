// The files that a new company starts from.
#include "tools/data/templates/templates.h"

#include <functional>

#include "menus/file/company/template_names.h"
#include "platform/implode/implode.h"

namespace {

constexpr std::pair<ChartType, std::string_view> kCharts[] = {
    {ChartType::kAccounting, "accounting"},
    {ChartType::kConstruction, "construction"},
    {ChartType::kDistribution, "distribution"},
    {ChartType::kManufacturing, "manufacturing"},
    {ChartType::kMedical, "medical"},
    {ChartType::kNonProfit, "non_profit"},
    {ChartType::kProfessional, "professional"},
    {ChartType::kRestaurant, "restaurant"},
    {ChartType::kRetail, "retail"},
    {ChartType::kSalesAndServices, "sales_and_services"},
};

constexpr std::pair<EquityType, std::string_view> kEquitySets[] = {
    {EquityType::kProprietorship, "proprietorship"},
    {EquityType::kCorporation, "corporation"},
    {EquityType::kPartnership, "partnership"},
    {EquityType::kLimitedLiability, "limited_liability"},
};

// A common template that is not here is shipped empty.
struct Content {
  FileNo file;
  std::string_view source;
  void (*write)(RecordWriter&, const std::string& path);
};
constexpr Content kContents[] = {
    {FileNo::kBillingCodes, "billing_codes", WriteBillCodes},
    {FileNo::kPurchasingCodes, "purchasing_codes", WriteBillCodes},
    {FileNo::kGeneral, "interface", WriteGeneralFile},
    {FileNo::kMessageCodes, "message_codes", WriteMessageCodes},
    {FileNo::kTaxCodes, "tax_codes", WriteTaxCodes},
    {FileNo::kTerms, "terms", WriteTerms},
    {FileNo::kWeightUnits, "weight_units", WriteWeightUnits},
};

std::string SourcePath(const Build& build, std::string_view folder, std::string_view topic) {
  return build.source + "/" + std::string(folder) + std::string(topic) + ".txt";
}

void Ship(const Build& build, std::string_view name, FileNo file,
          const std::function<void(RecordWriter&)>& fill = {}) {
  const bool compressed = IsCompressedTemplate(name);
  const std::string shipped = FilesGetBaseFolder() + "/" + std::string(name);
  const std::string path = compressed ? build.scratch + "/" + std::string(name) : shipped;
  RecordWriter writer(path, build.SpecOf(file));
  if (fill) fill(writer);
  writer.Finish();
  if (!compressed) return;

  const auto stream = ImplodeRecordFile(ReadBuilt(path));
  if (!stream) throw SourceError(path + ": error: cannot be compressed");
  WriteIfChanged(shipped, *stream);
}

void BuildTemplates(const Build& build) {
  const std::string core = SourcePath(build, "charts/", "core");
  const std::vector<std::string> statements = SourceFiles(build.source + "/statements", ".txt");
  for (const auto& [type, topic] : kCharts) {
    const ChartRows chart = ReadChart({core, SourcePath(build, "charts/", topic)});
    Ship(build, ChartTemplate(type), FileNo::kAccounts,
         [&](RecordWriter& writer) { WriteAccounts(writer, chart); });
    Ship(build, FormatLinesTemplate(type), FileNo::kStatementFormatLines,
         [&](RecordWriter& writer) { WriteFormatLines(writer, statements); });
    Ship(build, FormatHeadersTemplate(type), FileNo::kStatementFormatHeaders,
         [&](RecordWriter& writer) { WriteFormatHeaders(writer, statements); });
  }
  for (const auto& [type, topic] : kEquitySets) {
    const ChartRows equity = ReadChart({SourcePath(build, "equity/", topic)});
    Ship(build, EquityTemplate(type), FileNo::kAccounts,
         [&](RecordWriter& writer) { WriteAccounts(writer, equity, ReadChart({core})); });
  }
  for (const CompanyTemplate& common : kCommonTemplates) {
    Ship(build, common.name, common.file, [&](RecordWriter& writer) {
      for (const Content& content : kContents) {
        if (content.file != common.file) continue;
        content.write(writer, SourcePath(build, "", content.source));
      }
    });
  }
}

const Kind kKind("templates", BuildTemplates);

}  // namespace
