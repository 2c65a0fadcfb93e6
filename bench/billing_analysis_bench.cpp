// The billing analysis, in detail by item, of 20,000 invoice lines against the same of 2,000. The
// ratio must stay within 12.
#include <fmt/core.h>

#include "base/include/data_file.h"
#include "bench/support/installation.h"
#include "menus/reports/billing/analysis_print.h"
#include "platform/framework/events.h"
#include "platform/values/calendar.h"

namespace {

constexpr int kMany = 20'000;
constexpr int kFew = 2'000;
constexpr int kLinesPerInvoice = 10;
constexpr int kRounds = 5;
constexpr Date kToday{2026, 3, 15};

class Company {
 public:
  Company(std::string folder, int count) : folder_(std::move(folder)), lines_(count) {
    CreateBenchCompany(folder_);
    DataFile<TagDocHdr> headers{FileNo::kBillingHeaders};
    DataFile<TagDocLine> lines{FileNo::kBillingLines};
    Require(FileOpenList(headers, lines) == Status::kOk, "the invoices");
    for (int invoice = 0; invoice < count / kLinesPerInvoice; ++invoice) {
      TagDocHdr header{};
      header.key.docClass = invoice % 10 == 9 ? DocClass::kReturn : DocClass::kInvoice;
      header.key.number = fmt::format("{:010}", invoice + 1);
      header.party = fmt::format("C{:04}", invoice % 300);
      header.date = Date{2026, 1 + invoice % 3, 1 + invoice % 28};
      header.billTo.name = fmt::format("Customer {}", invoice % 300);
      Require(static_cast<bool>(headers.Insert(header)), "a header");
      for (int16_t at = 1; at <= kLinesPerInvoice; ++at) {
        TagDocLine line{.key = header.key, .line = at, .kind = DocLineKind::kProduct};
        line.item = fmt::format("P{:04}", (invoice * 7 + at) % 500);
        line.description = "Product";
        line.party = header.party;
        line.salesFraction = int16_t{1};
        line.shipped = at;
        line.extendedAmount = at * 4.25;
        line.unitCost = 2.1;
        Require(static_cast<bool>(lines.Insert(line)), "a line");
      }
    }
    Require(ZqFxCommit(), "the commit");
  }

  void Analyse() {
    OpenBenchCompany(folder_);
    const std::string html = folder_ + "/analysis.htm";
    BillAnalysisSettings settings;
    settings.summary = false;
    Require(BillAnalysisPrint(settings, {.output = html}) == BillAnalysisEnd::kPrinted &&
                LinesWith(html, ">C0").size() >= static_cast<size_t>(lines_),
            "a line for each invoice line, which names its customer");
  }

 private:
  std::string folder_;
  int lines_;
};

}  // namespace

int main() {
  const ScratchFolder scratch;
  const BenchDesktop desktop(scratch, kToday);

  Company many(scratch.PathOf("many"), kMany);
  Company few(scratch.PathOf("few"), kFew);
  Compare(
      "billing_analysis", kRounds, [&] { many.Analyse(); }, [&] { few.Analyse(); });
}
