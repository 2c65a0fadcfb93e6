// Importing 50,000 customers against importing 5,000. The ratio must stay within 12.
#include <fmt/core.h>

#include "base/include/records/cust_vend.h"
#include "base/include/records/tax_table.h"
#include "base/include/records/terms.h"
#include "bench/support/bench.h"
#include "dictionary/cust_vend.h"
#include "menus/file/import/import_run.h"
#include "menus/file/import/layout_file.h"
#include "platform/framework/files.h"
#include "tools/sample/sample_company.h"

namespace {

constexpr int kMany = 50'000;
constexpr int kFew = 5'000;

template <class Record>
std::string FirstCode(FileNo file) {
  DataFile<Record> records{file};
  Require(static_cast<bool>(records.Open()), "a file of codes");
  return records.First()->code.str();
}

// Into a new company.
double SecondsToImport(int count) {
  const ScratchFolder scratch;
  const std::string folder = scratch.PathOf("BOOKS");
  FilesSetPaths(QUILLET_STAGE, folder);
  Require(CreateEmptyCompany(folder, "Bench", Date(2026, 1, 1), Listing::kUnlisted) == Status::kOk,
          "a company");

  const std::string codes =
      FirstCode<TagTaxTable>(FileNo::kTaxCodes) + ',' + FirstCode<TagTerms>(FileNo::kTerms);
  std::string data;
  // A prime stride puts the names in another order than the codes.
  constexpr int64_t kStride = 7919;
  for (int number = 0; number < count; ++number) {
    data +=
        fmt::format("C{:06},\"Trader {}, Inc.\",{}\r\n", number, number * kStride % count, codes);
  }

  using namespace CustVendField;
  constexpr int kFields[] = {kCode, kName, kTaxCode, kTermsCode};
  const ImportKind& kind = ImportKinds().front();
  const ImportSettings settings{&kind, ImportLoadDescriptions(kind, kFields).value(),
                                scratch.PathOf("customers.csv")};
  Require(static_cast<bool>(WriteWholeFile(settings.dataPath, data)), "the data file");
  const double seconds = SecondsOf([&] { Require(ImportRun(settings), "the import"); });

  DataFile<TagCustVend> customers{FileNo::kCustomers};
  Require(customers.Open() && std::cmp_equal(*customers.Count(), count), "every customer");
  return seconds;
}

}  // namespace

int main() {
  SecondsToImport(kFew);  // warms the caches
  const double few = SecondsToImport(kFew);
  PrintFigure("import_growth", SecondsToImport(kMany), few);
}
